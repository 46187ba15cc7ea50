// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of a chart's cells: births worked by hand with the lines their explanations
// must hold, and births moved across each rule's boundary, whose value and explanation change
// together.
//
// The term instants are the table's (Swiss Ephemeris, checked against the reference list):
//   立春 1990-02-04 11:14, 小寒 1990-01-05 23:34 (a term at 23:00 or later), 大雪 1989-12-07 12:21.
// 1990-02-04 is 庚子: 1970-01-01 was 辛巳 (18th of the cycle) and 7339 days lie between
// (20 × 365 + 5 leap days + 31 + 3): (17 + 7339) mod 60 = 36, 庚子, the 37th; so the 甲子 day
// before it is 36 days earlier, 1989-12-30.
#include <gtest/gtest.h>

#include <string>

#include "../engine/test_text.h"
#include "engine/calendar.h"
#include "engine/hidden_stem_table.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"
#include "texts/explanation.h"

namespace kazane {
namespace {

using test::utf8;

std::u16string cellText(const ExplainedChart& explained, std::u16string_view heading) {
    const CellExplanation* cell = explained.explanation.find(heading);
    if (!cell) return {};
    std::u16string text;
    for (const std::u16string& line : cell->lines) text += line + u"\n";
    return text;
}

// A text's part between `before` and the end of its line.
std::u16string after(const std::u16string& text, std::u16string_view before) {
    const std::size_t at = text.find(before);
    if (at == std::u16string::npos) return {};
    const std::size_t from = at + before.size();
    return text.substr(from, text.find(u'\n', from) - from);
}

struct Expect {
    std::u16string_view heading;  // empty: the paragraph must be absent
    std::u16string_view line;     // a text the paragraph holds
};

struct Case {
    const char* what;
    int year, month, day, hourIndex;
    int clockMinute;  // −1: none
    int prefecture;   // −1: none
    ChartSettings settings;
    std::array<Expect, 6> expects;
};

constexpr ChartSettings Default{};
constexpr ChartSettings ByTime{TermRule::Time, DayChange::Midnight, SolarTime::None};
constexpr ChartSettings At23{TermRule::Day, DayChange::At23, SolarTime::None};
constexpr ChartSettings TrueSolar{TermRule::Day, DayChange::Midnight, SolarTime::True};
constexpr ChartSettings OwnRat{.lateZi = LateZi::SameDay};
constexpr ChartSettings ByTimeInChina{.termRule = TermRule::Time, .termClock = TermClock::Cst};
constexpr ChartSettings MainStems{.hiddenStems = HiddenStems::Main};

// Each expectation worked by hand from the instants above and the rules: 五虎遁 (甲己 丙寅, 乙庚
// 戊寅 …), 五鼠遁 (甲己 甲子, 乙庚 丙子, 丙辛 戊子 …), the month table of the hidden stems.
const Case cases[] = {
    {"立春の日、節入り時刻の前、節入り日で判定: 立春の後",
     1990,
     2,
     4,
     0,
     10 * 60,
     -1,
     Default,
     {{{u"年柱", u"立春 1990-02-04 11:14（日本標準時）"},
       {u"年柱", u"立春以後（節入り日で判定。節入りの日は時刻によらず一日中を節入り後とみなす）"},
       {u"年柱", u"1990年の干支 庚午（60干支の7番目）"},
       {u"月柱", u"五虎遁: 年干 庚 の年は寅月が 戊 → 月干 戊"},
       {u"月柱の蔵干", u"1990-02-04 を0日として 0日"},
       {u"日柱", u"日付 1990-02-04 は 甲子の日 1989-12-30 から 36日後 → 日柱 庚子（60干支の37番目）"}}}},
    {"立春の日、節入り時刻の前、節入り時刻で判定: 前年",
     1990,
     2,
     4,
     0,
     10 * 60,
     -1,
     ByTime,
     {{{u"年柱", u"立春より前（節入り時刻で判定）"},
       {u"年柱", u"1989年の干支 己巳"},
       {u"月柱", u"月を開いた節: 小寒 1990-01-05 23:34 → 月支 丑"},
       {u"月柱", u"寅月が 丙、丑月はその11か月後 → 月干 丁"},
       {u"月柱の蔵干", u"節入り前のため本気: 月支 丑 の本気 → 己"},
       {u"年柱の蔵干", u"立春前の生まれのため前年の年支 巳 の本気 → 丙"}}}},
    {"立春の日、節入り時刻の後、どちらの規則でも立春の後",
     1990,
     2,
     4,
     0,
     12 * 60,
     -1,
     ByTime,
     {{{u"年柱", u"立春以後（節入り時刻で判定）"},
       {u"月柱", u"→ 月支 寅"},
       {u"月柱の蔵干", u"月支 寅 の表: 戊 0〜7日、丙 8〜14日、甲 15日〜 → 戊"},
       {u"時柱", u"時刻 12:00 は 11:00～12:59 の午の刻"},
       {u"時柱", u"五鼠遁: 日干 庚 の日は子の刻が 丙、午の刻はその6刻後 → 時干 壬"},
       {u"設定", u""}}}},
    {"23時以後の節: 節入り日で判定では翌日の節",
     1990,
     1,
     5,
     0,
     23 * 60 + 50,
     -1,
     Default,
     {{{u"月柱",
        u"生まれ月の節 小寒 1990-01-05 23:34 より前（節入り日で判定。23時以後の節入りは翌日を節入りの日とみなす）"},
       {u"月柱", u"月を開いた節: 大雪 1989-12-07 12:21 → 月支 子"},
       {u"月柱", u"子月はその10か月後 → 月干 丙"},
       {u"月柱の蔵干", u"節入り前のため本気: 月支 子 の本気 → 癸"},
       {u"年柱", u"立春より前（立春は毎年2月にあり、1月の生まれはその年の立春より前）"},
       {u"設定", u""}}}},
    {"23時以後の節: 節入り時刻で判定では節の後、翌日を0日として",
     1990,
     1,
     5,
     0,
     23 * 60 + 50,
     -1,
     ByTime,
     {{{u"月柱", u"節 小寒 1990-01-05 23:34 以後（節入り時刻で判定）"},
       {u"月柱", u"丑月はその11か月後 → 月干 丁"},
       {u"月柱の蔵干", u"（23時以後の節のため翌日） 1990-01-06 を0日として 0日"},
       {u"月柱の蔵干", u"癸 0〜9日、辛 10〜12日、己 13日〜 → 癸"},
       {u"設定", u"月と年の変わり目: 節入り時刻で判定 → "},
       {u"設定", u"月柱、"}}}},
    {"日の変わり目 23時: 翌日の日柱と子の刻",
     // 1990-03-16 is 40 days after 庚子: 36 + 40 = 76 → 16, 庚辰 (17th); 庚 day: 子 stem 丙.
     1990,
     3,
     15,
     0,
     23 * 60 + 30,
     -1,
     At23,
     {{{u"日柱", u"日の変わり目 23時: 23時以後のため翌日 1990-03-16"},
       {u"日柱", u"日柱 庚辰（60干支の17番目）"},
       {u"時柱", u"五鼠遁: 日干 庚 の日は子の刻が 丙 → 時干 丙"},
       {u"設定", u"日の変わり目: 23時 → "},
       {u"設定", u"日柱"},
       {u"時柱", u"時刻 23:30 は 23:00～23:59 の子の刻"}}}},
    {"日の変わり目 0時の23時台: 日は変えず翌日の子の刻の干",
     // 1990-03-15 is 己卯 (36 + 39 = 75 → 15); 己 day: 子 stem 甲, the next day's 丙.
     1990,
     3,
     15,
     0,
     23 * 60 + 30,
     -1,
     Default,
     {{{u"日柱", u"日柱 己卯（60干支の16番目）"},
       {u"時柱", u"23時台（夜子時）: 日は変えず、翌日の子の刻の干をとる"},
       {u"時柱", u"日干 己 の日は子の刻が 甲、翌日の子の刻は 丙 → 時干 丙"},
       {u"日柱の通変星", u"日干は命式の本人"},
       {u"設定", u""},
       {u"空亡", u"日柱 己卯 は 甲戌 の旬（甲戌〜癸未）"}}}},
    {"日の変わり目 0時の23時台、当日の子の刻: 日は変えず当日の子の刻の干",
     // 1990-03-15 is 己卯; a 己 day's 子 is 甲子, the next day's 丙子.
     1990,
     3,
     15,
     13,
     23 * 60 + 30,
     -1,
     OwnRat,
     {{{u"日柱", u"日柱 己卯（60干支の16番目）"},
       {u"時柱", u"23時台（夜子時）: 日は変えず、当日の子の刻の干をとる（23時台の時柱 当日の子の刻）"},
       {u"時柱", u"五鼠遁: 日干 己 の日は子の刻が 甲 → 時干 甲"},
       {u"時柱", u"時柱 甲子（60干支の1番目）"},
       {u"設定", u"23時台の時柱: 当日の子の刻 → 時柱"},
       {u"時柱", u"時刻 23:30 は 23:00～23:59 の子の刻"}}}},
    {"節入りの時刻 中国標準時: 立春 10:14 の後、日本標準時 11:14 の前",
     1990,
     2,
     4,
     0,
     10 * 60 + 30,
     -1,
     ByTimeInChina,
     {{{u"年柱", u"立春 1990-02-04 10:14（中国標準時。日本標準時 1990-02-04 11:14）\n"},
       {u"年柱",
        u"節入りの時刻 中国標準時: 節入りを日本標準時より60分早い時刻とし、生まれの時刻（日本標準時）とそのまま比べる"},
       {u"年柱", u"生まれ 1990-02-04 10:30（日本標準時）は立春以後（節入り時刻で判定）"},
       {u"年柱", u"→ 1990年の干支 庚午"},
       {u"月柱の蔵干",
        u"節 立春 1990-02-04 10:14（中国標準時。日本標準時 1990-02-04 11:14）の日 1990-02-04 を0日として 0日"},
       {u"設定", u"節入りの時刻: 中国標準時 → 年柱、"}}}},
    {"蔵干 本気のみ: 年と月の蔵干も支の本気",
     // 1990-06-13: 7 days after 芒種 (06-06): the month table of 午 gives 丙, the 午 year's table
     // 己 (after the 芒種 day, before the 立秋 day + 19); the 本気 of 午 is 丁.
     1990,
     6,
     13,
     0,
     -1,
     -1,
     MainStems,
     {{{u"年柱の蔵干", u"蔵干 本気のみ: 年支 午 の本気 → 丁"},
       {u"月柱の蔵干", u"蔵干 本気のみ: 月支 午 の本気 → 丁"},
       {u"月柱", u"月柱 壬午"},
       {u"設定", u"蔵干: 本気のみ → 年柱、年柱の通変星、月柱、月柱の通変星"},
       {u"年柱の通変星", u"蔵干: 日干 "},
       {u"年柱", u"1990年の干支 庚午"}}}},
    {"夏時刻 1949: 11:30 は標準時 10:30 の巳の刻",
     1949,
     6,
     1,
     0,
     11 * 60 + 30,
     -1,
     Default,
     {{{u"日柱", u"入力 1949-06-01 11:30"},
       {u"日柱", u"夏時刻 −60分 → 標準時 10:30"},
       {u"時柱", u"時刻 11:30 → 10:30（夏時刻のため標準時）は 9:00～10:59 の巳の刻"},
       {u"年柱", u"1949年の干支 己丑"},
       {u"設定", u""},
       {u"時柱の蔵干", u"時支 巳 の本気 → 丙"}}}},
    {"真太陽時、札幌: 経度 141.35° で +25分24秒、日付が変わる",
     // (141.35 − 135) × 4 min = 25.4 min = 25 min 24 s; the equation of time in mid-June is
     // under a minute, so 23:50 moves past midnight to 1990-06-14.
     1990,
     6,
     13,
     0,
     23 * 60 + 50,
     0,
     TrueSolar,
     {{{u"日柱", u"真太陽時: 経度 141.35° と標準時の子午線 135° の差 +25分24秒、均時差 "},
       {u"日柱", u"時刻の補正で日付が変わる → 1990-06-14 00:1"},
       {u"日柱", u"日付 1990-06-14 は"},
       {u"設定", u"時刻の補正: 真太陽時 → "},
       {u"設定", u"日柱"},
       {u"時柱", u"の子の刻"}}}},
    {"時刻不明: 時柱の段落はない",
     1990,
     6,
     13,
     0,
     -1,
     -1,
     Default,
     {{{u"日柱", u"入力 1990-06-13（時刻（分）なし）"},
       {u"時柱", u""},
       {u"時柱の蔵干", u""},
       {u"時柱の特殊星", u""},
       {u"年柱", u"1990年の干支 庚午"},
       {u"空亡", u"→ 空亡 "}}}},
    {"12月から1月、立春前: 前年の年柱、丑月",
     // 1990-01-20: 15 days after the 小寒 day (01-05 is day 0): 丑's table gives 己 from day 13.
     1990,
     1,
     20,
     0,
     -1,
     -1,
     Default,
     {{{u"年柱", u"1989年の干支 己巳（60干支の6番目）"},
       {u"年柱の蔵干", u"立春前の生まれのため前年の年支 巳 の本気 → 丙"},
       {u"月柱", u"月を開いた節: 小寒 1990-01-05 23:34 → 月支 丑"},
       {u"月柱の蔵干", u"1990-01-06 を0日として 14日"},
       {u"月柱の蔵干", u"→ 己"},
       {u"月柱", u"月柱 丁丑（60干支の14番目）"}}}},
    {"時刻不明で節の日、節入り時刻で判定: 時刻不明のため節入り日で判定",
     1990,
     2,
     4,
     0,
     -1,
     -1,
     ByTime,
     {{{u"年柱", u"立春以後（時刻不明のため節入り日で判定。節入りの日は時刻によらず一日中を節入り後とみなす）"},
       {u"月柱", u"→ 月支 寅"},
       {u"年柱", u"1990年の干支 庚午"},
       {u"時柱", u""},
       {u"設定", u""},
       {u"月柱の蔵干", u"を0日として 0日"}}}},
};

TEST(Explanation, HandWorkedBirths) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        details.prefecture = c.prefecture;
        const ExplainedChart explained =
            explainChart(c.year, c.month, c.day, c.hourIndex, details, c.settings, /*classical=*/true);
        ASSERT_FALSE(explained.chart.error);
        for (const Expect& expect : c.expects) {
            const std::u16string text = cellText(explained, expect.heading);
            if (expect.line.empty()) {
                EXPECT_TRUE(text.empty()) << utf8(expect.heading) << " should be absent:\n" << utf8(text);
            } else {
                EXPECT_NE(text.find(expect.line), std::u16string::npos)
                    << utf8(expect.heading) << " lacks " << utf8(expect.line) << ":\n"
                    << utf8(text);
            }
        }
    }
}

