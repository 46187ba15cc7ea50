// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of days, the search from pillars to dates and 日運.
//
// The expected values are worked out by hand, independently of the engine: a day's pillar from
// its Julian day number J as (J + 49) mod 60 with 甲子 = 0 (2000-01-01, J 2 451 545, is 戊午 = 54),
// its weekday as (J + 1) mod 7 with Sunday = 0 (2000-01-01 was a Saturday); a year pillar as
// (year − 4) mod 60 (1984 甲子); a month stem by 五虎遁 (the 寅 month of a 甲 or 己 year is 丙寅);
// the 節 instants read from the stored table (engine/solar_term_table.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/almanac.h"
#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "test_text.h"

namespace kazane {
namespace {

using test::utf8;

// "甲子" → 0 … "癸亥" → 59.
int pillarIndex(std::u16string_view name) {
    return sexagenaryIndex(test::stem(name.substr(0, 1)), test::branch(name.substr(1, 1)));
}

std::string ganzhiOf(const Pillar& pillar) { return utf8(ganzhiText(pillar.stem, pillar.branch, true)); }

constexpr int hm(int hours, int minutes) { return hours * 60 + minutes; }

// --- A month of days ---

struct DayCase {
    int day;
    std::u16string_view weekday;
    std::u16string_view year, month, dayPillar;
    int termMonth;  // 0: no 節 that day
    int termMinute;
};

struct MonthCase {
    const char* what;
    int year, month;
    int dayCount;
    std::u16string_view solarMonth;  // the pillar the month's 節 opens
    int openingDay, openingMinute;
    std::vector<DayCase> days;  // a few of its days
};

const MonthCase MonthCases[] = {
    {"立春 at 23:59: the 3rd keeps the old year and month, the 4th opens 辛丑 庚寅",
     2021,
     2,
     28,
     u"庚寅",
     3,
     hm(23, 59),
     {{1, u"月", u"庚子", u"己丑", u"庚辰", 0, -1},
      {3, u"水", u"庚子", u"己丑", u"壬午", 2, hm(23, 59)},
      {4, u"木", u"辛丑", u"庚寅", u"癸未", 0, -1},
      {28, u"日", u"辛丑", u"庚寅", u"丁未", 0, -1}}},
    {"the first month: before 小寒 the 子 month of 1599 (己亥), then 丁丑",
     1600,
     1,
     31,
     u"丁丑",
     6,
     hm(7, 7),
     {{1, u"土", u"己亥", u"丙子", u"辛酉", 0, -1},
      {5, u"水", u"己亥", u"丙子", u"乙丑", 0, -1},
      {6, u"木", u"己亥", u"丁丑", u"丙寅", 1, hm(7, 7)},
      {31, u"月", u"己亥", u"丁丑", u"辛卯", 0, -1}}},
    {"the last month: 乙亥 until 大雪 on the 7th, then 丙子 of the 己亥 year 2199",
     2199,
     12,
     31,
     u"丙子",
     7,
     hm(11, 26),
     {{1, u"日", u"己亥", u"乙亥", u"丙辰", 0, -1},
      {6, u"金", u"己亥", u"乙亥", u"辛酉", 0, -1},
      {7, u"土", u"己亥", u"丙子", u"壬戌", 12, hm(11, 26)},
      {31, u"火", u"己亥", u"丙子", u"丙戌", 0, -1}}},
    {"February of a leap year: 29 days, 立春 on the 4th at 17:28",
     2024,
     2,
     29,
     u"丙寅",
     4,
     hm(17, 28),
     {{1, u"木", u"癸卯", u"乙丑", u"乙未", 0, -1},
      {3, u"土", u"癸卯", u"乙丑", u"丁酉", 0, -1},
      {4, u"日", u"甲辰", u"丙寅", u"戊戌", 2, hm(17, 28)},
      {29, u"木", u"甲辰", u"丙寅", u"癸亥", 0, -1}}},
    {"1600 is a leap year by the 400-year rule",
     1600,
     2,
     29,
     u"戊寅",
     4,
     hm(19, 32),
     {{29, u"火", u"庚子", u"戊寅", u"庚申", 0, -1}}},
    {"2100 is not, by the 100-year rule",
     2100,
     2,
     28,
     u"戊寅",
     4,
     hm(4, 3),
     {{28, u"日", u"庚申", u"戊寅", u"辛丑", 0, -1}}},
};

TEST(AlmanacMonth, DaysPillarsAndTheTermOfWorkedMonths) {
    for (const MonthCase& c : MonthCases) {
        SCOPED_TRACE(c.what);
        const std::optional<AlmanacMonth> month = almanacMonth(c.year, c.month);
        ASSERT_TRUE(month);
        ASSERT_EQ(static_cast<int>(month->days.size()), c.dayCount);
        EXPECT_EQ(ganzhiOf(month->solarMonth), utf8(c.solarMonth));
        EXPECT_EQ(month->opening.date.year, c.year);
        EXPECT_EQ(month->opening.date.month, c.month);
        EXPECT_EQ(month->opening.date.day, c.openingDay);
        EXPECT_EQ(month->opening.minuteOfDay, c.openingMinute);
        for (const DayCase& d : c.days) {
            SCOPED_TRACE(d.day);
            const AlmanacDay& day = month->days[static_cast<std::size_t>(d.day - 1)];
            EXPECT_EQ(day.date, (CivilDate{c.year, c.month, d.day}));
            EXPECT_EQ(utf8(WeekdayNames[static_cast<std::size_t>(day.weekday)]), utf8(d.weekday));
            EXPECT_EQ(ganzhiOf(day.pillars.year), utf8(d.year));
            EXPECT_EQ(ganzhiOf(day.pillars.month), utf8(d.month));
            EXPECT_EQ(ganzhiOf(day.pillars.day), utf8(d.dayPillar));
            EXPECT_EQ(day.pillars.hour.stem, -1);
            EXPECT_EQ(day.termMonth, d.termMonth);
            EXPECT_EQ(day.termMinute, d.termMinute);
        }
    }
}

TEST(AlmanacMonth, OneTermADayOfItsOwnAndWeekdaysInTurn) {
    const std::optional<AlmanacMonth> month = almanacMonth(2026, 3);  // 啓蟄 on the 5th at 23:00
    ASSERT_TRUE(month);
    int termDays = 0;
    for (std::size_t i = 0; i < month->days.size(); ++i) {
        const AlmanacDay& day = month->days[i];
        if (day.termMonth != 0) {
            ++termDays;
            EXPECT_EQ(day.date.day, 5);
            EXPECT_EQ(day.termMinute, hm(23, 0));
        }
        if (i > 0) {
            EXPECT_EQ(day.weekday, (month->days[i - 1].weekday + 1) % WeekdayCount);
        }
    }
    EXPECT_EQ(termDays, 1);
    // A 節 at 23:00 itself is a late one: the 5th is still in the 寅 month, the 6th opens 辛卯.
    EXPECT_EQ(ganzhiOf(month->days[4].pillars.month), "庚寅");
    EXPECT_EQ(ganzhiOf(month->days[5].pillars.month), "辛卯");
}

TEST(AlmanacMonth, SpansOfDaysUnderOnePillar) {
    struct Case {
        int year, month;
        std::vector<AlmanacSpan> spans;
    };
    // 2026-03: 啓蟄 at 23:00 on the 5th opens the month on the 6th (see above); 2024-02: 立春 on
    // the 4th in the afternoon opens it that day.
    const Case cases[] = {
        {2026, 3, {{1, 5, false}, {6, 31, true}}},
        {2024, 2, {{1, 3, false}, {4, 29, true}}},
    };
    for (const Case& c : cases) {
        const std::optional<AlmanacMonth> month = almanacMonth(c.year, c.month);
        ASSERT_TRUE(month);
        const std::vector<AlmanacSpan> spans = almanacSpans(*month);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.year << '-' << c.month;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].firstDay, c.spans[i].firstDay);
            EXPECT_EQ(spans[i].lastDay, c.spans[i].lastDay);
            EXPECT_EQ(spans[i].opensSolarMonth, c.spans[i].opensSolarMonth);
        }
    }
}

