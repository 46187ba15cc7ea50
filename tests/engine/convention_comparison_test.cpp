// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of conventions: which combinations a birth gets, that the columns group the
// combinations by their charts exactly, and a birth on a 節's day at 23:30 worked by hand.
//
// The birth worked by hand: 2025-02-03 23:30 in 長崎県 (129.87°E), a man. 立春 2025 falls on
// 2025-02-03 at 23:11 (the table's instant), a term at 23:00 or later:
//   節入り日で判定: the term counts on 02-04, so the birth is before it: 甲辰年 (2024), 丁丑月 (五虎遁: a 甲
//     year's 寅 month is 丙寅, 丑 eleven months on 丁丑), the hidden stems the main ones, 戊 and 己.
//   節入り時刻で判定: 23:30 is after 23:11: 乙巳年, 戊寅月 (an 乙 year's 寅 month), the year's hidden stem
//     the 巳 row's first (before the 清明 boundary) 戊, the month's 寅 day 0 (the term's day counts
//     from 02-04, the birth after the term: day 0) 戊.
//   The days: 2025-02-03 is 癸卯 (1970-01-01 was 辛巳, the 18th; 20 122 days on: (17 + 20 122) mod 60
//   = 39), 02-04 甲辰. 23:30 is the late 子 period: the hour takes the next day's 子 stem, 甲 (五鼠遁: a
//   甲 day's 子 hour is 甲子), whether the day changes at 23:00 (甲辰 day, its own 甲子 hour) or not.
//   時刻の補正: (129.87 − 135) × 4 min = −20.5 min; mean time floors it to −21, 23:09, still the late 子;
//   true solar time adds the equation of time (about −13.7 min on 3 February): −35, 22:55, the 亥
//   period of the 癸卯 day, 癸亥 (癸's 子 hour is 壬子, 亥 eleven hours on), and the day cannot change.
//   立運: a yang 甲 year and a man run forward, to 立春 itself, which the day rule counts on 02-04: 1
//   day, 0歳; by the minutes the birth is past it: 0 minutes, 0歳0か月0日, the same age. A yin 乙 year
//   runs backward from 立春: 0 days by the time rule's own day, 0歳; 19 minutes, 0歳0か月1日.
#include "engine/convention_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../engine/test_text.h"
#include "engine/birth_chart.h"
#include "engine/notation.h"

