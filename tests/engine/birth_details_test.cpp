// SPDX-License-Identifier: GPL-3.0-or-later
// Births with details: the default settings change nothing, the term decided at the minute,
// the day change at 23:00, summer time against the system's tz database, local solar time at
// the far ends of Japan, births abroad, and the notices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "engine/birth_chart.h"
#include "engine/calendar.h"
#include "engine/chart.h"
#include "engine/derived.h"
#include "engine/notation.h"
#include "engine/solar_time.h"
#include "test_text.h"
#include "texts/chart_notices.h"

namespace kazane {
namespace {

bool sameChart(const PersonChart& a, const PersonChart& b) {
    for (int i = 0; i < PillarCount; ++i) {
        const Pillar& x = pillarAt(a.pillars, i);
        const Pillar& y = pillarAt(b.pillars, i);
        if (x.stem != y.stem || x.branch != y.branch || x.hidden != y.hidden) return false;
    }
    return a.yearStemGod == b.yearStemGod && a.yearHiddenGod == b.yearHiddenGod && a.yearStage == b.yearStage &&
           a.monthStemGod == b.monthStemGod && a.monthHiddenGod == b.monthHiddenGod && a.monthStage == b.monthStage &&
           a.dayHiddenGod == b.dayHiddenGod && a.dayStage == b.dayStage && a.hourStemGod == b.hourStemGod &&
           a.hourHiddenGod == b.hourHiddenGod && a.hourStage == b.hourStage && a.stars == b.stars;
}

int hhmm(int hour, int minute) { return hour * 60 + minute; }

TEST(BirthChart, DefaultSettingsChangeNoChartOf1600To2199) {
    // Every day of the input range, each period in turn, without and with a clock time in it.
    const ChartSettings defaults;
    const long long first = daysFromCivil({1600, 1, 1});
    const long long last = daysFromCivil({2199, 12, 31});
    for (long long days = first; days <= last; ++days) {
        const CivilDate d = civilFromDays(days);
        const int hourIndex = static_cast<int>((days - first) % 14);
        const PersonChart expected = computeChart(d.year, d.month, d.day, hourIndex);
        const BirthChart plain = computeBirthChart(d.year, d.month, d.day, hourIndex, {}, defaults);
        ASSERT_TRUE(sameChart(plain.chart, expected)) << d.year << '-' << d.month << '-' << d.day;
        if (hourIndex == 0 || summerClockOf(d.year, d.month, d.day, -1) != SummerClock::Standard) continue;
        BirthDetails details;
        details.clockMinute = periodMinutes(hourIndex).last - static_cast<int>((days - first) % 60);
        const BirthChart timed = computeBirthChart(d.year, d.month, d.day, hourIndex, details, defaults);
        ASSERT_TRUE(sameChart(timed.chart, expected)) << d.year << '-' << d.month << '-' << d.day;
        ASSERT_EQ(timed.hourIndex, hourIndex);
    }
}

struct Case {
    const char* rule;
    int year, month, day;
    int hourIndex;  // used without a clock time
    int clockMinute;
    TermRule termRule;
    DayChange dayChange;
    std::u16string_view pillars;  // year month day hour, each stem branch hidden
    std::u16string_view notice;   // a piece of the notice line; empty: no notice
};

constexpr TermRule ByDay = TermRule::Day;
constexpr TermRule ByTime = TermRule::Time;
constexpr DayChange At0 = DayChange::Midnight;
constexpr DayChange At23 = DayChange::At23;

const Case TermAndDayCases[] = {
    {"立春 day 08:00, day rule: after", 2024, 2, 4, 5, hhmm(8, 0), ByDay, At0, u"甲辰乙 丙寅戊 戊戌戊 丙辰戊",
     u"立春（2月4日 17:28）の日の生まれです。節入り時刻で判定すると癸卯年 乙丑月"},
    {"立春 day 08:00, time rule: before", 2024, 2, 4, 5, hhmm(8, 0), ByTime, At0, u"癸卯乙 乙丑己 戊戌戊 丙辰戊",
     u"節入り日で判定すると甲辰年 丙寅月"},
    {"立春 day 18:00, day rule", 2024, 2, 4, 10, hhmm(18, 0), ByDay, At0, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛", u""},
    {"立春 day 18:00, time rule: day 0 of 寅", 2024, 2, 4, 10, hhmm(18, 0), ByTime, At0, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛",
     u""},
    {"立春's own minute counts as after", 2024, 2, 4, 0, hhmm(17, 28), ByTime, At0, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛",
     u"立春の時刻から4分以内の生まれです"},
    {"a minute before 立春", 2024, 2, 4, 0, hhmm(17, 27), ByTime, At0, u"癸卯乙 乙丑己 戊戌戊 辛酉辛", u"4分以内"},
    {"five minutes after 立春: no notice", 2024, 2, 4, 0, hhmm(17, 33), ByTime, At0, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛",
     u""},
    {"term at 23:43, 23:30, day rule", 1988, 2, 4, 13, hhmm(23, 30), ByDay, At0, u"丁卯乙 癸丑己 己丑己 丙子癸", u""},
    {"term at 23:43, 23:50, day rule", 1988, 2, 4, 13, hhmm(23, 50), ByDay, At0, u"丁卯乙 癸丑己 己丑己 丙子癸",
     u"節入り時刻で判定すると戊辰年 甲寅月"},
    {"term at 23:43, 23:30, time rule", 1988, 2, 4, 13, hhmm(23, 30), ByTime, At0, u"丁卯乙 癸丑己 己丑己 丙子癸", u""},
    {"term at 23:43, 23:50, time rule: day 0", 1988, 2, 4, 13, hhmm(23, 50), ByTime, At0,
     u"戊辰乙 甲寅戊 己丑己 丙子癸", u"節入り日で判定すると丁卯年 癸丑月"},
    {"term at 23:43, 23:50, day change at 23", 1988, 2, 4, 13, hhmm(23, 50), ByTime, At23,
     u"戊辰乙 甲寅戊 庚寅甲 丙子癸", u"節入り日で判定すると丁卯年 癸丑月"},
    {"period wholly before the term decides", 2024, 2, 4, 5, -1, ByTime, At0, u"癸卯乙 乙丑己 戊戌戊 丙辰戊",
     u"節入り日で判定すると甲辰年 丙寅月"},
    {"period holding the term: day rule, uncertain", 2024, 2, 4, 10, -1, ByTime, At0, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛",
     u"時刻によっては癸卯年 乙丑月"},
    {"unknown hour on a term's day: uncertain", 2024, 2, 4, 0, -1, ByDay, At0, u"甲辰乙 丙寅戊 戊戌戊 ",
     u"時刻によっては癸卯年 乙丑月"},
    {"late 子 period, day change at 23: next day, same hour pillar", 2000, 1, 1, 13, -1, ByDay, At23,
     u"己卯乙 丙子癸 己未己 甲子癸", u""},
    {"late 子 period, day change at 0", 2000, 1, 1, 13, -1, ByDay, At0, u"己卯乙 丙子癸 戊午丁 甲子癸", u""},
};

std::u16string pillarsOf(const PersonChart& chart) {
    std::u16string text;
    for (int i = 0; i < PillarCount; ++i) {
        if (i > 0) text += u" ";
        if (pillarAt(chart.pillars, i).stem >= 0) text += pillarText(pillarAt(chart.pillars, i), true);
    }
    return text;
}

void checkCase(const Case& c, const BirthDetails& details, SolarTime solarTime = SolarTime::None) {
    SCOPED_TRACE(c.rule);
    const BirthChart result =
        computeBirthChart(c.year, c.month, c.day, c.hourIndex, details, {c.termRule, c.dayChange, solarTime});
    EXPECT_FALSE(result.error);
    EXPECT_EQ(test::utf8(pillarsOf(result.chart)), test::utf8(c.pillars));
    if (c.notice.empty()) {
        EXPECT_EQ(test::utf8(noticeLine(result)), "");
    } else {
        EXPECT_NE(noticeLine(result).find(c.notice), std::u16string::npos) << test::utf8(noticeLine(result));
        EXPECT_EQ(noticeLine(result).substr(0, 1), NoticeMark);
    }
}

TEST(BirthChart, TermRuleAndDayChange) {
    for (const Case& c : TermAndDayCases) {
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        checkCase(c, details);
    }
}

// 23:30 on 2000-01-01, a 戊午 day (the 2nd is 己未) in the 丙子 month of 己卯. 五鼠遁: a 戊 day's 子 is
// 壬子, a 己 day's 甲子. The three treatments of 23:00-23:59: the day stays and the hour is the next
// day's 子 (甲子); the day stays and the hour is its own 子 (壬子); the day is already the 2nd, 己未,
// with its 子, 甲子, whatever the late 子 rule says. 00:30 is the day's own 子 under every rule.
TEST(BirthChart, TheThreeTreatmentsOfTheHourFrom23) {
    struct ZiCase {
        const char* what;
        int hourIndex;
        int clockMinute;
        DayChange dayChange;
        LateZi lateZi;
        std::u16string_view pillars;
        std::u16string_view hourGod;  // the hour stem against the day stem
    };
    constexpr LateZi Next = LateZi::NextDay;
    constexpr LateZi Same = LateZi::SameDay;
    const ZiCase cases[] = {
        {"day at 0:00, the next day's 子", 0, hhmm(23, 30), At0, Next, u"己卯乙 丙子癸 戊午丁 甲子癸", u"偏官"},
        {"day at 0:00, the day's own 子", 0, hhmm(23, 30), At0, Same, u"己卯乙 丙子癸 戊午丁 壬子癸", u"偏財"},
        {"day at 23:00", 0, hhmm(23, 30), At23, Next, u"己卯乙 丙子癸 己未己 甲子癸", u"正官"},
        {"day at 23:00: the late 子 rule changes nothing", 0, hhmm(23, 30), At23, Same, u"己卯乙 丙子癸 己未己 甲子癸",
         u"正官"},
        {"the late 子 period without a minute, its own 子", 13, -1, At0, Same, u"己卯乙 丙子癸 戊午丁 壬子癸", u"偏財"},
        {"00:30, the next day's rule", 0, hhmm(0, 30), At0, Next, u"己卯乙 丙子癸 戊午丁 壬子癸", u"偏財"},
        {"00:30, the own day's rule", 0, hhmm(0, 30), At0, Same, u"己卯乙 丙子癸 戊午丁 壬子癸", u"偏財"},
    };
    for (const ZiCase& c : cases) {
        SCOPED_TRACE(c.what);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        const BirthChart result =
            computeBirthChart(2000, 1, 1, c.hourIndex, details, {.dayChange = c.dayChange, .lateZi = c.lateZi});
        EXPECT_EQ(test::utf8(pillarsOf(result.chart)), test::utf8(c.pillars));
        EXPECT_EQ(test::utf8(TenGodNames[static_cast<std::size_t>(result.chart.hourStemGod)]), test::utf8(c.hourGod));
        EXPECT_EQ(result.hourIndex, c.clockMinute == hhmm(0, 30) ? 1 : 13);  // the period stays the late 子
    }
}

// 立春 2024-02-04 came at 17:28 Japan standard time, 16:28 China standard time; 2024-02-04 is 戊戌,
// whose 申 hour is 庚申 and 酉 hour 辛酉. By the minute a birth before the term is 癸卯 乙丑, after it
// 甲辰 丙寅 (day 0 of 寅: 戊). 立春 1988-02-04 came at 23:43 JST, which the day rule counts on the 5th;
// at 22:43 CST it counts on the 4th itself, so a birth at noon that day (己丑, 庚午 hour) is in the
// new year under the day rule, on China's clock only.
TEST(BirthChart, TheTermClockMovesEveryTermAnHourEarlier) {
    struct ClockCase {
        const char* what;
        int year, month, day, clockMinute;
        TermRule termRule;
        TermClock termClock;
        std::u16string_view pillars;
        std::u16string_view notices;
    };
    constexpr TermClock Jst = TermClock::Jst;
    constexpr TermClock Cst = TermClock::Cst;
    const ClockCase cases[] = {
        {"40 minutes before the CST instant, JST", 2024, 2, 4, hhmm(15, 48), ByTime, Jst,
         u"癸卯乙 乙丑己 戊戌戊 庚申庚", u"※立春（2月4日 17:28）の日の生まれです。節入り日で判定すると甲辰年 丙寅月"},
        {"40 minutes before the CST instant, CST", 2024, 2, 4, hhmm(15, 48), ByTime, Cst,
         u"癸卯乙 乙丑己 戊戌戊 庚申庚",
         u"※節入りを中国標準時で計算　立春（2月4日 16:28）の日の生まれです。節入り日で判定すると甲辰年 丙寅月"},
        {"40 minutes before the JST instant, JST", 2024, 2, 4, hhmm(16, 48), ByTime, Jst,
         u"癸卯乙 乙丑己 戊戌戊 庚申庚", u"※立春（2月4日 17:28）の日の生まれです。節入り日で判定すると甲辰年 丙寅月"},
        {"40 minutes before the JST instant is 20 after the CST one", 2024, 2, 4, hhmm(16, 48), ByTime, Cst,
         u"甲辰乙 丙寅戊 戊戌戊 庚申庚", u"※節入りを中国標準時で計算"},
        {"40 minutes after the CST instant, JST: still before", 2024, 2, 4, hhmm(17, 8), ByTime, Jst,
         u"癸卯乙 乙丑己 戊戌戊 辛酉辛", u"※立春（2月4日 17:28）の日の生まれです。節入り日で判定すると甲辰年 丙寅月"},
        {"40 minutes after the CST instant, CST", 2024, 2, 4, hhmm(17, 8), ByTime, Cst, u"甲辰乙 丙寅戊 戊戌戊 辛酉辛",
         u"※節入りを中国標準時で計算"},
        {"the day rule: the whole term's day is after the term", 2024, 2, 4, hhmm(15, 48), ByDay, Cst,
         u"甲辰乙 丙寅戊 戊戌戊 庚申庚",
         u"※節入りを中国標準時で計算　立春（2月4日 16:28）の日の生まれです。節入り時刻で判定すると癸卯年 乙丑月"},
        {"a term at 23:43 JST counts for the next day", 1988, 2, 4, hhmm(12, 0), ByDay, Jst,
         u"丁卯乙 癸丑己 己丑己 庚午丁", u""},
        {"at 22:43 CST it counts for its own day", 1988, 2, 4, hhmm(12, 0), ByDay, Cst, u"戊辰乙 甲寅戊 己丑己 庚午丁",
         u"※節入りを中国標準時で計算　立春（2月4日 22:43）の日の生まれです。節入り時刻で判定すると丁卯年 癸丑月"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        const BirthChart result =
            computeBirthChart(c.year, c.month, c.day, 0, details, {.termRule = c.termRule, .termClock = c.termClock});
        EXPECT_EQ(test::utf8(pillarsOf(result.chart)), test::utf8(c.pillars));
        EXPECT_EQ(test::utf8(noticeLine(result)), test::utf8(c.notices));
        // The birth's clock is taken as typed: the Japan standard time of the birth does not move.
        EXPECT_EQ(result.jstMinute, c.clockMinute);
    }
}

// 蔵干 本気のみ: a birth on the 10th of each month from February 2024 to January 2025 (a 甲辰 year
// throughout), days 2 to 6 after its month's 節, where the month table still gives the first stem
// (余気) and the year table of 辰 gives 乙 before 芒種's day + 19 (May 24), 癸 before 小暑's + 25
// (June 30), then 戊. Under 本気のみ every pillar shows its branch's 本気, the stem ten god following.
TEST(BirthChart, TheMainStemsOnlyOnEveryBranch) {
    // The 本気 of each branch, 子 first.
    const std::map<std::u16string_view, std::u16string_view> mainStem = {
        {u"子", u"癸"}, {u"丑", u"己"}, {u"寅", u"甲"}, {u"卯", u"乙"}, {u"辰", u"戊"}, {u"巳", u"丙"},
        {u"午", u"丁"}, {u"未", u"己"}, {u"申", u"庚"}, {u"酉", u"辛"}, {u"戌", u"戊"}, {u"亥", u"壬"}};
    struct MonthCase {
        int year, month;
        std::u16string_view monthBranch;
        std::u16string_view byDaysMonth;  // the month hidden stem by the days since the 節
        std::u16string_view byDaysYear;   // the year hidden stem by the year table
        std::u16string_view main;         // the month hidden stem under 本気のみ
    };
    const MonthCase cases[] = {
        {2024, 2, u"寅", u"戊", u"乙", u"甲"},  {2024, 3, u"卯", u"甲", u"乙", u"乙"},
        {2024, 4, u"辰", u"乙", u"乙", u"戊"},  {2024, 5, u"巳", u"戊", u"乙", u"丙"},
        {2024, 6, u"午", u"丙", u"癸", u"丁"},  {2024, 7, u"未", u"丁", u"戊", u"己"},
        {2024, 8, u"申", u"己", u"戊", u"庚"},  {2024, 9, u"酉", u"庚", u"戊", u"辛"},
        {2024, 10, u"戌", u"辛", u"戊", u"戊"}, {2024, 11, u"亥", u"戊", u"戊", u"壬"},
        {2024, 12, u"子", u"壬", u"戊", u"癸"}, {2025, 1, u"丑", u"癸", u"戊", u"己"},
    };
    const auto name = [](const auto& names, int index) {
        return std::u16string_view(names[static_cast<std::size_t>(index)]);
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.month);
        BirthDetails details;
        details.clockMinute = hhmm(12, 0);
        const BirthChart byDays = computeBirthChart(c.year, c.month, 10, 0, details, {});
        EXPECT_EQ(test::utf8(name(BranchNames, byDays.chart.pillars.month.branch)), test::utf8(c.monthBranch));
        EXPECT_EQ(test::utf8(name(StemNames, byDays.chart.pillars.month.hidden)), test::utf8(c.byDaysMonth));
        EXPECT_EQ(test::utf8(name(StemNames, byDays.chart.pillars.year.hidden)), test::utf8(c.byDaysYear));

        ChartTrace trace;
        const BirthChart main =
            computeBirthChart(c.year, c.month, 10, 0, details, {.hiddenStems = HiddenStems::Main}, &trace);
        EXPECT_EQ(test::utf8(name(StemNames, main.chart.pillars.month.hidden)), test::utf8(c.main));
        EXPECT_EQ(test::utf8(mainStem.at(c.monthBranch)), test::utf8(c.main));
        for (int at = 0; at < PillarCount; ++at) {
            const Pillar& pillar = pillarAt(main.chart.pillars, at);
            EXPECT_EQ(test::utf8(name(StemNames, pillar.hidden)),
                      test::utf8(mainStem.at(name(BranchNames, pillar.branch))))
                << at;
            // The stems and branches themselves do not move.
            EXPECT_EQ(pillar.stem, pillarAt(byDays.chart.pillars, at).stem) << at;
            EXPECT_EQ(pillar.branch, pillarAt(byDays.chart.pillars, at).branch) << at;
        }
        EXPECT_EQ(main.chart.monthHiddenGod, tenGod(main.chart.pillars.month.hidden, main.chart.pillars.day.stem));
        EXPECT_EQ(main.chart.yearHiddenGod, tenGod(main.chart.pillars.year.hidden, main.chart.pillars.day.stem));
        EXPECT_TRUE(trace.date.mainStemsOnly);
    }
}

TEST(BirthChart, SummerTimeSpansAgreeWithTheSystemTzDatabase) {
    // Every UTC half hour of 1947-1952 through localtime() under Asia/Tokyo: which clock times
    // occur, on which clock, and the standard time each stands for.
    ASSERT_EQ(setenv("TZ", "Asia/Tokyo", 1), 0);
    tzset();
    std::map<long long, int> clocks;  // clock minute → 1 standard, 2 summer, 3 both
    const long long first = daysFromCivil({1947, 1, 1}) * 1440 - 540;
    const long long last = daysFromCivil({1953, 1, 1}) * 1440 - 540;
    for (long long utc = first; utc < last; utc += 30) {
        const std::time_t t = static_cast<std::time_t>(utc * 60);
        std::tm local{};
        ASSERT_NE(localtime_r(&t, &local), nullptr);
        const long long clock =
            toMinutes({{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour * 60 + local.tm_min});
        ASSERT_EQ(clock - utc, local.tm_isdst > 0 ? 600 : 540);  // a summer clock is standard time + 1 h
        clocks[clock] |= local.tm_isdst > 0 ? 2 : 1;
    }
    int summer = 0, skipped = 0, repeated = 0;
    for (long long clock = first + 540 + 1440; clock < last + 540 - 1440; clock += 30) {
        const CivilMoment c = fromMinutes(clock);
        const auto found = clocks.find(clock);
        const int seen = found == clocks.end() ? 0 : found->second;
        const SummerClock ours = summerClockOf(c.date.year, c.date.month, c.date.day, c.minuteOfDay);
        const int expected = ours == SummerClock::Standard   ? 1
                             : ours == SummerClock::Summer   ? 2
                             : ours == SummerClock::Repeated ? 3
                                                             : 0;
        ASSERT_EQ(seen, expected) << c.date.year << '-' << c.date.month << '-' << c.date.day << ' ' << c.minuteOfDay;
        summer += ours == SummerClock::Summer;
        skipped += ours == SummerClock::Skipped;
        repeated += ours == SummerClock::Repeated;
    }
    EXPECT_GT(summer, 4 * 100 * 48);
    EXPECT_EQ(skipped, 4 * 2);
    EXPECT_EQ(repeated, 4 * 2);
    unsetenv("TZ");
    tzset();
}

TEST(BirthChart, SummerTime1949) {
    // Each clock time is the chart of the standard time it stands for.
    struct DstCase {
        const char* rule;
        int month, day, clockMinute, pass;
        int standardMonth, standardDay, standardHourIndex;
        std::u16string_view notice;
    };
    // The notice line says which standard time counted whenever the clock was moved.
    const DstCase cases[] = {
        {"the last standard minute before the span", 4, 2, hhmm(23, 59), 0, 4, 2, 13, u""},
        {"the first summer minute is 0:00 standard", 4, 3, hhmm(1, 0), 0, 4, 3, 1, u"※夏時刻のため標準時 00:00 で計算"},
        {"summer evening: one hour back", 4, 3, hhmm(23, 30), 0, 4, 3, 12, u"※夏時刻のため標準時 22:30 で計算"},
        {"the last summer evening: 23:30 is 22:30, the 亥 period", 9, 10, hhmm(23, 30), 0, 9, 10, 12,
         u"※夏時刻のため標準時 22:30 で計算"},
        {"the repeated hour, first pass: the day before", 9, 11, hhmm(0, 30), 1, 9, 10, 13,
         u"※夏時刻のため標準時 23:30 で計算　時刻の補正で日付が変わりました（1949-09-10 23:30）"},
        {"the repeated hour, second pass", 9, 11, hhmm(0, 30), 2, 9, 11, 1, u""},
        {"the repeated hour not chosen: first pass, with a notice", 9, 11, hhmm(0, 30), 0, 9, 10, 13,
         u"※00:30は夏時刻の終わりで2回あった時刻です。1回目（夏時刻）とみなしました　夏時刻のため標準時 23:30 "
         u"で計算　時刻の補正で日付が変わりました（1949-09-10 23:30）"},
        {"after the span", 9, 11, hhmm(1, 0), 0, 9, 11, 2, u""},
    };
    for (const DstCase& c : cases) {
        SCOPED_TRACE(c.rule);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        details.repeatedHourPass = c.pass;
        const BirthChart result = computeBirthChart(1949, c.month, c.day, 0, details, {});
        EXPECT_TRUE(sameChart(result.chart, computeChart(1949, c.standardMonth, c.standardDay, c.standardHourIndex)));
        EXPECT_EQ(test::utf8(noticeLine(result)), test::utf8(std::u16string(c.notice)));
    }

    BirthDetails skipped;
    skipped.clockMinute = hhmm(0, 30);
    EXPECT_EQ(computeBirthChart(1949, 4, 3, 1, skipped, {}).error, BirthProblem::SkippedHour);
    // A period without a minute is never shifted; it only gets the notice.
    const BirthChart period = computeBirthChart(1949, 7, 1, 7, {}, {});
    EXPECT_TRUE(sameChart(period.chart, computeChart(1949, 7, 1, 7)));
    EXPECT_NE(noticeLine(period).find(u"夏時刻の時計のまま"), std::u16string::npos);
}

TEST(BirthChart, LocalSolarTimeAtSapporoAndNaha) {
    struct SolarCase {
        const char* rule;
        const char16_t* place;
        int month, day, clockMinute;
        SolarTime solarTime;
        int hourIndex;  // after the correction
        int dayShift;   // the day pillar's date against the entered one
        bool dateNotice;
    };
    const SolarCase cases[] = {
        {"札幌 +25.4 min crosses midnight", u"北海道", 6, 15, hhmm(23, 40), SolarTime::Mean, 1, 1, true},
        {"札幌 +25.4 min crosses into the 巳 period", u"北海道", 6, 15, hhmm(10, 40), SolarTime::Mean, 7, 0, false},
        {"那覇 −29.3 min goes back over midnight", u"沖縄", 6, 15, hhmm(0, 20), SolarTime::Mean, 13, -1, true},
        {"那覇 −29.3 min goes back into the 午 period", u"沖縄県", 6, 15, hhmm(13, 10), SolarTime::Mean, 7, 0, false},
        {"那覇 true solar time in November: +16 min brings it back", u"沖縄県", 11, 3, hhmm(0, 20), SolarTime::True, 1,
         0, false},
        {"那覇 true solar time in February: −14 min more", u"沖縄県", 2, 11, hhmm(0, 40), SolarTime::True, 13, -1,
         true},
    };
    for (const SolarCase& c : cases) {
        SCOPED_TRACE(c.rule);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        details.prefecture = findPrefecture(c.place);
        ASSERT_GE(details.prefecture, 0);
        const BirthChart result =
            computeBirthChart(1990, c.month, c.day, 0, details, {TermRule::Day, DayChange::Midnight, c.solarTime});
        EXPECT_EQ(result.hourIndex, c.hourIndex);
        FourPillars expectedDay;
        const CivilDate d = civilFromDays(daysFromCivil({1990, c.month, c.day}) + c.dayShift);
        computeDatePillars(d.year, d.month, d.day, expectedDay);
        EXPECT_EQ(result.chart.pillars.day.stem, expectedDay.day.stem);
        EXPECT_EQ(result.chart.pillars.day.branch, expectedDay.day.branch);
        EXPECT_EQ(noticeLine(result).find(u"日付が変わりました") != std::u16string::npos, c.dateNotice)
            << test::utf8(noticeLine(result));
        // The year and month keep the instant in Japan standard time.
        FourPillars entered;
        computeDatePillars(1990, c.month, c.day, entered);
        EXPECT_EQ(result.chart.pillars.month.branch, entered.month.branch);
    }

    BirthDetails noPlace;
    noPlace.clockMinute = hhmm(12, 0);
    const ChartSettings mean{TermRule::Day, DayChange::Midnight, SolarTime::Mean};
    EXPECT_NE(noticeLine(computeBirthChart(1990, 6, 15, 7, noPlace, mean)).find(u"出生地がない"), std::u16string::npos);
    BirthDetails noMinute;
    noMinute.prefecture = 0;
    EXPECT_NE(noticeLine(computeBirthChart(1990, 6, 15, 7, noMinute, mean)).find(u"時刻（分）がない"),
              std::u16string::npos);
}

TEST(BirthChart, ASolarTimeSettingSaysWhichTimeCountedOrWhyNone) {
    // Mean solar time shifts the clock by (longitude − 135°) × 4 minutes, cut down to the whole
    // minute: 札幌 141.35° is +25.4 min, 那覇 127.68° is −29.28 min. In early November the equation
    // of time is at its yearly high, about +16.4 min, so 那覇's true solar time is −12.9 min.
    struct NoticeCase {
        const char* rule;
        int year, month, day, hourIndex, clockMinute;
        std::optional<int> longitude;
        SolarTime solarTime;
        std::u16string_view notice;
    };
    const NoticeCase cases[] = {
        {"札幌, mean: 10:40 + 25 min", 1990, 6, 15, 0, hhmm(10, 40), 14135, SolarTime::Mean,
         u"※地方平均時 11:05 で計算"},
        {"那覇, true: 00:20 − 13 min", 1990, 11, 3, 0, hhmm(0, 20), 12768, SolarTime::True, u"※真太陽時 00:07 で計算"},
        {"135° exactly under mean time moves nothing", 1990, 6, 15, 0, hhmm(10, 40), 13500, SolarTime::Mean, u""},
        {"summer time first, then 札幌's mean time", 1949, 7, 1, 0, hhmm(10, 40), 14135, SolarTime::Mean,
         u"※夏時刻のため標準時 09:40 で計算　地方平均時 10:05 で計算"},
        {"no birthplace, mean time asked", 1990, 6, 15, 0, hhmm(12, 0), std::nullopt, SolarTime::Mean,
         u"※出生地がないため地方平均時の補正はしていません"},
        {"no minute, true solar time asked", 1990, 6, 15, 7, -1, 14135, SolarTime::True,
         u"※時刻（分）がないため真太陽時の補正はしていません"},
        {"no setting, no notice", 1990, 6, 15, 0, hhmm(10, 40), 14135, SolarTime::None, u""},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.rule);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        details.longitudeHundredths = c.longitude;
        const BirthChart result = computeBirthChart(c.year, c.month, c.day, c.hourIndex, details,
                                                    {TermRule::Day, DayChange::Midnight, c.solarTime});
        EXPECT_EQ(test::utf8(noticeLine(result)), test::utf8(std::u16string(c.notice)));
    }
}

TEST(BirthChart, BirthsAbroadDecideTheTermInJapanStandardTime) {
    // New York, UTC−05:00: 03:00 on 2024-02-04 is 17:00 JST, before 立春 at 17:28; 20:00 on the
    // 3rd is 10:00 JST on the 4th, 立春's day. The day and hour pillars keep the local clock.
    BirthDetails details;
    details.utcOffsetMinutes = -300;
    details.longitudeHundredths = -7401;
    const ChartSettings byTime{TermRule::Time, DayChange::Midnight, SolarTime::None};
    details.clockMinute = hhmm(3, 0);
    const BirthChart early = computeBirthChart(2024, 2, 4, 0, details, byTime);
    const PersonChart localEarly = computeChart(2024, 2, 4, 3);
    EXPECT_EQ(test::utf8(pillarsOf(early.chart)), "癸卯乙 乙丑己 " + test::utf8(pillarsOf(localEarly).substr(8)));
    details.clockMinute = hhmm(20, 0);
    const BirthChart evening = computeBirthChart(2024, 2, 3, 0, details, {});
    const PersonChart localEvening = computeChart(2024, 2, 3, 11);
    EXPECT_EQ(test::utf8(pillarsOf(evening.chart)), "甲辰乙 丙寅戊 " + test::utf8(pillarsOf(localEvening).substr(8)));
    // Local mean time at New York: −74.01° against −75° is +4 minutes.
    details.clockMinute = hhmm(2, 58);
    const BirthChart solar =
        computeBirthChart(2024, 2, 4, 0, details, {TermRule::Day, DayChange::Midnight, SolarTime::Mean});
    EXPECT_EQ(solar.hourIndex, 3);
}

TEST(Prefectures, NamesLongitudesAndShortNames) {
    EXPECT_EQ(findPrefecture(u"北海道"), 0);
    EXPECT_EQ(findPrefecture(u"東京"), findPrefecture(u"東京都"));
    EXPECT_EQ(findPrefecture(u"大阪"), 26);
    EXPECT_EQ(findPrefecture(u"沖縄県"), 46);
    EXPECT_EQ(findPrefecture(u"北海"), -1);
    EXPECT_EQ(findPrefecture(u""), -1);
    for (const Prefecture& p : Prefectures) {
        // Japan's prefectural offices lie between 127.6° and 141.4° east.
        EXPECT_GE(p.longitudeHundredths, 12760) << test::utf8(p.name);
        EXPECT_LE(p.longitudeHundredths, 14140) << test::utf8(p.name);
    }
    // The published degrees, minutes and seconds of some offices, rounded to 0.01° a half up
    // (岡山's 133°56′06″ is 133.935° exactly).
    struct Office {
        std::u16string_view prefecture;
        int degrees, minutes, seconds;
    };
    const Office offices[] = {
        {u"北海道", 141, 20, 49}, {u"東京都", 139, 41, 30}, {u"神奈川県", 139, 38, 33}, {u"大阪府", 135, 31, 12},
        {u"岡山県", 133, 56, 6},  {u"大分県", 131, 36, 45}, {u"沖縄県", 127, 40, 52},
    };
    for (const Office& o : offices) {
        const int index = findPrefecture(o.prefecture);
        ASSERT_GE(index, 0);
        const int arcSeconds = (o.degrees * 60 + o.minutes) * 60 + o.seconds;
        EXPECT_EQ(Prefectures[static_cast<std::size_t>(index)].longitudeHundredths, (arcSeconds * 100 + 1800) / 3600)
            << test::utf8(o.prefecture);
    }
}

TEST(SolarTime, DeltaTAtTheEndsOfTheRange) {
    EXPECT_NEAR(deltaTSeconds(1600, 1), 120, 1);
    EXPECT_NEAR(deltaTSeconds(2000, 1), 63.8, 0.5);
    EXPECT_GT(deltaTSeconds(2199, 12), 180);
    EXPECT_LT(deltaTSeconds(2199, 12), 450);
}

}  // namespace
}  // namespace kazane