TEST(AlmanacMonth, NothingOutsideTheYearsOffered) {
    EXPECT_FALSE(almanacMonth(1599, 12));
    EXPECT_FALSE(almanacMonth(2200, 1));
    EXPECT_FALSE(almanacMonth(2024, 0));
    EXPECT_FALSE(almanacMonth(2024, 13));
}

// --- From pillars to dates ---

constexpr ChartSettings DayMidnight{};
constexpr ChartSettings DayAt23{TermRule::Day, DayChange::At23, SolarTime::None};
constexpr ChartSettings TimeMidnight{TermRule::Time, DayChange::Midnight, SolarTime::None};
constexpr ChartSettings TimeAt23{TermRule::Time, DayChange::At23, SolarTime::None};
constexpr ChartSettings DayChina{.termClock = TermClock::Cst};
constexpr ChartSettings TimeChinaAt23{
    .termRule = TermRule::Time, .dayChange = DayChange::At23, .termClock = TermClock::Cst};
constexpr ChartSettings DayOwnRat{.lateZi = LateZi::SameDay};
constexpr ChartSettings TimeChinaOwnRat{
    .termRule = TermRule::Time, .termClock = TermClock::Cst, .lateZi = LateZi::SameDay};

struct SearchCase {
    const char* what;
    std::u16string_view year, month, day, hour;  // hour empty: no hour pillar
    int firstYear, lastYear;
    ChartSettings settings;
    std::vector<PillarMatch> expected;
};