namespace kazane {
namespace {

using test::utf8;

Birth birthOf(int year, int month, int day, int minute, int prefecture = -1, int sex = -1) {
    Birth birth{year, month, day, minute >= 0 ? hourIndexOfMinute(minute) : 0, {}, westernEra(year)};
    birth.details.clockMinute = minute;
    birth.details.prefecture = prefecture;
    birth.details.sex = sex;
    return birth;
}

Birth handWorked() { return birthOf(2025, 2, 3, 23 * 60 + 30, findPrefecture(u"長崎県"), 0); }

std::string pillars(const ComparedChart& chart) {
    std::string text;
    for (int at = 0; at < PillarCount; ++at) {
        const Pillar& pillar = pillarAt(chart.chart.pillars, at);
        text += (at > 0 ? " " : "") + utf8(pillarText(pillar, true));
    }
    return text;
}

std::string words(const ChartSettings& settings) {
    std::string text;
    for (const Convention& convention : Conventions)
        text += (text.empty() ? "" : ";") +
                std::string(convention.choices[static_cast<std::size_t>(convention.choiceOf(settings))].word);
    return text;
}

// Which choices a birth may get: solar time beyond none needs a birthplace and a clock minute,
// the luck rows a sex, 分単位 a clock minute; every other choice of the table is taken.
TEST(ConventionComparison, TheCombinationsFollowWhatTheBirthGives) {
    const int tokyo = findPrefecture(u"東京都");
    struct Case {
        const char* what;
        Birth birth;
        std::size_t combinations;
    };
    const Case cases[] = {
        // term-rule 2 × term-clock 2 × (0時 with either 23時台の時柱, or 23時) 3 × hidden-stems 2.
        {"a date and a period", birthOf(2000, 6, 15, -1), 24},
        {"a clock minute", birthOf(2000, 6, 15, 12 * 60), 24},
        {"a birthplace without a minute", birthOf(2000, 6, 15, -1, tokyo), 24},
        // × the three solar times.
        {"a birthplace and a minute", birthOf(2000, 6, 15, 12 * 60, tokyo), 72},
        // × 日数法's three remainders; 分単位 only with a minute, and without the remainder: 4.
        {"a sex without a minute", birthOf(2000, 6, 15, -1, -1, 1), 72},
        {"a sex and a minute", birthOf(2000, 6, 15, 12 * 60, -1, 1), 96},
        {"everything", birthOf(2000, 6, 15, 12 * 60, tokyo, 1), 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConventionComparison comparison = compareConventions(c.birth, {});
        ASSERT_FALSE(comparison.error);
        EXPECT_EQ(comparison.combinations.size(), c.combinations);
        const bool minute = c.birth.details.clockMinute >= 0;
        const bool place = c.birth.details.prefecture >= 0;
        const bool sex = c.birth.details.sex >= 0;
        std::vector<int> previous;
        for (const ComparedCombination& combination : comparison.combinations) {
            const ChartSettings& s = combination.settings;
            EXPECT_TRUE(s.solarTime == SolarTime::None || (minute && place)) << words(s);
            EXPECT_TRUE(s.luckMethod == LuckMethod::Days || (minute && sex)) << words(s);
            EXPECT_TRUE(s.luckRounding == LuckRounding::Round || (sex && s.luckMethod == LuckMethod::Days)) << words(s);
            EXPECT_TRUE(s.lateZi == LateZi::NextDay || s.dayChange == DayChange::Midnight) << words(s);
            // In the table's order, the first row's choice changing slowest: the choices ascend.
            std::vector<int> choices;
            for (const Convention& convention : Conventions) choices.push_back(convention.choiceOf(s));
            EXPECT_LT(previous, choices) << words(s);
            previous = choices;
        }
    }
}

// Every combination's column holds exactly the chart (and with a sex the start age) that the
// combination gives on its own; columns are told apart, the current settings' first and the
// others in the order of their first combinations.
TEST(ConventionComparison, EachColumnIsTheChartOfEveryCombinationInIt) {
    const Birth births[] = {
        handWorked(),
        birthOf(2000, 2, 4, 21 * 60, findPrefecture(u"北海道"), 1),  // 41 minutes before 立春 2000
        birthOf(1990, 1, 5, 23 * 60 + 50, -1, 0),                    // after 小寒 at 23:34
        birthOf(1990, 1, 20, -1),
    };
    const ChartSettings currents[] = {{}, {TermRule::Time, DayChange::At23, SolarTime::True, LuckMethod::Minutes}};
    for (const Birth& birth : births)
        for (const ChartSettings& current : currents) {
            SCOPED_TRACE(utf8(dateText(enteredDate(birth))) + " " + words(current));
            const ConventionComparison comparison = compareConventions(birth, current);
            ASSERT_FALSE(comparison.error);
            const bool sex = birth.details.sex >= 0;
            for (std::size_t i = 0; i < comparison.combinations.size(); ++i) {
                const ComparedCombination& combination = comparison.combinations[i];
                const ComparedChart& column = comparison.columns[static_cast<std::size_t>(combination.column)].chart;
                const BirthChart alone = computeBirthChart(birth, combination.settings);
                EXPECT_TRUE(column.chart == alone.chart) << words(combination.settings);
                if (sex) {
                    const LuckCourse course = computeLuck(birth, combination.settings);
                    EXPECT_TRUE(column.withStartAge);
                    EXPECT_TRUE(column.start == course.start) << words(combination.settings);
                }
                // 分単位 counts to the day, 日数法's remainder kept as months to the month.
                const ChartSettings& s = combination.settings;
                EXPECT_EQ(combination.unit, s.luckMethod == LuckMethod::Minutes      ? StartAgeUnit::Days
                                            : s.luckRounding == LuckRounding::Months ? StartAgeUnit::Months
                                                                                     : StartAgeUnit::Years);
            }
            for (std::size_t a = 0; a < comparison.columns.size(); ++a)
                for (std::size_t b = a + 1; b < comparison.columns.size(); ++b)
                    EXPECT_FALSE(comparison.columns[a].chart == comparison.columns[b].chart) << a << " " << b;
            EXPECT_EQ(comparison.combinations[static_cast<std::size_t>(comparison.current)].column, 0);
            EXPECT_EQ(comparison.combinations[static_cast<std::size_t>(comparison.current)].settings,
                      applicableSettings(birth, current));
            for (std::size_t column = 2; column < comparison.columns.size(); ++column)
                EXPECT_LT(comparison.columns[column - 1].firstCombination, comparison.columns[column].firstCombination);
            // A cell is a difference exactly when some column shows it otherwise than column 1.
            for (const ComparedCell cell : comparedCells(birth.hourIndex != 0, sex)) {
                bool differs = false;
                for (const ComparedColumn& column : comparison.columns)
                    differs = differs || !sameCell(column.chart, comparison.columns.front().chart, cell);
                bool listed = false;
                for (const CellDifference& difference : comparison.differences)
                    listed = listed || difference.cell == cell;
                EXPECT_EQ(listed, differs) << cell.pillar << " " << static_cast<int>(cell.kind);
            }
        }
}

TEST(ConventionComparison, ABirthOnTheTermsDayAt2330WorkedByHand) {
    const ConventionComparison comparison = compareConventions(handWorked(), {});
    ASSERT_FALSE(comparison.error);
    // term-rule 2 × term-clock 2 × (0時 next, 0時 same, 23時) 3 × solar-time 3 × hidden-stems 2 ×
    // (日数法 round, floor, months, 分単位) 4, the first changing slowest.
    ASSERT_EQ(comparison.combinations.size(), 288u);
    EXPECT_EQ(comparison.current, 0);

    // By hand, beside the rows above. Under China standard time 立春 is 22:11, before 23:00, so it
    // counts on 02-03 itself: the day rule puts the birth in 乙巳 as the time rule does (23:30 is after
    // 23:11 and 22:11). Only the day rule on Japan standard time keeps 甲辰 丁丑, before the term,
    // whose hidden stems are the 本気 either way. In 乙巳 戊寅 the days give 戊 and 戊 (day 0), 本気のみ
    // 巳's 丙 and 寅's 甲.
    //   23時台の時柱 当日: the hour is 癸's own 子, 壬子 (五鼠遁: a 癸 day's 子 hour is 壬子); 22:55 by
    //   true solar time is no 23時台, so nothing changes there.
    //   立運 (a man): 甲 runs forward to 立春, counted on 02-04 by the day rule: 1 day, 0 years and
    //   remainder 1, 0歳 rounded or floored, 0歳4か月 kept as months; 分単位 0 minutes. 乙 runs
    //   backward: 日数法 from 02-03 to 02-03, 0 days under every remainder; 分単位 19 minutes (1 day)
    //   on Japan standard time, 79 minutes (6 days) from 22:11 on China standard time.
    struct Column {
        const char* pillars;  // year, month, day, hour with their hidden stems
        StartAge start;
    };
    const char* const dayJst = "甲辰戊 丁丑己 ";
    const char* const byDays = "乙巳戊 戊寅戊 ";
    const char* const mainOnly = "乙巳丙 戊寅甲 ";
    const char* const nextZi = "癸卯乙 甲子癸";
    const char* const trueSolar = "癸卯乙 癸亥壬";
    const char* const sameZi = "癸卯乙 壬子癸";
    const char* const at23 = "甲辰戊 甲子癸";
    const StartAge zero{0, 0, 0}, months{0, 4, 0}, china{0, 0, 6}, japan{0, 0, 1};
    const std::pair<std::string, StartAge> expected[] = {
        {std::string(dayJst) + nextZi, zero},      {std::string(dayJst) + nextZi, months},
        {std::string(dayJst) + trueSolar, zero},   {std::string(dayJst) + trueSolar, months},
        {std::string(dayJst) + sameZi, zero},      {std::string(dayJst) + sameZi, months},
        {std::string(dayJst) + at23, zero},        {std::string(dayJst) + at23, months},
        {std::string(byDays) + nextZi, zero},      {std::string(byDays) + nextZi, china},
        {std::string(mainOnly) + nextZi, zero},    {std::string(mainOnly) + nextZi, china},
        {std::string(byDays) + trueSolar, zero},   {std::string(byDays) + trueSolar, china},
        {std::string(mainOnly) + trueSolar, zero}, {std::string(mainOnly) + trueSolar, china},
        {std::string(byDays) + sameZi, zero},      {std::string(byDays) + sameZi, china},
        {std::string(mainOnly) + sameZi, zero},    {std::string(mainOnly) + sameZi, china},
        {std::string(byDays) + at23, zero},        {std::string(byDays) + at23, china},
        {std::string(mainOnly) + at23, zero},      {std::string(mainOnly) + at23, china},
        {std::string(byDays) + nextZi, japan},     {std::string(mainOnly) + nextZi, japan},
        {std::string(byDays) + trueSolar, japan},  {std::string(mainOnly) + trueSolar, japan},
        {std::string(byDays) + sameZi, japan},     {std::string(mainOnly) + sameZi, japan},
        {std::string(byDays) + at23, japan},       {std::string(mainOnly) + at23, japan},
    };
    ASSERT_EQ(comparison.columns.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        const ComparedChart& chart = comparison.columns[i].chart;
        EXPECT_EQ(pillars(chart), expected[i].first);
        EXPECT_TRUE(chart.withStartAge);
        EXPECT_TRUE(chart.start == expected[i].second);
    }
    // Each combination's column is the chart the reasoning above gives it.
    for (const ComparedCombination& combination : comparison.combinations) {
        const ChartSettings& s = combination.settings;
        SCOPED_TRACE(words(s));
        const bool dayOnJst = s.termRule == TermRule::Day && s.termClock == TermClock::Jst;
        std::string text = dayOnJst ? dayJst : s.hiddenStems == HiddenStems::Main ? mainOnly : byDays;
        text += s.solarTime == SolarTime::True   ? trueSolar
                : s.dayChange == DayChange::At23 ? at23
                : s.lateZi == LateZi::SameDay    ? sameZi
                                                 : nextZi;
        StartAge start = zero;
        if (dayOnJst && s.luckMethod == LuckMethod::Days && s.luckRounding == LuckRounding::Months) start = months;
        if (!dayOnJst && s.luckMethod == LuckMethod::Minutes) start = s.termClock == TermClock::Cst ? china : japan;
        const ComparedChart& column = comparison.columns[static_cast<std::size_t>(combination.column)].chart;
        EXPECT_EQ(pillars(column), text);
        EXPECT_TRUE(column.start == start);
    }

    // The cells and the rows that decide them (0 term-rule, 1 term-clock, 2 day-change, 3 late-zi,
    // 4 solar-time, 5 hidden-stems, 6 luck-method, 7 luck-rounding). The year and month move with
    // the term rule and its clock; their hidden stems with those and, in 乙巳 戊寅, with the hidden
    // stems. The day stem moves with the day change and the solar time (true solar time leaves
    // the birth at 22:55, before any 23時台), so every ten god and stage moves with them too; the
    // hour stem moves with the 23時台 rule as well, its branch and hidden stem only with the solar
    // time. The start age moves with the term rule and its clock (the direction and the 節) and the
    // two luck rows.
    struct Difference {
        ComparedCell cell;
        std::vector<int> rows;
    };
    const Difference differences[] = {
        {{0, ComparedCellKind::Ganzhi}, {0, 1}},           {{0, ComparedCellKind::HiddenStem}, {0, 1, 5}},
        {{0, ComparedCellKind::TenGods}, {0, 1, 2, 4, 5}}, {{0, ComparedCellKind::TwelveStage}, {0, 1, 2, 4}},
        {{1, ComparedCellKind::Ganzhi}, {0, 1}},           {{1, ComparedCellKind::HiddenStem}, {0, 1, 5}},
        {{1, ComparedCellKind::TenGods}, {0, 1, 2, 4, 5}}, {{1, ComparedCellKind::TwelveStage}, {0, 1, 2, 4}},
        {{2, ComparedCellKind::Ganzhi}, {2, 4}},           {{2, ComparedCellKind::HiddenStem}, {2, 4}},
        {{2, ComparedCellKind::TenGods}, {2, 4}},          {{2, ComparedCellKind::TwelveStage}, {2, 4}},
        {{3, ComparedCellKind::Ganzhi}, {2, 3, 4}},        {{3, ComparedCellKind::HiddenStem}, {4}},
        {{3, ComparedCellKind::TenGods}, {2, 3, 4}},       {{3, ComparedCellKind::TwelveStage}, {2, 4}},
        {{-1, ComparedCellKind::StartAge}, {0, 1, 6, 7}},
    };
    for (const Difference& d : differences) {
        SCOPED_TRACE(std::to_string(d.cell.pillar) + " " + std::to_string(static_cast<int>(d.cell.kind)));
        const CellDifference* found = nullptr;
        for (const CellDifference& difference : comparison.differences)
            if (difference.cell == d.cell) found = &difference;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->conventions, d.rows);
    }

    // Each row changes something; each sentence starts from the first combination where its row
    // changes the chart, and names the combination of each choice from there (the strides: the
    // luck 1, hidden stems 4, solar time 8, the day change and 23時台 24, the term's clock 72, the
    // term rule 144). The hidden stems change nothing in 甲辰 丁丑 (本気 there), so their sentence
    // starts from China standard time's first combination.
    ASSERT_EQ(comparison.deciding.size(), 8u);
    const int bases[] = {0, 0, 0, 0, 0, 72, 2, 0};
    const std::vector<int> choices[] = {{0, 144}, {0, 72}, {0, 48}, {0, 24}, {0, 8, 16}, {72, 76}, {2, 3}, {0, 1, 2}};
    for (std::size_t row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(comparison.deciding[row].row, static_cast<int>(row));
        EXPECT_EQ(comparison.deciding[row].base, bases[row]);
        EXPECT_EQ(comparison.deciding[row].combinations, choices[row]);
    }
    EXPECT_EQ(comparison.deciding[6].cells, (std::vector<ComparedCell>{{-1, ComparedCellKind::StartAge}}));
    EXPECT_EQ(comparison.deciding[7].cells, (std::vector<ComparedCell>{{-1, ComparedCellKind::StartAge}}));
}

// The worst case: a birthplace, a clock minute and a sex give every row all its choices but the
// two limits: term-rule 2 × term-clock 2 × (0時 with 翌日 or 当日 in the 23時台, or 23時) 3 ×
// solar-time 3 × hidden-stems 2 × (日数法 with its three remainders, or 分単位) 4 = 288; the
// 23時台 rule never under 23時, the remainder never under 分単位.
TEST(ConventionComparison, TheWorstCaseHas288Combinations) {
    const Birth births[] = {birthOf(1985, 8, 20, 9 * 60 + 15, findPrefecture(u"大阪府"), 1), handWorked()};
    for (const Birth& birth : births) {
        const ConventionComparison comparison = compareConventions(birth, {});
        ASSERT_FALSE(comparison.error);
        EXPECT_EQ(comparison.combinations.size(), 288u);
        int lateZiUnder23 = 0, remainderUnderMinutes = 0;
        for (const ComparedCombination& combination : comparison.combinations) {
            const ChartSettings& s = combination.settings;
            lateZiUnder23 += s.dayChange == DayChange::At23 && s.lateZi != LateZi::NextDay;
            remainderUnderMinutes += s.luckMethod == LuckMethod::Minutes && s.luckRounding != LuckRounding::Round;
        }
        EXPECT_EQ(lateZiUnder23, 0);
        EXPECT_EQ(remainderUnderMinutes, 0);
    }
}

// A birth no convention changes has one column: away from any 節, no 23:00 hour, a longitude
// that keeps the hour, no sex, and hidden stems that are already their branches' 本気.
// 1990-01-20 is before 立春 (1990-02-04), so the year pillar is 1989's 己巳 and takes 巳's 本気 丙; the
// month is 丁丑, 14 days after 小寒 (1990-01-05 23:34, counted on the 6th; under China standard time
// 22:34, counted on the 5th: 15 days), past 丑's 癸 0-9 and 辛 10-12 days, so 己, the 本気, either
// way; the day and hour pillars always show the 本気. The term rule and the term's clock decide
// nothing 14 days from a 節, the day change and the 23時台 rule nothing without a 23:00 hour. At
// 12:00 in 東京都 (139.69°E) mean time is 12:18 and true solar time about 12:07 (the equation of time
// near −11 minutes), still the 午 hour of the same day.
TEST(ConventionComparison, ABirthNoConventionChanges) {
    const Birth births[] = {birthOf(1990, 1, 20, -1), birthOf(1990, 1, 20, 12 * 60, findPrefecture(u"東京都"))};
    for (const Birth& birth : births) {
        const ConventionComparison comparison = compareConventions(birth, {});
        ASSERT_FALSE(comparison.error);
        EXPECT_TRUE(comparison.allAlike());
        EXPECT_TRUE(comparison.differences.empty());
        EXPECT_TRUE(comparison.deciding.empty());
        for (const ComparedCombination& combination : comparison.combinations) EXPECT_EQ(combination.column, 0);
    }
}

// The current settings stand for the combination of their choices that apply: a choice that
// cannot apply to the birth counts as the default.
TEST(ConventionComparison, TheCurrentSettingsAsTheyApply) {
    const ChartSettings asked{TermRule::Time, DayChange::At23, SolarTime::True, LuckMethod::Minutes};
    const Birth plain = birthOf(2000, 2, 4, -1, -1, -1);
    EXPECT_EQ(applicableSettings(plain, asked), (ChartSettings{TermRule::Time, DayChange::At23}));
    const Birth timedWithSex = birthOf(2000, 2, 4, 21 * 60, -1, 0);
    EXPECT_EQ(applicableSettings(timedWithSex, asked),
              (ChartSettings{TermRule::Time, DayChange::At23, SolarTime::None, LuckMethod::Minutes}));
    const Birth placedWithoutSex = birthOf(2000, 2, 4, 21 * 60, findPrefecture(u"東京都"));
    EXPECT_EQ(applicableSettings(placedWithoutSex, asked),
              (ChartSettings{TermRule::Time, DayChange::At23, SolarTime::True}));

    // 41 minutes before 立春 2000 (21:41): the time rule's chart is the first column.
    const ConventionComparison comparison = compareConventions(timedWithSex, asked);
    ASSERT_FALSE(comparison.error);
    EXPECT_EQ(comparison.combinations[static_cast<std::size_t>(comparison.current)].settings,
              applicableSettings(timedWithSex, asked));
    EXPECT_EQ(utf8(pillarText(comparison.columns.front().chart.chart.pillars.year, true)), "己卯乙");
}

// Applying a column keeps as much of the settings as the column allows: the combination nearest
// to the current settings', and the rows that do not apply to the birth as they were.
TEST(ConventionComparison, TheSettingsOfAColumn) {
    const ConventionComparison byDefault = compareConventions(handWorked(), {});
    ASSERT_EQ(byDefault.columns.size(), 32u);
    // Column 7: the day rule on Japan standard time, the day changing at 23:00, the clock or mean
    // time, either hidden stems, any start age but 日数法's months.
    EXPECT_EQ(columnSettings(byDefault, 6, {}), (ChartSettings{TermRule::Day, DayChange::At23}));
    EXPECT_EQ(columnSettings(byDefault, 0, {}), ChartSettings{});
    const ChartSettings meanByMinutes{TermRule::Day, DayChange::Midnight, SolarTime::Mean, LuckMethod::Minutes};
    const ConventionComparison fromMean = compareConventions(handWorked(), meanByMinutes);
    // A combination's index: (((((term-rule × 2 + term-clock) × 3 + day change and 23時台) × 3 +
    // solar time) × 2 + hidden stems) × 4 + the luck (round, floor, months, 分単位).
    const int dayAt23 = fromMean.combinations[((2 * 3 + 1) * 2 + 0) * 4 + 3].column;  // day, jst, 23, mean, minutes
    EXPECT_EQ(columnSettings(fromMean, dayAt23, meanByMinutes),
              (ChartSettings{TermRule::Day, DayChange::At23, SolarTime::Mean, LuckMethod::Minutes}));
    // Column 3 under true solar time only: the solar time changes, the rest stays.
    EXPECT_EQ(columnSettings(fromMean, fromMean.combinations[(2 * 2 + 0) * 4 + 0].column, meanByMinutes),
              (ChartSettings{TermRule::Day, DayChange::Midnight, SolarTime::True, LuckMethod::Minutes}));

    // Without a sex the luck method does not apply: a column leaves it as the settings hold it.
    const Birth withoutSex = birthOf(2000, 2, 4, 21 * 60);
    const ChartSettings minutes{TermRule::Day, DayChange::Midnight, SolarTime::None, LuckMethod::Minutes};
    const ConventionComparison comparison = compareConventions(withoutSex, minutes);
    // 立春 2000 at 21:41: the day rule (and China standard time's 20:41 under either rule) puts
    // 21:00 in 庚辰, whose month 戊寅 on the term's day shows 寅's 戊 or, 本気のみ, 甲 (column 2); the
    // time rule on Japan standard time puts it before, in 己卯, 本気 throughout (column 3).
    ASSERT_EQ(comparison.columns.size(), 3u);
    EXPECT_EQ(columnSettings(comparison, 1, minutes),
              (ChartSettings{TermRule::Day, DayChange::Midnight, SolarTime::None, LuckMethod::Minutes, TermClock::Jst,
                             LateZi::NextDay, HiddenStems::Main}));
    EXPECT_EQ(columnSettings(comparison, 2, minutes),
              (ChartSettings{TermRule::Time, DayChange::Midnight, SolarTime::None, LuckMethod::Minutes}));
}

// A clock time that never existed has no chart under any convention.
TEST(ConventionComparison, AClockTimeThatNeverExisted) {
    const ConventionComparison comparison = compareConventions(birthOf(1949, 4, 3, 30), {});
    EXPECT_EQ(comparison.error, BirthProblem::SkippedHour);
    EXPECT_TRUE(comparison.columns.empty());
}

}  // namespace
}  // namespace kazane