// The words a practitioner reads: each line worked by hand, in the notation the case names.
//   1990-06-13: after 立春 by its month; 1990 is a 午 year, whose year table changes at the 芒種
//   day itself (no "+0日") and 19 days after the 立秋 day.
//   1949-06-01 10:00 in summer time is 09:00 standard time, the 巳 period.
//   2000-01-01 11:30 (己卯 丙子 戊午): the year branch 卯 is of spring (寅卯辰), whose seasonal 咸池
//   is 午, the day branch.
//   1990-02-04 is 庚子, 36 days after the 甲子 day 1989-12-30; by default 庚 is 金 and 甲 木.
TEST(Explanation, WordingAsAPractitionerReadsIt) {
    struct Wording {
        const char* what;
        int year, month, day, hourIndex, clockMinute;
        bool classical;
        std::u16string_view heading;
        std::u16string_view holds;
        std::u16string_view lacks;  // empty: nothing to lack
    };
    const Wording wordings[] = {
        {"the 芒種 day itself, without +0日", 1990, 6, 13, 0, -1, true, u"年柱の蔵干",
         u"年支 午 の年の表: 芒種の日（1990-06-06）より前 丙、立秋の日+", u"+0日"},
        {"a birth from March on is after 立春 by its month", 1990, 6, 13, 0, -1, true, u"年柱",
         u"は立春以後（立春は毎年2月にあり、3月以後の生まれはその年の立春以後）", u""},
        {"the summer-time shift named in the hour's paragraph", 1949, 6, 1, 0, 10 * 60, true, u"時柱",
         u"時刻 10:00 → 09:00（夏時刻のため標準時）は 9:00～10:59 の巳の刻", u""},
        {"the seasonal 咸池 explained", 2000, 1, 1, 7, 11 * 60 + 30, true, u"日柱の特殊星",
         u"咸池: 年支 卯 は春（寅卯辰）の支。季節の咸池（年支の季節で決まり、日柱にだけ付く）は 午、日支が 午", u""},
        {"the day counted from a 甲子 day, in the default notation", 1990, 2, 4, 0, -1, false, u"日柱",
         u"日付 1990-02-04 は 木子の日 1989-12-30 から 36日後 → 日柱 金子（60干支の37番目）", u"1970-01-01"},
    };
    for (const Wording& c : wordings) {
        SCOPED_TRACE(c.what);
        BirthDetails details;
        details.clockMinute = c.clockMinute;
        const ExplainedChart explained =
            explainChart(c.year, c.month, c.day, c.hourIndex, details, Default, c.classical);
        const std::u16string text = cellText(explained, c.heading);
        EXPECT_NE(text.find(c.holds), std::u16string::npos) << utf8(text);
        if (!c.lacks.empty()) {
            EXPECT_EQ(text.find(c.lacks), std::u16string::npos) << utf8(text);
        }
    }
}