// 2024-03-10 is 癸酉 in the 丁卯 month of 甲辰 (啓蟄 on the 5th). A 癸 day's early 子 hour is 壬子
// (戊癸 → 壬子); its late 子 period takes the next day's series, 甲子. From 23:00, when the day
// changes then, the 9th's late period is already the 10th: 癸酉 day, 壬子 hour.
// 2024-02-04 is 戊戌, 立春 at 17:28: a 戊 day's 申 hour is 庚申 (15:00-16:59, period 9, before the
// 節's minute), its 酉 hour 辛酉 (17:00-18:59, period 10, holds it: the day rule's side).
// 2021-02-03 is 壬午 with 立春 at 23:59; the 4th is 癸未, whose 子 hour is 壬子.
const SearchCase SearchCases[] = {
    {"no hour: the one date of 2024", u"甲辰", u"丁卯", u"癸酉", u"", 2024, 2024, DayMidnight, {{{2024, 3, 10}, 0}}},
    {"no hour: the settings of an hour do not apply",
     u"甲辰",
     u"丁卯",
     u"癸酉",
     u"",
     2024,
     2024,
     TimeAt23,
     {{{2024, 3, 10}, 0}}},
    {"the early 子 period of the day",
     u"甲辰",
     u"丁卯",
     u"癸酉",
     u"壬子",
     2024,
     2024,
     DayMidnight,
     {{{2024, 3, 10}, 1}}},
    {"the late 子 period of the day",
     u"甲辰",
     u"丁卯",
     u"癸酉",
     u"甲子",
     2024,
     2024,
     DayMidnight,
     {{{2024, 3, 10}, 13}}},
    {"both 子 periods when the day changes at 23:00",
     u"甲辰",
     u"丁卯",
     u"癸酉",
     u"壬子",
     2024,
     2024,
     DayAt23,
     {{{2024, 3, 9}, 13}, {{2024, 3, 10}, 1}}},
    {"the day rule: the whole 節 day is the new month",
     u"甲辰",
     u"丙寅",
     u"戊戌",
     u"庚申",
     2024,
     2024,
     DayMidnight,
     {{{2024, 2, 4}, 9}}},
    {"the time rule: a period before the 節's minute is the old year",
     u"甲辰",
     u"丙寅",
     u"戊戌",
     u"庚申",
     2024,
     2024,
     TimeMidnight,
     {}},
    {"the time rule: the old year and month for that period",
     u"癸卯",
     u"乙丑",
     u"戊戌",
     u"庚申",
     2024,
     2024,
     TimeMidnight,
     {{{2024, 2, 4}, 9}}},
    {"the time rule: the period that holds the 節's minute takes the day rule's side",
     u"甲辰",
     u"丙寅",
     u"戊戌",
     u"辛酉",
     2024,
     2024,
     TimeMidnight,
     {{{2024, 2, 4}, 10}}},
    {"a 立春 at 23:59: the late 子 period keeps the old year, on the next day's pillar from 23:00",
     u"庚子",
     u"己丑",
     u"癸未",
     u"壬子",
     2021,
     2021,
     TimeAt23,
     {{{2021, 2, 3}, 13}}},
    {"a 立春 at 23:59: the next day's early 子 period is the new year",
     u"辛丑",
     u"庚寅",
     u"癸未",
     u"壬子",
     2021,
     2021,
     TimeAt23,
     {{{2021, 2, 4}, 1}}},
    {"the first day of the range, in the 子 month of the year before",
     u"己亥",
     u"丙子",
     u"辛酉",
     u"",
     1600,
     1600,
     DayMidnight,
     {{{1600, 1, 1}, 0}}},
    // 立春 1988-02-04 came at 23:43 JST, counted on the 5th by the day rule; at 22:43 CST it counts on
    // the 4th, a 己丑 day, which is then the first of the 甲寅 month of 戊辰 (in JST it is 癸丑 丁卯's).
    {"the day rule on Japan's clock: the 4th is still the old year",
     u"戊辰",
     u"甲寅",
     u"己丑",
     u"",
     1988,
     1988,
     DayMidnight,
     {}},
    {"the day rule on China's clock: the 4th opens the new year",
     u"戊辰",
     u"甲寅",
     u"己丑",
     u"",
     1988,
     1988,
     DayChina,
     {{{1988, 2, 4}, 0}}},
    {"China's clock: the old year and month no longer hold the 4th",
     u"丁卯",
     u"癸丑",
     u"己丑",
     u"",
     1988,
     1988,
     DayChina,
     {}},
    // 2024-03-10 (癸酉) again: where 23:00-23:59 takes the day's own 子, both its 子 periods give 壬子.
    {"the day's own 子 from 23:00: both 子 periods of the day",
     u"甲辰",
     u"丁卯",
     u"癸酉",
     u"壬子",
     2024,
     2024,
     DayOwnRat,
     {{{2024, 3, 10}, 1}, {{2024, 3, 10}, 13}}},
    {"no hour: the 丁亥 day of that month is 2200-01-01, past the range",
     u"己亥",
     u"丙子",
     u"丁亥",
     u"",
     2199,
     2199,
     DayAt23,
     {}},
};

