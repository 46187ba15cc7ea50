// SPDX-License-Identifier: GPL-3.0-or-later
// 根拠 of 立運, worked by hand. 2000-01-01 11:30, a man: the year 己卯 is yin, so the course runs
// backward from the term that opened the 子 month, 大雪 1999-12-07 22:48.
//   日数法: 1999-12-07 to 2000-01-01 is 25 days; 25 ÷ 3 = 8 remainder 1, dropped: 8 years.
//   分単位: 24 days 12 h 42 min = 35322 minutes; ÷ 4320 = 8 remainder 762; ÷ 360 = 2 remainder
//   42; ÷ 12 = 3 remainder 6, dropped: 8 years 2 months 3 days.
#include <gtest/gtest.h>

#include "../engine/test_text.h"
#include "engine/notation.h"
#include "texts/luck_explanation.h"

namespace kazane {
namespace {

using test::utf8;

struct Case {
    LuckMethod method;
    std::array<std::u16string_view, 3> lines;
};

const Case cases[] = {
    {LuckMethod::Days,
     {u"逆行: 月を開いた節 大雪 1999-12-07 22:48 から生まれ 2000-01-01 11:30 まで", u"日数 25日",
      u"日数法: 25 ÷ 3 = 8 余り 1（余り1は切り捨て） → 立運 8歳"}},
    {LuckMethod::Minutes,
     {u"逆行: 月を開いた節 大雪 1999-12-07 22:48 から生まれ 2000-01-01 11:30 まで", u"分数 35322分",
      u"分単位: 35322 ÷ 4320 = 8年 余り 762分、÷ 360 = 2か月 余り 42分、÷ 12 = 3日（6分は切り捨て） → 立運 "
      u"8歳2か月3日"}},
};

TEST(StartAgeExplanation, DaysAndMinutesWorkedByHand) {
    Birth birth = withDate(Birth{}, {2000, 1, 1}, false);
    birth.details.clockMinute = 11 * 60 + 30;
    birth.hourIndex = 7;
    birth.details.sex = 0;
    for (const Case& c : cases) {
        const LuckCourse course = computeLuck(birth, {.luckMethod = c.method});
        const std::vector<std::u16string> lines = startAgeExplanation(course);
        ASSERT_EQ(lines.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(utf8(lines[i]), utf8(c.lines[i]));
    }
}

// 日数法's remainder as each rounding words it: the worked example's 25 days (remainder 1), and
// 2000-03-01, a woman counting back 26 days to 立春 2000-02-04 21:41 (remainder 2).
TEST(StartAgeExplanation, TheRemainderAsEachRoundingWordsIt) {
    Birth january = withDate(Birth{}, {2000, 1, 1}, false);
    january.details.clockMinute = 11 * 60 + 30;
    january.hourIndex = 7;
    january.details.sex = 0;
    Birth march = withDate(Birth{}, {2000, 3, 1}, false);
    march.details.sex = 1;
    struct RoundingCase {
        const Birth* birth;
        LuckRounding rounding;
        const char* line;
    };
    using enum LuckRounding;
    const RoundingCase roundings[] = {
        {&january, Round, "日数法: 25 ÷ 3 = 8 余り 1（余り1は切り捨て） → 立運 8歳"},
        {&january, Floor, "日数法: 25 ÷ 3 = 8 余り 1（余り1は切り捨て） → 立運 8歳"},
        {&january, Months, "日数法: 25 ÷ 3 = 8 余り 1（余り1日 × 4か月 = 4か月） → 立運 8歳4か月"},
        {&march, Round, "日数法: 26 ÷ 3 = 8 余り 2（余り2は切り上げ） → 立運 9歳"},
        {&march, Floor, "日数法: 26 ÷ 3 = 8 余り 2（余り2は切り捨て） → 立運 8歳"},
        {&march, Months, "日数法: 26 ÷ 3 = 8 余り 2（余り2日 × 4か月 = 8か月） → 立運 8歳8か月"},
    };
    for (const RoundingCase& c : roundings) {
        const std::vector<std::u16string> lines =
            startAgeExplanation(computeLuck(*c.birth, {.luckRounding = c.rounding}));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(utf8(lines[2]), c.line);
    }
    // A remainder of 0 is not mentioned but as months: 1999-12-31, 24 days.
    Birth december = withDate(Birth{}, {1999, 12, 31}, false);
    december.details.sex = 0;
    EXPECT_EQ(utf8(startAgeExplanation(computeLuck(december, {.luckRounding = Floor}))[2]),
              "日数法: 24 ÷ 3 = 8 余り 0 → 立運 8歳");
    EXPECT_EQ(utf8(startAgeExplanation(computeLuck(december, {.luckRounding = Months}))[2]),
              "日数法: 24 ÷ 3 = 8 余り 0（余り0日 × 4か月 = 0か月） → 立運 8歳0か月");
}

// In China standard time the term counted from is an hour earlier; both instants are named.
TEST(StartAgeExplanation, TheTermInChinaStandardTimeNamesBothInstants) {
    Birth birth = withDate(Birth{}, {2000, 1, 1}, false);
    birth.details.clockMinute = 11 * 60 + 30;
    birth.hourIndex = 7;
    birth.details.sex = 0;
    const std::vector<std::u16string> lines = startAgeExplanation(computeLuck(birth, {.termClock = TermClock::Cst}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(utf8(lines[0]),
              "逆行: 月を開いた節 大雪 1999-12-07 21:48（中国標準時。日本標準時 1999-12-07 22:48）から生まれ "
              "2000-01-01 11:30 まで");
    EXPECT_EQ(utf8(lines[1]), "日数 25日");
}

// The numbers are the course's: across a run of birth days the count named is the course's span
// and the age named its start age.
TEST(StartAgeExplanation, FollowsTheCourse) {
    Birth birth = withDate(Birth{}, {2000, 1, 1}, false);
    birth.details.sex = 1;
    for (int day = 0; day < 31; ++day) {
        birth.day = day + 1;
        const LuckCourse course = computeLuck(birth, {});
        const std::vector<std::u16string> lines = startAgeExplanation(course);
        ASSERT_EQ(lines.size(), 3u);
        // A woman of the yin 己卯 year: forward from the birth, named by its date (no minute given).
        EXPECT_EQ(lines[0].rfind(u"順行: 生まれ " + dateText({2000, 1, day + 1}) + u" から次の節 ", 0), 0u) << day;
        EXPECT_EQ(lines[1], u"日数 " + decimalText(course.span) + u"日") << day;
        EXPECT_NE(lines[2].find(u"→ 立運 " + decimalText(course.start.years) + u"歳"), std::u16string::npos) << day;
    }
    birth.details.sex = -1;
    EXPECT_TRUE(startAgeExplanation(computeLuck(birth, {})).empty());
}

// 芒種 2001-06-05 23:54 opened the month of a man born 2001-06-20 in a yin year, who counts back
// to it: the day rule counts the term on the 6th and says so, the time rule on its own day.
TEST(StartAgeExplanation, ALateTermCountsOnTheNextDayAsTheCourseCountedIt) {
    Birth birth;
    birth.year = 2001;
    birth.month = 6;
    birth.day = 20;
    birth.details.sex = 0;
    for (const TermRule rule : {TermRule::Day, TermRule::Time}) {
        const LuckCourse course = computeLuck(birth, {.termRule = rule});
        const bool byDay = rule == TermRule::Day;
        ASSERT_FALSE(course.forward);
        EXPECT_EQ(course.termDayMoved, byDay);
        EXPECT_EQ(course.span, byDay ? 14 : 15);
        const std::vector<std::u16string> lines = startAgeExplanation(course);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(utf8(lines[1]), byDay ? "日数 14日（23時以後の節のため翌日を節の日として数える）" : "日数 15日");
    }
}

}  // namespace
}  // namespace kazane