// Over six centuries the day pillar is counted from the 甲子 day on or before the date: that day
// is a 甲子 day, and the count is the days between, from 0 to 59. And a value is always parted by
// a space from より前 or 以後 after it.
TEST(Explanation, TheDayCountAndTheSpacingHoldEverywhere) {
    for (CivilDate date{1600, 2, 1}; date.year < 2200; date = addDays(date, 997)) {
        SCOPED_TRACE(utf8(dateText(date)));
        BirthDetails details;
        details.clockMinute = 12 * 60;
        const ExplainedChart e = explainChart(date.year, date.month, date.day, 0, details, Default, true);
        ASSERT_FALSE(e.chart.error);
        const std::u16string line = after(cellText(e, u"日柱"), u"日付 ");
        const std::size_t from = line.find(u"甲子の日 ");
        ASSERT_NE(from, std::u16string::npos) << utf8(line);
        const std::u16string fromDate = line.substr(from + 5, 10);
        const CivilDate start{std::stoi(utf8(fromDate.substr(0, 4))), std::stoi(utf8(fromDate.substr(5, 2))),
                              std::stoi(utf8(fromDate.substr(8, 2)))};
        FourPillars pillars;
        computeDatePillars(start.year, start.month, start.day, pillars);
        EXPECT_EQ(pillars.day.stem, 0);
        EXPECT_EQ(pillars.day.branch, 0);
        const long long days = daysFromCivil(date) - daysFromCivil(start);
        EXPECT_GE(days, 0);
        EXPECT_LT(days, 60);
        EXPECT_NE(line.find(u" から " + decimalText(days) + u"日後 → "), std::u16string::npos) << utf8(line);

        const std::u16string text = explanationText(e.explanation);
        for (const std::u16string_view word : {std::u16string_view(u"より前"), std::u16string_view(u"以後")})
            for (std::size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + 1))
                EXPECT_FALSE(at > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9')
                    << utf8(text.substr(at < 12 ? 0 : at - 12, 20));
    }
}