TEST(PillarSearch, WorkedQueries) {
    for (const SearchCase& c : SearchCases) {
        SCOPED_TRACE(c.what);
        const PillarQuery query{pillarIndex(c.year), pillarIndex(c.month),
                                pillarIndex(c.day),  c.hour.empty() ? -1 : pillarIndex(c.hour),
                                c.firstYear,         c.lastYear};
        const PillarSearch search = findPillarDates(query, c.settings);
        EXPECT_EQ(search.problem, PillarQueryProblem::None);
        ASSERT_EQ(search.matches.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(search.matches[i].date, c.expected[i].date) << i;
            EXPECT_EQ(search.matches[i].hourIndex, c.expected[i].hourIndex) << i;
        }
    }
}

TEST(PillarSearch, TheMonthsOfAYearAndTheHoursOfADay) {
    const auto texts = [](const auto& pillars) {
        std::string text;
        for (const int pillar : pillars) text += ganzhiOf(Pillar{sexagenaryStem(pillar), sexagenaryBranch(pillar), -1});
        return text;
    };
    // 五虎遁: 甲 and 己 years open with 丙寅; 戊 and 癸 years with 甲寅.
    EXPECT_EQ(texts(monthPillarsOfYear(0)), "丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌乙亥丙子丁丑");
    EXPECT_EQ(texts(monthPillarsOfYear(5)), texts(monthPillarsOfYear(0)));
    EXPECT_EQ(texts(monthPillarsOfYear(9)), "甲寅乙卯丙辰丁巳戊午己未庚申辛酉壬戌癸亥甲子乙丑");
    // 五鼠遁: a 乙 day's 子 is 丙子; its late 子 period from 23:00 has the next day's, 戊子, unless
    // the day itself changes at 23:00.
    const int yihai = pillarIndex(u"乙亥");
    EXPECT_EQ(texts(hourPillarsOfDay(yihai, DayMidnight)), "丙子丁丑戊寅己卯庚辰辛巳壬午癸未甲申乙酉丙戌丁亥戊子");
    EXPECT_EQ(texts(hourPillarsOfDay(yihai, DayAt23)), "丙子丁丑戊寅己卯庚辰辛巳壬午癸未甲申乙酉丙戌丁亥");
    // Where 23:00-23:59 takes the day's own 子, it has no pillar of its own.
    EXPECT_EQ(texts(hourPillarsOfDay(yihai, DayOwnRat)), "丙子丁丑戊寅己卯庚辰辛巳壬午癸未甲申乙酉丙戌丁亥");
}

