// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the comparison of conventions: the cells by the explanations' own headings, their
// values, the columns' conventions, and the sentences of births worked by hand.
//
// The instants are the table's: 立春 2000-02-04 21:41, 立春 2025-02-03 23:11 (a term at 23:00 or
// later), 小寒 1990-01-05 23:34 and 大雪 1989-12-07 12:21. The birth on 2025-02-03 at 23:30 in
// 長崎県 is worked out in tests/engine/convention_comparison_test.cpp.
#include "texts/comparison_text.h"

#include <gtest/gtest.h>

#include "../engine/test_text.h"
#include "engine/notation.h"
#include "texts/explanation.h"

namespace kazane {
namespace {

using test::utf8;

Birth birthOf(int year, int month, int day, int hourIndex, int minute, int prefecture = -1, int sex = -1) {
    Birth birth{year, month, day, minute >= 0 ? hourIndexOfMinute(minute) : hourIndex, {}, westernEra(year)};
    birth.details.clockMinute = minute;
    birth.details.prefecture = prefecture;
    birth.details.sex = sex;
    return birth;
}

std::vector<std::string> sentencesOf(const Birth& birth, bool classical = true) {
    const ConventionComparison comparison = compareConventions(birth, {});
    std::vector<std::string> sentences;
    for (const std::u16string& sentence : comparisonSentences(birth, comparison, classical))
        sentences.push_back(utf8(sentence));
    return sentences;
}

// The labels are the explanations' headings of the same cells, and 立運.
TEST(ComparisonText, CellsAreLabelledAsTheExplanationsHeadThem) {
    const Birth birth = birthOf(2000, 1, 1, 0, 11 * 60 + 30);
    const ExplainedChart explained = explainChart(birth, {}, true);
    const CellKind kinds[] = {CellKind::Basic, CellKind::Hidden, CellKind::Gods, CellKind::TwelveStage};
    std::size_t checked = 0;
    for (const ComparedCell cell : comparedCells(true, true)) {
        if (cell.kind == ComparedCellKind::StartAge) {
            EXPECT_EQ(utf8(comparedCellLabel(cell)), "立運");
            continue;
        }
        const CellKind kind =
            cell.kind == ComparedCellKind::Stars ? CellKind::Stars : kinds[static_cast<std::size_t>(cell.kind)];
        const CellExplanation* paragraph = explained.explanation.find(cell.pillar, kind);
        if (!paragraph) continue;  // a list without stars has no paragraph
        EXPECT_EQ(comparedCellLabel(cell), paragraph->heading);
        ++checked;
    }
    EXPECT_GE(checked, 16u);
    EXPECT_EQ(utf8(comparedCellLabel({1, ComparedCellKind::HiddenStem})), "月柱の蔵干");
}

// 2000-01-01 11:30: 己卯乙, 丙子癸, 戊午丁, 戊午丁 (the grid of the README); the day pillar has one god.
TEST(ComparisonText, CellValuesInEitherNotation) {
    ComparedChart chart;
    chart.chart = computeBirthChart(birthOf(2000, 1, 1, 0, 11 * 60 + 30), {}).chart;
    chart.hourIndex = 7;
    const auto value = [&](int pillar, ComparedCellKind kind, bool classical) {
        return utf8(comparedCellText(chart, {pillar, kind}, StartAgeUnit::Years, classical));
    };
    EXPECT_EQ(value(0, ComparedCellKind::Ganzhi, true), "己卯");
    EXPECT_EQ(value(0, ComparedCellKind::Ganzhi, false), utf8(ganzhiText(5, 3, false)));
    EXPECT_EQ(value(1, ComparedCellKind::HiddenStem, true), "癸");
    EXPECT_EQ(value(0, ComparedCellKind::TenGods, true), "劫財 正官");
    EXPECT_EQ(value(2, ComparedCellKind::TenGods, true), "印綬");
    EXPECT_EQ(value(2, ComparedCellKind::TwelveStage, true), "帝旺");
    EXPECT_EQ(value(1, ComparedCellKind::Stars, true), "咸池・囚獄");
    EXPECT_EQ(value(-1, ComparedCellKind::StartAge, true), "");  // no sex, no start age

    chart.withStartAge = true;
    chart.start = {1, 4, 10};
    const struct {
        StartAgeUnit unit;
        const char* text;
        const char* record;
    } ages[] = {
        {StartAgeUnit::Years, "1歳", "1"},
        {StartAgeUnit::Months, "1歳4か月", "1-4"},
        {StartAgeUnit::Days, "1歳4か月10日", "1-4-10"},
    };
    for (const auto& age : ages) {
        EXPECT_EQ(utf8(comparedCellText(chart, {-1, ComparedCellKind::StartAge}, age.unit, true)), age.text);
        EXPECT_EQ(utf8(startAgeRecord(chart.start, age.unit)), age.record);
    }

    // Without an hour the hour's cells are empty.
    ComparedChart unknownHour;
    unknownHour.chart = computeBirthChart(birthOf(2000, 1, 1, 0, -1), {}).chart;
    EXPECT_EQ(utf8(comparedCellText(unknownHour, {3, ComparedCellKind::Ganzhi}, StartAgeUnit::Years, true)), "");
    EXPECT_EQ(utf8(comparedCellText(unknownHour, {3, ComparedCellKind::TenGods}, StartAgeUnit::Years, true)), "");
}

TEST(ComparisonText, ColumnsHeadedByTheirChoices) {
    const Birth birth = birthOf(2025, 2, 3, 0, 23 * 60 + 30, findPrefecture(u"長崎県"), 0);
    const ConventionComparison comparison = compareConventions(birth, {});
    ASSERT_EQ(comparison.columns.size(), 32u);
    // Column 3: the day rule on Japan standard time, true solar time (22:55, no 23時台, so either
    // day change and either 子 rule), either hidden stems (本気 before 立春), 0歳 by 日数法 rounded or
    // floored and by 分単位, not 0歳4か月 by months.
    const std::vector<ColumnConvention> third = columnConventions(comparison, 2);
    ASSERT_EQ(third.size(), 8u);
    const char* const expected[][2] = {{"月と年の変わり目", "節入り日で判定"},
                                       {"節入りの時刻", "日本標準時"},
                                       {"日の変わり目", "0時・23時"},
                                       {"23時台の時柱", "翌日の子の刻・当日の子の刻"},
                                       {"時刻の補正", "真太陽時"},
                                       {"蔵干", "節入りからの日数・本気のみ"},
                                       {"立運の計算", "日数法・分単位"},
                                       {"日数法の端数", "余り2日は切り上げ・切り捨て"}};
    for (std::size_t row = 0; row < third.size(); ++row) {
        EXPECT_EQ(third[row].row, static_cast<int>(row));
        EXPECT_EQ(utf8(third[row].title), expected[row][0]);
        EXPECT_EQ(utf8(third[row].choices), expected[row][1]);
    }
    EXPECT_EQ(utf8(columnConventions(comparison, 0)[4].choices), "補正しない・地方平均時");
    EXPECT_EQ(columnUnit(comparison, 0), StartAgeUnit::Years);
    EXPECT_EQ(columnUnit(comparison, 1), StartAgeUnit::Months);  // 0歳4か月: 日数法's remainder as months
    EXPECT_EQ(columnUnit(comparison, 24), StartAgeUnit::Days);   // the time rule by minutes, 0歳0か月1日

    // The year stem moves with the term rule and its clock, the day stem with the day change and
    // the solar time, the year's hidden stem (戊 or 丙 in 乙巳) with the hidden stems.
    const CellDifference* yearGods = nullptr;
    for (const CellDifference& difference : comparison.differences)
        if (difference.cell == ComparedCell{0, ComparedCellKind::TenGods}) yearGods = &difference;
    ASSERT_NE(yearGods, nullptr);
    EXPECT_EQ(utf8(decidingTitles(*yearGods)), "月と年の変わり目・節入りの時刻・日の変わり目・時刻の補正・蔵干");

    EXPECT_EQ(conventionWords({}),
              "term-rule=day;term-clock=jst;day-change=0;late-zi=next;solar-time=none;hidden-stems=days;"
              "luck-method=days;luck-rounding=round");
    EXPECT_EQ(conventionWords({TermRule::Time, DayChange::At23, SolarTime::True, LuckMethod::Minutes}),
              "term-rule=time;term-clock=jst;day-change=23;late-zi=next;solar-time=true;hidden-stems=days;"
              "luck-method=minutes;luck-rounding=round");
}

// Each sentence names the cells its convention changes with their values under each choice, and
// the instant or the count behind them.
TEST(ComparisonText, SentencesOfBirthsWorkedByHand) {
    struct Case {
        const char* what;
        Birth birth;
        std::vector<std::string> sentences;
    };
    const int nagasaki = findPrefecture(u"長崎県");
    const Case cases[] = {
        // 41 minutes before 立春: 庚辰 (2000) and its 寅 month 戊寅 by the term's day; 己卯 (1999) and
        // its 丑 month 丁丑 by the minute.
        {"before 立春 by its minute",
         birthOf(2000, 2, 4, 0, 21 * 60),
         {"立春 2000-02-04 21:41 "
          "の41分前の生まれのため、節入り日で判定すると庚辰年・戊寅月、節入り時刻で判定すると己卯年・丁丑月",
          // By the time rule China standard time's 20:41 puts 21:00 past 立春: 庚辰 戊寅, the month's
          // 寅 on day 0 戊, against 丁丑's 本気 己 before it (the year's 乙 either way).
          "節入り時刻で判定のとき、立春 2000-02-04 21:41 は中国標準時では 2000-02-04 20:41 "
          "のため、節入りの時刻を日本標準時とすると己卯年・丁丑月・月柱の蔵干 己、中国標準時とすると庚辰年・戊寅月・"
          "月柱の蔵干 戊",
          // By the day rule 庚辰 戊寅 on the term's day: 辰's first stem 乙 and 寅's 戊 (day 0), or the
          // 本気 戊 and 甲.
          "節 立春 2000-02-04 21:41 から 0日 "
          "の生まれのため、蔵干を節入りからの日数とすると年柱の蔵干 乙・月柱の蔵干 戊、本気のみとすると年柱の蔵干 "
          "戊・月柱の蔵干 甲"}},
        // Without a minute the whole period 11:00-13:00 lies before 21:41.
        {"before 立春 by its period",
         birthOf(2000, 2, 4, 7, -1),
         {"立春 2000-02-04 21:41 "
          "より前の時間帯（午前11時～午後1時）の生まれのため、節入り日で判定すると庚辰年・戊寅月、"
          "節入り時刻で判定すると己卯年・丁丑月",
          // The period lies before 20:41 too: the term's clock changes nothing.
          "節 立春 2000-02-04 21:41 から 0日 "
          "の生まれのため、蔵干を節入りからの日数とすると年柱の蔵干 乙・月柱の蔵干 戊、本気のみとすると年柱の蔵干 "
          "戊・月柱の蔵干 甲"}},
        // A woman of a yang 庚 year runs backward from the term that opened her month, of a yin 己
        // year forward to the next: 立春 itself, 41 minutes on (41 ÷ 12 = 3 days); both 0 days
        // by the date. The day rule gives 0 either way, so the sentence starts from the time rule.
        {"before 立春 with a sex",
         birthOf(2000, 2, 4, 0, 21 * 60, -1, 1),
         {"立春 2000-02-04 21:41 "
          "の41分前の生まれのため、節入り日で判定すると庚辰年・戊寅月、節入り時刻で判定すると己卯年・丁丑月",
          // By the day rule 庚辰 either way; she runs backward from 立春, 41 minutes after her by
          // Japan standard time (0), 19 minutes before by China standard time (1 day). The luck
          // method first matters there too, before the time rule's combinations: 0 days by the
          // date, 19 minutes. Every 日数法 span is 0 days, so the remainder changes nothing.
          "分単位のとき、立春 2000-02-04 21:41 は中国標準時では 2000-02-04 20:41 "
          "のため、節入りの時刻を日本標準時とすると立運 0歳0か月0日、中国標準時とすると立運 0歳0か月1日",
          "節 立春 2000-02-04 21:41 から 0日 "
          "の生まれのため、蔵干を節入りからの日数とすると年柱の蔵干 乙・月柱の蔵干 戊、本気のみとすると年柱の蔵干 "
          "戊・月柱の蔵干 甲",
          "中国標準時のとき、月を開いた節 立春 2000-02-04 20:41 から生まれ 2000-02-04 21:00 までを、日数法では 0日 "
          "で立運 0歳、分単位では 19分 で立運 0歳0か月1日"}},
        // 16 minutes after 小寒 at 23:34: the day rule counts the term on 01-06, so 丙子月 (the 己巳
        // year either way), and a man of a yin 己 year runs backward from 大雪 1989-12-07: 29 days,
        // 10歳 (29 ÷ 3 = 9, remainder 2 rounding up); the time rule puts him past 小寒, 丁丑月, 0 days
        // back. By the minutes from 大雪 12:21 to 01-05 23:50: 42 449 = 9 × 4320 + 3569, 9 months
        // (3240) and 329 = 27 × 12 + 5 minutes.
        {"after 小寒 at 23:34",
         birthOf(1990, 1, 5, 0, 23 * 60 + 50, -1, 0),
         {"小寒 1990-01-05 23:34 "
          "の16分後の生まれで、23時以後の節入りは翌日を節入りの日とみなすため、節入り日で判定すると"
          "丙子月・立運 10歳、節入り時刻で判定すると丁丑月・立運 0歳",
          // China standard time's 22:34 counts on 01-05 itself: 丁丑 and 0 days back by the day rule.
          "小寒 1990-01-05 23:34 は中国標準時では 1990-01-05 22:34 "
          "のため、節入りの時刻を日本標準時とすると丙子月・立運 10歳、中国標準時とすると丁丑月・立運 0歳",
          "時刻 23:50 は23時台のため、日の変わり目を0時とすると庚午日、23時とすると辛未日",
          // The next day 辛未's 子 is 戊子, 庚午's own 丙子 (五鼠遁).
          "時刻 23:50 は23時台のため、翌日の子の刻とすると戊子時、当日の子の刻とすると丙子時",
          // 丑 on day 0 of 小寒: 癸; its 本気 己. Before 立春 the year's is the 本気 either way.
          "中国標準時のとき、節 小寒 1990-01-05 22:34 から 0日 "
          "の生まれのため、蔵干を節入りからの日数とすると月柱の蔵干 癸、本気のみとすると月柱の蔵干 己",
          "月を開いた節 大雪 1989-12-07 12:21 から生まれ 1990-01-05 23:50 までを、日数法では 29日 で立運 "
          "10歳、分単位では "
          "42449分 で立運 9歳9か月27日",
          // 29 = 3 × 9 + 2: 10 rounded, 9 floored, 9 years and 8 months kept.
          "日数法の日数 29日 ÷ 3 は 9 余り 2 "
          "のため、余り2日は切り上げとすると立運 10歳、切り捨てとすると立運 9歳、1日を4か月とすると立運 9歳8か月"}},
        {"立春 2025 at 23:30 in 長崎県",
         birthOf(2025, 2, 3, 0, 23 * 60 + 30, nagasaki, 0),
         {"立春 2025-02-03 23:11 "
          "の19分後の生まれで、23時以後の節入りは翌日を節入りの日とみなすため、節入り日で判定すると"
          "甲辰年・丁丑月、節入り時刻で判定すると乙巳年・戊寅月",
          // China standard time's 22:11 counts on 02-03: 乙巳 戊寅, the month's 寅 on day 0 戊.
          "立春 2025-02-03 23:11 は中国標準時では 2025-02-03 22:11 "
          "のため、節入りの時刻を日本標準時とすると甲辰年・丁丑月・月柱の蔵干 己、中国標準時とすると乙巳年・戊寅月・"
          "月柱の蔵干 戊",
          "時刻 23:30 は23時台のため、日の変わり目を0時とすると癸卯日、23時とすると甲辰日",
          "時刻 23:30 は23時台のため、翌日の子の刻とすると甲子時、当日の子の刻とすると壬子時",
          "出生地の経度 129.87° による時刻の補正で、補正しないと 23:30 で甲子時、地方平均時では "
          "23:09（−21分）で甲子時、"
          "真太陽時では 22:55（−35分）で癸亥時",
          // In 乙巳 戊寅 by China standard time: 巳's first 戊 and 寅's 戊 on day 0, or 丙 and 甲.
          "中国標準時のとき、節 立春 2025-02-03 22:11 から 0日 "
          "の生まれのため、蔵干を節入りからの日数とすると年柱の蔵干 戊・月柱の蔵干 戊、本気のみとすると年柱の蔵干 "
          "丙・月柱の蔵干 甲",
          // The day rule's 1 day forward kept as 4 months against 分単位's 0 minutes.
          "1日を4か月のとき、生まれ 2025-02-03 23:30 から次の節 立春 2025-02-03 23:11 までを、日数法では 1日 "
          "で立運 0歳4か月、分単位では 0分 で立運 0歳0か月0日",
          "日数法の日数 1日 ÷ 3 は 0 余り 1 "
          "のため、余り2日は切り上げとすると立運 0歳、切り捨てとすると立運 0歳、1日を4か月とすると立運 0歳4か月"}},
        // 沖縄県 (127.68°): 00:20 is 23:50 of the day before by local mean time ((127.68 − 135) × 4 =
        // −29.3 minutes, floored to −30) and by true solar time too (the equation of time is under a
        // minute in mid-June): 癸卯, whose late 子 hour is the 甲子 of the 甲辰 day itself. The day
        // change shows only where the correction applies.
        {"a correction that moves the date",
         birthOf(2000, 6, 15, 0, 20, findPrefecture(u"沖縄県")),
         {"地方平均時のとき、時刻 2000-06-14 23:50（地方平均時）は23時台のため、日の変わり目を0時とすると癸卯日、"
          "23時とすると甲辰日",
          // 癸卯's own 子 is 壬子, the next day 甲辰's 甲子.
          "地方平均時のとき、時刻 2000-06-14 23:50（地方平均時）は23時台のため、翌日の子の刻とすると甲子時、"
          "当日の子の刻とすると壬子時",
          "出生地の経度 127.68° による時刻の補正で、補正しないと 00:20 で甲辰日、地方平均時では 2000-06-14 "
          "23:50（−30分）で癸卯日、真太陽時では 2000-06-14 23:50（−30分）で癸卯日",
          // 10 days after 芒種: 午's 丙 (0-10), 辰's 癸 in June; the 本気 丁 and 戊.
          "節 芒種 2000-06-05 17:59 から 10日 "
          "の生まれのため、蔵干を節入りからの日数とすると年柱の蔵干 癸・月柱の蔵干 丙、本気のみとすると年柱の蔵干 "
          "戊・月柱の蔵干 丁"}},
        {"nothing changes", birthOf(1990, 1, 20, 0, -1), {"どの流派でも同じ命式です"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sentencesOf(c.birth), c.sentences);
    }
    // The default notation writes the pillars as the grid does.
    const std::vector<std::string> marked = sentencesOf(birthOf(2000, 2, 4, 0, 21 * 60), false);
    ASSERT_EQ(marked.size(), 3u);  // the term rule, the term's clock and the hidden stems
    EXPECT_NE(marked[0].find("節入り日で判定すると" + utf8(ganzhiText(6, 4, false)) + "年・" +
                             utf8(ganzhiText(4, 2, false)) + "月"),
              std::string::npos)
        << marked[0];
}

}  // namespace
}  // namespace kazane
