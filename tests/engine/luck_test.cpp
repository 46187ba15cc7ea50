// SPDX-License-Identifier: GPL-3.0-or-later
// The luck pillars against worked examples computed by hand from the term table:
//   2000-01-01 11:30, man: the year is 己卯 (yin), so the pillars run backward from the month
//   pillar 丙子. The month opened at 大雪 1999-12-07 22:48; Dec 7 → Jan 1 is 25 days, 25 ÷ 3 = 8
//   remainder 1: start age 8, first luck pillar 乙亥 (ages 8-17, 2008-2017). By the minute: Dec 7
//   22:48 → Jan 1 11:30 is 35 322 minutes = 8 × 4 320 + 2 × 360 + 3 × 12 + 6: 8 years 2 months
//   3 days, the 6 minutes dropped.
#include <gtest/gtest.h>

#include <string>

#include "engine/luck.h"
#include "engine/vocabulary.h"
#include "test_text.h"

namespace kazane {
namespace {

using test::branch;
using test::god;
using test::stem;
using test::utf8;

constexpr int Male = 0;
constexpr int Female = 1;

Birth birth(int year, int month, int day, int clockMinute, int sex) {
    Birth born = withDate(Birth{}, {year, month, day}, false);
    born.details.sex = sex;
    born.details.clockMinute = clockMinute;
    born.hourIndex = clockMinute < 0 ? 0 : hourIndexOfMinute(clockMinute);
    return born;
}

std::u16string pillarName(const LuckColumns& columns) {
    return std::u16string(StemNames[static_cast<std::size_t>(columns.stem)]) +
           std::u16string(BranchNames[static_cast<std::size_t>(columns.branch)]);
}

constexpr int hm(int hours, int minutes) { return hours * 60 + minutes; }

TEST(Luck, DirectionFollowsTheYearStemAndTheSex) {
    EXPECT_TRUE(luckRunsForward(stem(u"庚"), Male));
    EXPECT_FALSE(luckRunsForward(stem(u"庚"), Female));
    EXPECT_FALSE(luckRunsForward(stem(u"己"), Male));
    EXPECT_TRUE(luckRunsForward(stem(u"己"), Female));
    // The year stem after the 立春 rule: 2000-01-01 is still a 己卯 year.
    EXPECT_FALSE(computeLuck(birth(2000, 1, 1, -1, Male), {}).forward);
    EXPECT_TRUE(computeLuck(birth(2000, 1, 1, -1, Female), {}).forward);
    EXPECT_TRUE(computeLuck(birth(2000, 3, 1, -1, Male), {}).forward);
    EXPECT_FALSE(computeLuck(birth(2000, 3, 1, -1, Female), {}).forward);
}

TEST(Luck, StartAgeDividesTheDaysByThreeAndRoundsTwoUp) {
    EXPECT_EQ(startAgeOfDays(0).years, 0);
    EXPECT_EQ(startAgeOfDays(1).years, 0);
    EXPECT_EQ(startAgeOfDays(2).years, 1);
    EXPECT_EQ(startAgeOfDays(24).years, 8);
    EXPECT_EQ(startAgeOfDays(25).years, 8);
    EXPECT_EQ(startAgeOfDays(26).years, 9);
    const StartAge byMinutes = startAgeOfMinutes(35322);
    EXPECT_EQ(byMinutes.years, 8);
    EXPECT_EQ(byMinutes.months, 2);
    EXPECT_EQ(byMinutes.days, 3);
    EXPECT_EQ(startAgeOfMinutes(11).days, 0);  // under a day: dropped
}

// Each case worked out by hand from the stored term instants (stated per line).
struct StartCase {
    const char* what;
    Birth input;
    ChartSettings settings;
    bool forward;
    long long days;
    int startAge;
    std::u16string_view firstPillar;
};

TEST(Luck, StartAgesAtTheEdges) {
    const ChartSettings byDay;
    ChartSettings byTime;
    byTime.termRule = TermRule::Time;
    ChartSettings byTimeAt23 = byTime;  // the day change moves the day pillar, never a term
    byTimeAt23.dayChange = DayChange::At23;
    const ChartSettings china{.termClock = TermClock::Cst};
    const StartCase cases[] = {
        // 大雪 1999-12-07 22:48 → 2000-01-01: 25 days, remainder 1.
        {"worked example", birth(2000, 1, 1, hm(11, 30), Male), byDay, false, 25, 8, u"乙亥"},
        // 24 days: remainder 0.
        {"remainder 0", birth(1999, 12, 31, -1, Male), byDay, false, 24, 8, u"乙亥"},
        // 立春 2000-02-04 21:41 → 2000-03-01 (a leap February): 26 days, remainder 2.
        {"remainder 2", birth(2000, 3, 1, -1, Female), byDay, false, 26, 9, u"丁丑"},
        // 2000-03-01 → 啓蟄 2000-03-05 15:43: 4 days.
        {"forward to the next term", birth(2000, 3, 1, -1, Male), byDay, true, 4, 1, u"己卯"},
        // 2000-01-01 → 小寒 2000-01-06 10:01: 5 days, remainder 2.
        {"forward to 小寒", birth(2000, 1, 1, -1, Female), byDay, true, 5, 2, u"丁丑"},
        // On 立春's day the day rule counts the birth after the term: 0 days, start age 0.
        {"term day, day rule", birth(2000, 2, 4, hm(10, 0), Female), byDay, false, 0, 0, u"丁丑"},
        // The minute rule puts 10:00 before 立春 21:41: a 己卯 year and a 丁丑 month. Backward from
        // 小寒 2000-01-06 29 days; forward to 立春 the same day, 0 days.
        {"before the term, minute rule, backward", birth(2000, 2, 4, hm(10, 0), Male), byTime, false, 29, 10, u"丙子"},
        {"before the term, minute rule, forward", birth(2000, 2, 4, hm(10, 0), Female), byTime, true, 0, 0, u"戊寅"},
        {"after the term, minute rule", birth(2000, 2, 4, hm(22, 0), Female), byTime, false, 0, 0, u"丁丑"},
        // 寒露 2015-10-08 23:43 counts on the 9th under the day rule (乙未 year, yin): from the
        // 7th forward 2 days (start age 1; 1 day by the bare date), from the 10th backward 1 day
        // (start age 0; 2 days by the bare date).
        {"23:43 term, forward", birth(2015, 10, 7, -1, Female), byDay, true, 2, 1, u"丙戌"},
        {"23:43 term, backward", birth(2015, 10, 10, -1, Male), byDay, false, 1, 0, u"乙酉"},
        {"23:43 term, minute rule", birth(2015, 10, 7, -1, Female), byTime, true, 1, 0, u"丙戌"},
        {"23:43 term, minute rule, day change at 23", birth(2015, 10, 7, -1, Female), byTimeAt23, true, 1, 0, u"丙戌"},
        // In China standard time the same 寒露 is 22:43 and counts on its own day, the 8th: forward
        // from the 7th 1 day, backward from the 10th 2 days (start age 1, the remainder rounding up).
        {"22:43 CST term, forward", birth(2015, 10, 7, -1, Female), china, true, 1, 0, u"丙戌"},
        {"22:43 CST term, backward", birth(2015, 10, 10, -1, Male), china, false, 2, 1, u"乙酉"},
        // The first days of 1600 count back to 大雪 1599, from the fallback row of a common year
        // (day 7, 15:32): Dec 7 → Jan 3 is 27 days.
        {"fallback row", birth(1600, 1, 3, -1, Male), byDay, false, 27, 9, u"乙亥"},
        // The last year: 小寒 2200-01-05 23:07 counts on the 6th: 2199-12-20 → 17 days.
        {"the next term in 2200", birth(2199, 12, 20, -1, Female), byDay, true, 17, 6, u"丁丑"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LuckCourse course = computeLuck(c.input, c.settings);
        ASSERT_EQ(course.problem, LuckProblem::None);
        EXPECT_EQ(course.forward, c.forward);
        EXPECT_EQ(course.span, c.days);
        EXPECT_EQ(course.start.years, c.startAge);
        EXPECT_EQ(course.start.months, 0);
        EXPECT_EQ(utf8(pillarName(course.pillars[0].columns)), utf8(c.firstPillar));
        EXPECT_EQ(course.pillars[0].fromAge, c.startAge);
        EXPECT_EQ(course.pillars[0].fromYear, c.input.year + c.startAge);
    }
}

TEST(Luck, WorkedExampleByTheMinute) {
    const LuckCourse course = computeLuck(birth(2000, 1, 1, hm(11, 30), Male), {.luckMethod = LuckMethod::Minutes});
    ASSERT_EQ(course.problem, LuckProblem::None);
    EXPECT_EQ(course.span, 35322);
    EXPECT_EQ(course.term.date.year, 1999);
    EXPECT_EQ(course.term.date.month, 12);
    EXPECT_EQ(course.term.date.day, 7);
    EXPECT_EQ(course.term.minuteOfDay, hm(22, 48));
    EXPECT_EQ(course.start.years, 8);
    EXPECT_EQ(course.start.months, 2);
    EXPECT_EQ(course.start.days, 3);
    // The day rule makes 2000-02-04 10:00 a 庚辰 year and a 戊寅 month; a woman runs backward
    // from 立春 21:41, which the minute has not reached: the luck starts at once.
    const LuckCourse spring = computeLuck(birth(2000, 2, 4, hm(10, 0), Female), {.luckMethod = LuckMethod::Minutes});
    EXPECT_FALSE(spring.forward);
    EXPECT_EQ(spring.span, 0);
    EXPECT_EQ(spring.start.years + spring.start.months + spring.start.days, 0);
    // Under the minute rule the month is 丁丑 and she runs forward to 立春: 701 minutes, 1 month
    // 28 days (5 minutes dropped).
    ChartSettings byTime;
    byTime.termRule = TermRule::Time;
    byTime.luckMethod = LuckMethod::Minutes;
    const LuckCourse before = computeLuck(birth(2000, 2, 4, hm(10, 0), Female), byTime);
    EXPECT_TRUE(before.forward);
    EXPECT_EQ(before.span, 701);
    EXPECT_EQ(before.start.years, 0);
    EXPECT_EQ(before.start.months, 1);
    EXPECT_EQ(before.start.days, 28);
}

// 日数法's remainder on the worked births of 24, 25 and 26 days (remainders 0, 1 and 2): rounded
// (2 up a year), dropped, or kept as 4 months a day. The luck pillars start at the whole years.
TEST(Luck, TheRemainderOfTheDaysRoundsUpIsDroppedOrBecomesMonths) {
    struct RoundingCase {
        const char* what;
        Birth input;
        long long days;
        LuckRounding rounding;
        int years, months;
    };
    using enum LuckRounding;
    const RoundingCase cases[] = {
        {"24 days, rounded", birth(1999, 12, 31, -1, Male), 24, Round, 8, 0},
        {"24 days, dropped", birth(1999, 12, 31, -1, Male), 24, Floor, 8, 0},
        {"24 days, as months", birth(1999, 12, 31, -1, Male), 24, Months, 8, 0},
        {"25 days, rounded", birth(2000, 1, 1, hm(11, 30), Male), 25, Round, 8, 0},
        {"25 days, dropped", birth(2000, 1, 1, hm(11, 30), Male), 25, Floor, 8, 0},
        {"25 days, as months", birth(2000, 1, 1, hm(11, 30), Male), 25, Months, 8, 4},
        {"26 days, rounded", birth(2000, 3, 1, -1, Female), 26, Round, 9, 0},
        {"26 days, dropped", birth(2000, 3, 1, -1, Female), 26, Floor, 8, 0},
        {"26 days, as months", birth(2000, 3, 1, -1, Female), 26, Months, 8, 8},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LuckCourse course = computeLuck(c.input, {.luckRounding = c.rounding});
        ASSERT_EQ(course.problem, LuckProblem::None);
        EXPECT_EQ(course.span, c.days);
        EXPECT_EQ(course.rounding, c.rounding);
        EXPECT_EQ(course.start.years, c.years);
        EXPECT_EQ(course.start.months, c.months);
        EXPECT_EQ(course.start.days, 0);
        EXPECT_EQ(course.pillars[0].fromAge, c.years);
        EXPECT_EQ(course.pillars[0].fromYear, c.input.year + c.years);
        EXPECT_EQ(course.pillars[9].toAge, c.years + 99);
    }
    // 分単位 has no remainder of days: the rounding changes nothing there.
    for (const LuckRounding rounding : {Floor, Months}) {
        const LuckCourse byMinutes = computeLuck(birth(2000, 1, 1, hm(11, 30), Male),
                                                 {.luckMethod = LuckMethod::Minutes, .luckRounding = rounding});
        EXPECT_EQ(byMinutes.start.years, 8);
        EXPECT_EQ(byMinutes.start.months, 2);
        EXPECT_EQ(byMinutes.start.days, 3);
    }
}

// 分単位 in China standard time: 立春 2000-02-04 21:41 JST is 20:41 CST. A woman born at 22:00 (after
// the term either way, a 庚辰 year) runs backward: 19 minutes (1 day) from the JST instant, 79
// minutes (6 days, 7 minutes dropped) from the CST one.
TEST(Luck, TheTermClockMovesTheStartAgeByTheMinute) {
    const Birth evening = birth(2000, 2, 4, hm(22, 0), Female);
    const LuckCourse japan = computeLuck(evening, {.termRule = TermRule::Time, .luckMethod = LuckMethod::Minutes});
    const LuckCourse china = computeLuck(
        evening, {.termRule = TermRule::Time, .luckMethod = LuckMethod::Minutes, .termClock = TermClock::Cst});
    EXPECT_FALSE(japan.forward);
    EXPECT_FALSE(china.forward);
    EXPECT_EQ(japan.span, 19);
    EXPECT_EQ(china.span, 79);
    EXPECT_EQ(japan.start.days, 1);
    EXPECT_EQ(china.start.days, 6);
    EXPECT_EQ(china.term.minuteOfDay, hm(20, 41));
    EXPECT_EQ(china.termClock, TermClock::Cst);
}

TEST(Luck, WhatCannotBeKnownIsNotShown) {
    EXPECT_EQ(computeLuck(birth(2000, 1, 1, hm(11, 30), -1), {}).problem, LuckProblem::NoSex);
    EXPECT_EQ(computeLuck(birth(2000, 1, 1, -1, Male), {.luckMethod = LuckMethod::Minutes}).problem,
              LuckProblem::NoMinute);
    // 1948-05-02 0:30 never existed on the summer clock.
    EXPECT_EQ(computeLuck(birth(1948, 5, 2, hm(0, 30), Male), {}).problem, LuckProblem::NoChart);
}

TEST(Luck, SequencesWrapAroundTheCycleBothWays) {
    struct Case {
        Birth input;
        std::u16string_view pillars;  // the ten luck pillars in order
    };
    const Case cases[] = {
        // 1993-12-20: a 癸酉 year, month 甲子.
        {birth(1993, 12, 20, -1, Male), u"癸亥壬戌辛酉庚申己未戊午丁巳丙辰乙卯甲寅"},
        {birth(1993, 12, 20, -1, Female), u"乙丑丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌"},
        // 2008-11-20: a 戊子 year, month 癸亥.
        {birth(2008, 11, 20, -1, Male), u"甲子乙丑丙寅丁卯戊辰己巳庚午辛未壬申癸酉"},
        {birth(2008, 11, 20, -1, Female), u"壬戌辛酉庚申己未戊午丁巳丙辰乙卯甲寅癸丑"},
    };
    for (const Case& c : cases) {
        const LuckCourse course = computeLuck(c.input, {});
        std::u16string names;
        for (const LuckPillar& pillar : course.pillars) names += pillarName(pillar.columns);
        EXPECT_EQ(utf8(names), utf8(c.pillars));
        for (std::size_t k = 1; k < course.pillars.size(); ++k) {
            EXPECT_EQ(course.pillars[k].fromAge, course.pillars[k - 1].fromAge + 10);
            EXPECT_EQ(course.pillars[k].toAge, course.pillars[k].fromAge + 9);
            EXPECT_EQ(course.pillars[k].fromYear, course.pillars[k - 1].toYear + 1);
        }
    }
}

// The columns of the worked example's chart: day pillar 戊午 (void 子 丑), natal branches 卯 子 午 午.
TEST(Luck, ColumnsAgainstTheNatalChart) {
    const LuckCourse course = computeLuck(birth(2000, 1, 1, hm(11, 30), Male), {});
    struct Row {
        std::u16string_view stemGod, branchGod, stage;
        std::array<bool, 4> clashes, combines;
    };
    const Row rows[] = {
        {u"正官", u"偏財", u"絶", {}, {}},                             // 乙亥
        {u"偏官", u"比肩", u"墓", {}, {true, false, false, false}},    // 甲戌: 卯戌合
        {u"正財", u"傷官", u"死", {true, false, false, false}, {}},    // 癸酉: 卯酉冲
        {u"偏財", u"食神", u"病", {}, {}},                             // 壬申
        {u"傷官", u"劫財", u"衰", {}, {false, false, true, true}},     // 辛未: 午未合
        {u"食神", u"印綬", u"帝旺", {false, true, false, false}, {}},  // 庚午: 子午冲
    };
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k + 1);
        const LuckColumns& columns = course.pillars[k].columns;
        EXPECT_EQ(columns.stemGod, god(rows[k].stemGod));
        EXPECT_EQ(columns.branchGod, god(rows[k].branchGod));
        EXPECT_EQ(utf8(StageNames[static_cast<std::size_t>(columns.stage)]), utf8(rows[k].stage));
        EXPECT_EQ(columns.clashes, rows[k].clashes);
        EXPECT_EQ(columns.combines, rows[k].combines);
        EXPECT_FALSE(columns.voidBranch);
    }
    // 2020 庚子 and 2021 辛丑 fall on the void branches; 子 clashes with the two 午, 丑 joins the 子.
    const std::vector<YearLuck> years = yearLuck(course, 2020, 2021);
    EXPECT_TRUE(years[0].columns.voidBranch);
    EXPECT_TRUE(years[1].columns.voidBranch);
    EXPECT_EQ(years[0].columns.clashes, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(years[1].columns.combines, (std::array<bool, 4>{false, true, false, false}));
    // Without an hour nothing is compared with the hour branch.
    const LuckCourse noHour = computeLuck(birth(2000, 1, 1, -1, Male), {});
    EXPECT_EQ(yearLuck(noHour, 2020, 2020)[0].columns.clashes, (std::array<bool, 4>{false, false, true, false}));
}

TEST(Luck, YearsChangeAtRisshunAndKnowTheirLuckPillar) {
    // 立春 2024 fell on February 4.
    EXPECT_EQ(luckYearOn(2024, 1, 31), 2023);
    EXPECT_EQ(luckYearOn(2024, 2, 3), 2023);
    EXPECT_EQ(luckYearOn(2024, 2, 4), 2024);
    EXPECT_EQ(luckYearOn(2024, 12, 31), 2024);
    const LuckCourse course = computeLuck(birth(2000, 1, 1, hm(11, 30), Male), {});
    const std::vector<YearLuck> years = yearLuck(course, 2007, 2108);
    ASSERT_EQ(years.size(), 102u);
    EXPECT_EQ(years[0].luckIndex, 0);                          // 2007, age 7: before the start age
    EXPECT_EQ(years[1].luckIndex, 1);                          // 2008
    EXPECT_EQ(years[10].luckIndex, 1);                         // 2017
    EXPECT_EQ(years[11].luckIndex, 2);                         // 2018
    EXPECT_EQ(years[100].luckIndex, 10);                       // 2107
    EXPECT_EQ(years[101].luckIndex, -1);                       // 2108: past the tenth
    EXPECT_EQ(yearLuck(course, 1999, 2000)[0].luckIndex, -1);  // before birth: none
    EXPECT_EQ(yearLuck(course, 1999, 2000)[1].luckIndex, 0);
    EXPECT_EQ(years[17].age, 24);  // 2024
    EXPECT_EQ(utf8(pillarName(years[17].columns)), "甲辰");
    EXPECT_EQ(utf8(pillarName(years[16].columns)), "癸卯");
}

TEST(Luck, MonthsRunFromRisshunToShokanWithTheirTerms) {
    const LuckCourse course = computeLuck(birth(2000, 1, 1, hm(11, 30), Male), {});
    const std::array<MonthLuck, 12> months = monthLuck(course.natal, 2024);
    std::u16string names;
    for (const MonthLuck& month : months) names += pillarName(month.columns);
    EXPECT_EQ(utf8(names), "丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌乙亥丙子丁丑");
    EXPECT_EQ(months[0].opening.date.year, 2024);
    EXPECT_EQ(months[0].opening.date.month, 2);
    EXPECT_EQ(months[0].opening.date.day, 4);
    EXPECT_EQ(months[0].opening.minuteOfDay, hm(17, 28));
    EXPECT_EQ(months[11].opening.date.year, 2025);
    EXPECT_EQ(months[11].opening.date.month, 1);
    EXPECT_EQ(months[11].opening.date.day, 5);
    EXPECT_EQ(months[11].opening.minuteOfDay, hm(11, 33));
    // A 己 year opens with 丙寅 as well; a 庚 year with 戊寅.
    EXPECT_EQ(monthLuck(course.natal, 2029)[0].columns.stem, stem(u"丙"));
    EXPECT_EQ(monthLuck(course.natal, 2030)[0].columns.stem, stem(u"戊"));
}

}  // namespace
}  // namespace kazane