// The ten-god, twelve-stage and star lines, worked by hand for 1990-02-04 10:00 (庚午 戊寅 庚子
// 辛巳, year hidden 丙): 庚 (金・陽) against 辛 (金・陰) is 劫財; 庚's 長生 is 巳, counted forward:
// 子 is 死; 日支 子's 劫殺 is 巳, which the hour branch holds.
TEST(Explanation, GodsStagesStarsAndVoid) {
    BirthDetails details;
    details.clockMinute = 10 * 60;
    const ExplainedChart explained = explainChart(1990, 2, 4, 0, details, Default, true);
    const Case lines = {
        "",
        0,
        0,
        0,
        0,
        0,
        0,
        Default,
        {{{u"時柱の通変星", u"時干: 日干 庚（金・陽）に対して 辛（金・陰）: 同じ五行で陰陽が異なる → 劫財"},
          {u"年柱の通変星", u"蔵干: 日干 庚（金・陽）に対して 丙（火・陽）: 日干を剋す五行で陰陽が同じ → 偏官"},
          {u"日柱の十二運", u"日干 庚（金・陽）の長生は 巳、陽干は支を順に数える → 日支 子 は 死"},
          {u"時柱の特殊星", u"劫殺: 日支 子 の劫殺は 巳、時支が 巳"},
          {u"時柱の特殊星", u"暗禄: 日干 庚 の暗禄は 巳、時支が 巳"},
          {u"空亡", u"甲午 の旬（甲午〜癸卯）: 十干に組まれない2支 → 空亡 辰・巳"}}}};
    for (const Expect& expect : lines.expects) {
        const std::u16string text = cellText(explained, expect.heading);
        EXPECT_NE(text.find(expect.line), std::u16string::npos) << utf8(expect.line) << "\n" << utf8(text);
    }
    // Every star in a list has its own line, and no line names a star the list lacks.
    for (int pillar = 0; pillar < PillarCount; ++pillar) {
        const CellExplanation* cell = explained.explanation.find(pillar, CellKind::Stars);
        const int count = starCount(explained.chart.chart.stars[static_cast<std::size_t>(pillar)]);
        ASSERT_EQ(cell ? static_cast<int>(cell->lines.size()) : 0, count) << pillar;
        for (int i = 0; i < count; ++i) {
            const SpecialStar star =
                explained.chart.chart.stars[static_cast<std::size_t>(pillar)][static_cast<std::size_t>(i)];
            EXPECT_EQ(cell->lines[static_cast<std::size_t>(i)].find(
                          std::u16string(SpecialStarNames[static_cast<std::size_t>(star)]) + u": "),
                      0u);
        }
    }
}

