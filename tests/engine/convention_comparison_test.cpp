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
    // term-rule × day-change × solar-time × luck-method, the first changing slowest.
    ASSERT_EQ(comparison.combinations.size(), 24u);
    const std::vector<int> columns = {0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 3, 4, 3, 4, 5, 6, 7, 8, 7, 8, 5, 6};
    std::vector<int> got;
    for (const ComparedCombination& combination : comparison.combinations) got.push_back(combination.column);
    EXPECT_EQ(got, columns);
    EXPECT_EQ(comparison.current, 0);

    struct Column {
        const char* pillars;  // year, month, day, hour with their hidden stems
        StartAge start;
    };
    const Column expected[] = {
        {"甲辰戊 丁丑己 癸卯乙 甲子癸", {0, 0, 0}},  // day rule, the clock or mean time
        {"甲辰戊 丁丑己 癸卯乙 癸亥壬", {0, 0, 0}},  // day rule, true solar time
        {"甲辰戊 丁丑己 甲辰戊 甲子癸", {0, 0, 0}},  // day rule, the day changing at 23:00
        {"乙巳戊 戊寅戊 癸卯乙 甲子癸", {0, 0, 0}},  // time rule, 日数法
        {"乙巳戊 戊寅戊 癸卯乙 甲子癸", {0, 0, 1}},  // time rule, 分単位
        {"乙巳戊 戊寅戊 癸卯乙 癸亥壬", {0, 0, 0}}, {"乙巳戊 戊寅戊 癸卯乙 癸亥壬", {0, 0, 1}},
        {"乙巳戊 戊寅戊 甲辰戊 甲子癸", {0, 0, 0}}, {"乙巳戊 戊寅戊 甲辰戊 甲子癸", {0, 0, 1}},
    };
    ASSERT_EQ(comparison.columns.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        const ComparedChart& chart = comparison.columns[i].chart;
        EXPECT_EQ(pillars(chart), expected[i].pillars);
        EXPECT_TRUE(chart.withStartAge);
        EXPECT_TRUE(chart.start == expected[i].start);
    }
    // Column 2 holds the day rule under true solar time, the day changing or not; column 5 the
    // time rule, 分単位, the clock or mean time, the day not changing.
    EXPECT_EQ(comparison.columns[1].choices, (std::vector<std::uint32_t>{0b01, 0b11, 0b100, 0b11}));
    EXPECT_EQ(comparison.columns[4].choices, (std::vector<std::uint32_t>{0b10, 0b01, 0b011, 0b10}));

    // The cells and the rows that decide them (0 term-rule, 1 day-change, 2 solar-time, 3
    // luck-method). The year's hidden stem is 戊 under either year. The year stem moves with the
    // term rule and the day stem with the day change and the solar time, so the ten gods and
    // stages of every pillar move with all three; the hour pillar only with the solar time.
    struct Difference {
        ComparedCell cell;
        std::vector<int> rows;
    };
    const Difference differences[] = {
        {{0, ComparedCellKind::Ganzhi}, {0}},
        {{0, ComparedCellKind::TenGods}, {0, 1, 2}},
        {{0, ComparedCellKind::TwelveStage}, {0, 1, 2}},
        {{1, ComparedCellKind::Ganzhi}, {0}},
        {{1, ComparedCellKind::HiddenStem}, {0}},
        {{1, ComparedCellKind::TenGods}, {0, 1, 2}},
        {{1, ComparedCellKind::TwelveStage}, {0, 1, 2}},
        {{2, ComparedCellKind::Ganzhi}, {1, 2}},
        {{2, ComparedCellKind::HiddenStem}, {1, 2}},
        {{2, ComparedCellKind::TenGods}, {1, 2}},
        {{2, ComparedCellKind::TwelveStage}, {1, 2}},
        {{3, ComparedCellKind::Ganzhi}, {2}},
        {{3, ComparedCellKind::HiddenStem}, {2}},
        {{-1, ComparedCellKind::StartAge}, {0, 3}},
    };
    for (const Difference& d : differences) {
        SCOPED_TRACE(std::to_string(d.cell.pillar) + " " + std::to_string(static_cast<int>(d.cell.kind)));
        const CellDifference* found = nullptr;
        for (const CellDifference& difference : comparison.differences)
            if (difference.cell == d.cell) found = &difference;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->conventions, d.rows);
    }
    for (const CellDifference& difference : comparison.differences)
        EXPECT_FALSE(difference.cell == (ComparedCell{0, ComparedCellKind::HiddenStem}));

    // Each row changes something. The current settings show the term rule, the day change and
    // the solar time; the luck method changes nothing under the day rule (0 days and 0 minutes),
    // so its sentence starts from the first combination of the time rule.
    ASSERT_EQ(comparison.deciding.size(), 4u);
    const int bases[] = {0, 0, 0, 12};
    const std::vector<int> choices[] = {{0, 12}, {0, 6}, {0, 2, 4}, {12, 13}};
    for (std::size_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(comparison.deciding[row].row, static_cast<int>(row));
        EXPECT_EQ(comparison.deciding[row].base, bases[row]);
        EXPECT_EQ(comparison.deciding[row].combinations, choices[row]);
    }
    EXPECT_EQ(comparison.deciding[3].cells, (std::vector<ComparedCell>{{-1, ComparedCellKind::StartAge}}));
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