TEST(PillarSearch, TheLastDaysLateRatPeriodReachesPastTheRange) {
    // 2199-12-31 is 丙戌 (2200-01-01 丁亥); its late 子 period from 23:00 has 丁亥's 子 hour, 庚子
    // (丁壬 → 庚子), and still the 丙子 month of 己亥.
    const PillarQuery query{pillarIndex(u"己亥"), pillarIndex(u"丙子"), pillarIndex(u"丁亥"), pillarIndex(u"庚子")};
    const PillarSearch search = findPillarDates(query, DayAt23);
    ASSERT_FALSE(search.matches.empty());
    EXPECT_EQ(search.matches.back(), (PillarMatch{{2199, 12, 31}, 13}));
}

TEST(PillarSearch, RefusesWhatItCannotAnswer) {
    const int jiazi = pillarIndex(u"甲子");
    const int bingyin = pillarIndex(u"丙寅");
    struct Case {
        const char* what;
        PillarQuery query;
        ChartSettings settings;
        PillarQueryProblem expected;
    };
    const Case cases[] = {
        {"a year pillar outside the sixty", {60, bingyin, jiazi}, {}, PillarQueryProblem::NotAPillar},
        {"no day pillar", {jiazi, bingyin, -1}, {}, PillarQueryProblem::NotAPillar},
        {"an hour pillar outside the sixty", {jiazi, bingyin, jiazi, 60}, {}, PillarQueryProblem::NotAPillar},
        {"a year before 1600", {jiazi, bingyin, jiazi, -1, 1599, 2000}, {}, PillarQueryProblem::Range},
        {"a year after 2199", {jiazi, bingyin, jiazi, -1, 1600, 2200}, {}, PillarQueryProblem::Range},
        {"years backward", {jiazi, bingyin, jiazi, -1, 2000, 1999}, {}, PillarQueryProblem::Range},
        {"local solar time",
         {jiazi, bingyin, jiazi},
         {TermRule::Day, DayChange::Midnight, SolarTime::Mean},
         PillarQueryProblem::SolarTime},
        // 甲 years have 丙寅, never 甲寅 or 丁卯.
        {"a month stem that does not follow the year stem",
         {jiazi, pillarIndex(u"甲寅"), jiazi},
         {},
         PillarQueryProblem::MonthNotOfYear},
        // 甲 days have 丙寅 at 寅, never 戊寅; their late 子 period is 丙子, unless the day changes
        // at 23:00, when 23:00 is the next day's 子 period.
        {"an hour stem that does not follow the day stem",
         {jiazi, bingyin, jiazi, pillarIndex(u"戊寅")},
         {},
         PillarQueryProblem::HourNotOfDay},
        {"the late 子 period's hour", {jiazi, bingyin, jiazi, pillarIndex(u"丙子")}, {}, PillarQueryProblem::None},
        {"no late 子 of the day itself when the day changes at 23:00",
         {jiazi, bingyin, jiazi, pillarIndex(u"丙子")},
         DayAt23,
         PillarQueryProblem::HourNotOfDay},
        {"no next day's 子 when 23:00-23:59 takes the day's own",
         {jiazi, bingyin, jiazi, pillarIndex(u"丙子")},
         DayOwnRat,
         PillarQueryProblem::HourNotOfDay},
        {"the day's own 子 then", {jiazi, bingyin, jiazi, jiazi}, DayOwnRat, PillarQueryProblem::None},
        {"a question it can answer", {jiazi, bingyin, jiazi}, {}, PillarQueryProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(findPillarDates(c.query, c.settings).problem, c.expected);
    }
}

// Every day of a decade at an end of the range, in every period and without one, charted one by
// one with the engine: a search of the decade for each set of pillars met must find exactly the
// dates and periods that gave it.
void expectSearchAgreesWithEveryChart(int firstYear, const ChartSettings& settings) {
    using Key = std::array<int, 4>;
    std::map<Key, std::vector<PillarMatch>> charted;
    const long long first = daysFromCivil({firstYear, 1, 1});
    const long long last = daysFromCivil({firstYear + 9, 12, 31});
    for (long long days = first; days <= last; ++days) {
        const CivilDate date = civilFromDays(days);
        for (int hourIndex = 0; hourIndex <= 13; ++hourIndex) {
            const FourPillars pillars =
                computeBirthChart(date.year, date.month, date.day, hourIndex, {}, settings).chart.pillars;
            const Key key = {sexagenaryIndex(pillars.year.stem, pillars.year.branch),
                             sexagenaryIndex(pillars.month.stem, pillars.month.branch),
                             sexagenaryIndex(pillars.day.stem, pillars.day.branch),
                             hourIndex == 0 ? -1 : sexagenaryIndex(pillars.hour.stem, pillars.hour.branch)};
            charted[key].push_back({date, hourIndex});
        }
    }
    // What the search's choosers offer holds every chart met: the year's months, the day's hours.
    for (const auto& [key, dates] : charted) {
        const std::array<int, 12> months = monthPillarsOfYear(sexagenaryStem(key[0]));
        EXPECT_NE(std::find(months.begin(), months.end(), key[1]), months.end()) << key[0] << ' ' << key[1];
        const std::vector<int> hours = hourPillarsOfDay(key[2], settings);
        if (key[3] >= 0) {
            EXPECT_NE(std::find(hours.begin(), hours.end(), key[3]), hours.end()) << key[2] << ' ' << key[3];
        }
    }
    for (const auto& [key, expected] : charted) {
        const PillarQuery query{key[0], key[1], key[2], key[3], firstYear, firstYear + 9};
        ASSERT_EQ(findPillarDates(query, settings).matches, expected)
            << "pillars " << key[0] << ' ' << key[1] << ' ' << key[2] << ' ' << key[3];
    }
}

struct SettingsCase {
    const char* what;
    ChartSettings settings;
};
const SettingsCase EverySetting[] = {
    {"day rule, day changes at 0:00", DayMidnight},
    {"day rule, day changes at 23:00", DayAt23},
    {"time rule, day changes at 0:00", TimeMidnight},
    {"time rule, day changes at 23:00", TimeAt23},
    {"day rule, terms on China's clock", DayChina},
    {"time rule, terms on China's clock, day changes at 23:00", TimeChinaAt23},
    {"day rule, 23:00-23:59 on the day's own 子", DayOwnRat},
    {"time rule, terms on China's clock, the day's own 子", TimeChinaOwnRat},
};

TEST(PillarSearch, AgreesWithTheChartOfEveryDayOfTheFirstDecade) {
    for (const SettingsCase& c : EverySetting) {
        SCOPED_TRACE(c.what);
        expectSearchAgreesWithEveryChart(1600, c.settings);
    }
}

TEST(PillarSearch, AgreesWithTheChartOfEveryDayOfTheLastDecade) {
    for (const SettingsCase& c : EverySetting) {
        SCOPED_TRACE(c.what);
        expectSearchAgreesWithEveryChart(2190, c.settings);
    }
}

TEST(PillarSearch, MatchesComeInOrderAndEachGivesThePillars) {
    // 戊午 days of 丙子 months in 己卯 years with a 子 hour, over the whole range: whatever is found
    // is what the chart of that date and period says, in order of date and period.
    const PillarQuery query{pillarIndex(u"己卯"), pillarIndex(u"丙子"), pillarIndex(u"戊午"), pillarIndex(u"壬子")};
    for (const SettingsCase& c : EverySetting) {
        SCOPED_TRACE(c.what);
        const PillarSearch search = findPillarDates(query, c.settings);
        EXPECT_FALSE(search.matches.empty());
        for (std::size_t i = 0; i < search.matches.size(); ++i) {
            const PillarMatch& match = search.matches[i];
            const FourPillars p =
                computeBirthChart(match.date.year, match.date.month, match.date.day, match.hourIndex, {}, c.settings)
                    .chart.pillars;
            EXPECT_EQ(ganzhiOf(p.year) + ganzhiOf(p.month) + ganzhiOf(p.day) + ganzhiOf(p.hour), "己卯丙子戊午壬子");
            if (i > 0) {
                const PillarMatch& before = search.matches[i - 1];
                EXPECT_LT(std::make_tuple(daysFromCivil(before.date), before.hourIndex),
                          std::make_tuple(daysFromCivil(match.date), match.hourIndex));
            }
        }
    }
}

// --- 日運 ---

// The natal chart of 2000-01-01 (己卯 丙子 戊午, hour unknown): a 戊 self, whose 長生 is at 寅 (火土同根),
// with the day branch 午 and the void branches 子 丑 (the 甲寅 decade).
struct DayLuckCase {
    const char* what;
    CivilDate date;
    std::u16string_view pillar;
    std::u16string_view stemGod;
    std::u16string_view stage;
    bool voidBranch;
    bool clashesDay;
    bool combinesDay;
};
const DayLuckCase DayLuckCases[] = {
    {"戊 on 戊: 比肩; 戌 is 戊's 墓", {2024, 2, 4}, u"戊戌", u"比肩", u"墓", false, false, false},
    {"壬 is the 戊 self's yang wealth: 偏財; 申 is 病", {2024, 3, 9}, u"壬申", u"偏財", u"病", false, false, false},
    {"甲 rules 戊, both yang: 偏官; 子 is 胎, void, and clashes with 午",
     {2024, 3, 1},
     u"甲子",
     u"偏官",
     u"胎",
     true,
     true,
     false},
    {"乙 rules 戊, yin on yang: 正官; 未 is 衰 and joins 午 (午未)",
     {2024, 4, 1},
     u"乙未",
     u"正官",
     u"衰",
     false,
     false,
     true},
};

TEST(DayLuck, ColumnsOfWorkedDays) {
    const PersonChart natal = computeBirthChart(2000, 1, 1, 0, {}, {}).chart;
    ASSERT_EQ(ganzhiOf(natal.pillars.day), "戊午");
    for (const DayLuckCase& c : DayLuckCases) {
        SCOPED_TRACE(c.what);
        const LuckColumns columns = dayLuck(natal, c.date);
        EXPECT_EQ(utf8(ganzhiText(columns.stem, columns.branch, true)), utf8(c.pillar));
        EXPECT_EQ(columns.stemGod, test::god(c.stemGod));
        EXPECT_EQ(utf8(StageNames[static_cast<std::size_t>(columns.stage)]), utf8(c.stage));
        EXPECT_EQ(columns.voidBranch, c.voidBranch);
        EXPECT_EQ(columns.clashes[2], c.clashesDay);
        EXPECT_EQ(columns.combines[2], c.combinesDay);
    }
}

}  // namespace
}  // namespace kazane