// Births moved minute by minute across a term's instant (time rule) and day by day through a
// month (the day count and the hidden-stem table), and across 23:00 with the day changing
// then: each time the chart's value and the explanation's words are the same.
TEST(Explanation, FollowsTheComputationAcrossEachBoundary) {
    // Across 立春 1990-02-04 11:14 under the time rule: the side changes at the minute.
    for (int minute = 11 * 60 + 10; minute <= 11 * 60 + 18; ++minute) {
        BirthDetails details;
        details.clockMinute = minute;
        const ExplainedChart e = explainChart(1990, 2, 4, 0, details, ByTime, true);
        const Pillar& month = e.chart.chart.pillars.month;
        const std::u16string text = cellText(e, u"月柱");
        EXPECT_EQ(after(text, u"→ 月支 "), branchText(month.branch)) << minute;
        EXPECT_EQ(after(text, u"→ 月干 "), stemText(month.stem, true)) << minute;
        EXPECT_EQ(minute < 11 * 60 + 14, text.find(u"より前（節入り時刻で判定）") != std::u16string::npos) << minute;
        EXPECT_EQ(after(cellText(e, u"年柱"), u"年の干支 ").substr(0, 2),
                  ganzhiText(e.chart.chart.pillars.year.stem, e.chart.chart.pillars.year.branch, true));
    }
    // Through the month after 啓蟄 and into the next: the count and the stem it chose.
    for (int day = 1; day <= 31; ++day) {
        const ExplainedChart e = explainChart(1990, 3, day, 0, {}, Default, true);
        const Pillar& month = e.chart.chart.pillars.month;
        const std::u16string hidden = cellText(e, u"月柱の蔵干");
        const std::u16string chosen(stemText(month.hidden, true));
        if (beforeTermByDay(1990, 3, day)) {
            EXPECT_NE(hidden.find(u"節入り前のため本気"), std::u16string::npos) << day;
        } else {
            const int termDay = termInstant(1990, 3) / MinutesPerDay;
            EXPECT_NE(hidden.find(u"を0日として " + decimalText(day - termDay) + u"日"), std::u16string::npos) << day;
            EXPECT_EQ(monthHiddenStem(month.branch, day - termDay), month.hidden) << day;
        }
        EXPECT_EQ(hidden.substr(hidden.rfind(u"→ ") + 2), chosen + u"\n") << day;
        // The year table's choice follows the date as well.
        const std::u16string yearHidden = cellText(e, u"年柱の蔵干");
        EXPECT_EQ(yearHidden.substr(yearHidden.rfind(u"→ ") + 2),
                  std::u16string(stemText(e.chart.chart.pillars.year.hidden, true)) + u"\n")
            << day;
    }
    // Across 23:00 with the day changing then: the day named is the day pillar's.
    for (int minute = 22 * 60 + 58; minute <= 23 * 60 + 2; ++minute) {
        BirthDetails details;
        details.clockMinute = minute;
        const ExplainedChart e = explainChart(1990, 3, 15, 0, details, At23, true);
        const Pillar& day = e.chart.chart.pillars.day;
        const std::u16string text = cellText(e, u"日柱");
        EXPECT_EQ(after(text, u"→ 日柱 ").substr(0, 2), ganzhiText(day.stem, day.branch, true)) << minute;
        EXPECT_EQ(minute >= 23 * 60, text.find(u"翌日 1990-03-16") != std::u16string::npos) << minute;
        EXPECT_EQ(after(cellText(e, u"時柱"), u"→ 時干 "), stemText(e.chart.chart.pillars.hour.stem, true)) << minute;
    }
}

TEST(Explanation, TextLayoutAndNotation) {
    BirthDetails details;
    details.clockMinute = 10 * 60;
    const ExplainedChart classical = explainChart(1990, 2, 4, 0, details, Default, true);
    const std::u16string text = explanationText(classical.explanation);
    EXPECT_EQ(text.find(u"【年柱】\n"), 0u);
    EXPECT_NE(text.find(u"\n\n【年柱の蔵干】\n"), std::u16string::npos);
    EXPECT_NE(text.find(u"\n\n【空亡】\n"), std::u16string::npos);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
    // The default notation writes stems as the grid does: 庚 is 金, 辛 ㊎, and gods by letter.
    const ExplainedChart marks = explainChart(1990, 2, 4, 0, details, Default, false);
    EXPECT_NE(cellText(marks, u"時柱の通変星").find(u"日干 金（金・陽）に対して \u328E（金・陰）"),
              std::u16string::npos);
    EXPECT_NE(cellText(marks, u"時柱の通変星").find(u"→ S（劫財）"), std::u16string::npos);
    const CellExplanation* cell = classical.explanation.find(u"空亡");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(oneLineText(*cell).find(u'\n'), std::u16string::npos);
}

}  // namespace
}  // namespace kazane
