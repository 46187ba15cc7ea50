// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart compare run in-process: the columns side by side with the differing cells marked,
// the records of --csv, and the refusals of what it does not take.
//
// 2000-02-04 21:00, a woman: 41 minutes before 立春 (21:41). By the term's day 庚辰年 戊寅月, by its
// minute 己卯年 丁丑月; the day 壬辰 (2000-02-04) and the 亥 hour 辛亥 (五鼠遁: a 壬 day's 子 hour is
// 庚子) either way. Against the day stem 壬 (yang water): 庚 偏印, 乙 傷官, 戊 偏官, 辛 印綬, 壬 比肩, 己
// 正官, 丁 正財; its stages (長生 at 申, counted forward): 辰 墓, 寅 病, 亥 建禄, 卯 死, 丑 衰. A yang 庚
// year and a woman run backward from 立春 itself, 0 days and no minute past it (0); a yin 己 year
// forward to it, 0 days or 41 minutes (41 ÷ 12: 3 days), so 分単位 makes a column of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "output_lines.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using Result = test::ToolResult;
using test::runTool;

TEST(CompareCli, ABirthNoConventionChangesHasOneColumnAndTheNote) {
    const Result r = runTool({"compare", "--classical", "1990-01-20"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = test::lines(r.out, "\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1990-01-20  　不 明");
    EXPECT_EQ(lines[1].find_first_not_of(' '), lines[1].size() - 1);  // the column's number alone
    EXPECT_EQ(lines[1].back(), '1');
    // 己巳 (before 立春 1990), 丁丑, 乙酉; no hour, no start age; nothing marked.
    EXPECT_EQ(lines[2], "  年柱          己巳");
    EXPECT_EQ(lines[7], "  月柱          丁丑");
    EXPECT_EQ(lines[12], "  日柱          乙酉");
    EXPECT_EQ(lines.size(), 2u + 15u + 2u);
    for (std::size_t i = 2; i < 17; ++i) EXPECT_EQ(lines[i].rfind("  ", 0), 0u) << lines[i];
    EXPECT_EQ(lines[17], "");
    EXPECT_EQ(lines[18], "どの流派でも同じ命式です");
}

TEST(CompareCli, TheColumnsSideBySideWithTheDifferencesMarked) {
    const Result r = runTool({"compare", "--classical", "--sex=f", "2000-02-04", "21:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    const std::vector<std::string> lines = test::lines(r.out, "\n");
    ASSERT_EQ(lines.size(), 1u + 1u + 4u + 21u + 1u + 4u);
    EXPECT_EQ(lines[0], "2000-02-04  午後9時～午後11時");
    // Six columns: by the day rule, or under China standard time's 20:41 by either rule, 庚辰 戊寅
    // with the days' hidden stems (1) or the 本気 (2), and 分単位's 19 minutes back from 20:41
    // (3, 4); by the time rule on Japan standard time 己卯 丁丑, 本気 either way, 0 days or 41
    // minutes forward (5, 6). Only the four rows that change something head the columns.
    EXPECT_EQ(lines[1],
              "                    1                                 2                                 3               "
              "                  4                                 5                           6");
    EXPECT_EQ(lines[2],
              "  月と年の変わり目  節入り日で判定・節入り時刻で判定  節入り日で判定・節入り時刻で判定  "
              "節入り日で判定・節入り時刻で判定  節入り日で判定・節入り時刻で判定  節入り時刻で判定            "
              "節入り時刻で判定");
    EXPECT_EQ(lines[3],
              "  節入りの時刻      日本標準時・中国標準時            日本標準時・中国標準時            中国標準時      "
              "                  中国標準時                        日本標準時                  日本標準時");
    EXPECT_EQ(
        lines[4],
        "  蔵干              節入りからの日数                  本気のみ                          節入りからの日数      "
        "            本気のみ                          節入りからの日数・本気のみ  節入りからの日数・本気のみ");
    EXPECT_EQ(lines[5],
              "  立運の計算        日数法・分単位                    日数法・分単位                    分単位          "
              "                  分単位                            日数法                      分単位");
    EXPECT_EQ(lines[6],
              "* 年柱              庚辰                              庚辰                              庚辰            "
              "                  庚辰                              己卯                        己卯                    "
              "    ← 月と年の変わり目・節入りの時刻");
    EXPECT_EQ(lines[7],
              "* 年柱の蔵干        乙                                戊                                乙              "
              "                  戊                                乙                          乙                      "
              "    ← 月と年の変わり目・節入りの時刻・蔵干");
    EXPECT_EQ(lines[8],
              "* 年柱の通変星      偏印 傷官                         偏印 偏官                         偏印 傷官       "
              "                  偏印 偏官                         正官 傷官                   正官 傷官               "
              "    ← 月と年の変わり目・節入りの時刻・蔵干");
    EXPECT_EQ(lines[11],
              "* 月柱              戊寅                              戊寅                              戊寅            "
              "                  戊寅                              丁丑                        丁丑                    "
              "    ← 月と年の変わり目・節入りの時刻");
    EXPECT_EQ(lines[16],
              "  日柱              壬辰                              壬辰                              壬辰            "
              "                  壬辰                              壬辰                        壬辰");
    EXPECT_EQ(lines[21],
              "  時柱              辛亥                              辛亥                              辛亥            "
              "                  辛亥                              辛亥                        辛亥");
    EXPECT_EQ(lines[26],
              "* 立運              0歳                               0歳                               0歳0か月1日     "
              "                  0歳0か月1日                       0歳                         0歳0か月3日             "
              "    ← 月と年の変わり目・節入りの時刻・立運の計算");
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[28].rfind("立春 2000-02-04 21:41 の41分前の生まれのため、", 0), 0u) << lines[28];
    EXPECT_EQ(lines[29].rfind("分単位のとき、", 0), 0u) << lines[29];
    EXPECT_EQ(lines[30].rfind("節 立春 2000-02-04 21:41 から 0日 ", 0), 0u) << lines[30];
    EXPECT_EQ(lines[31].rfind("中国標準時のとき、", 0), 0u) << lines[31];
}

// The records of the same birth: a 流派 record a combination by column, then in the table's order
// (the day change alike in all, the luck method where it applies), the differing cells in the
// grid's order, the sentences.
TEST(CompareCli, TheRecords) {
    const Result r = runTool({"compare", "--csv", "--classical", "--sex=f", "2000-02-04", "21:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
    const std::vector<std::string> records = test::lines(r.out, "\r\n");
    const std::string dayRule = ",庚辰,戊寅,壬辰,辛亥,乙,戊,戊,壬,";
    const std::string dayRuleGods = ",偏印,傷官,偏官,偏官,,偏官,印綬,比肩,墓,病,墓,建禄";
    const std::string timeRule = ",己卯,丁丑,壬辰,辛亥,乙,己,戊,壬,";
    const std::string timeRuleGods = ",正官,傷官,正財,正官,,偏官,印綬,比肩,死,衰,墓,建禄";
    const std::string days = "流派,1,term-rule=day;term-clock=jst;day-change=0;late-zi=";
    const std::string rest = ";solar-time=none;hidden-stems=days;luck-method=";
    // The first eight records are column 1's first: 0 days by 日数法 under every remainder (0-0
    // to the month), 0 minutes by 分単位, the 23時台 rule changing nothing at 21:00.
    const std::vector<std::string> combinations = {
        days + "next" + rest + "days;luck-rounding=round" + dayRule + "0" + dayRuleGods,
        days + "next" + rest + "days;luck-rounding=floor" + dayRule + "0" + dayRuleGods,
        days + "next" + rest + "days;luck-rounding=months" + dayRule + "0-0" + dayRuleGods,
        days + "next" + rest + "minutes;luck-rounding=round" + dayRule + "0-0-0" + dayRuleGods,
        days + "same" + rest + "days;luck-rounding=round" + dayRule + "0" + dayRuleGods,
        days + "same" + rest + "days;luck-rounding=floor" + dayRule + "0" + dayRuleGods,
        days + "same" + rest + "days;luck-rounding=months" + dayRule + "0-0" + dayRuleGods,
        days + "same" + rest + "minutes;luck-rounding=round" + dayRule + "0-0-0" + dayRuleGods,
    };
    // term-rule 2 × term-clock 2 × (0時 next, 0時 same, 23時) 3 × hidden-stems 2 × the luck 4.
    ASSERT_GT(records.size(), 96u);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const std::string& record) { return record.rfind("流派,", 0) == 0; }),
              96);
    EXPECT_NE(r.out.find("\r\n流派,5,term-rule=time;term-clock=jst;day-change=23;late-zi=next;solar-time=none;"
                         "hidden-stems=main;luck-method=days;luck-rounding=months" +
                         timeRule + "0-0" + timeRuleGods + "\r\n"),
              std::string::npos);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(std::count(records[i].begin(), records[i].end(), ','), 23) << i;

    std::vector<std::string> cells;
    std::vector<std::string> sentences;
    for (std::size_t i = 96; i < records.size(); ++i) {
        const std::string& record = records[i];
        if (record.rfind("差,", 0) == 0) {
            EXPECT_TRUE(sentences.empty()) << "the differences come before the sentences";
            EXPECT_EQ(std::count(record.begin(), record.end(), ','), 2) << record;
            cells.push_back(record.substr(std::string("差,").size(), record.find(',', 4) - 4));
        } else {
            ASSERT_EQ(record.rfind("説明,", 0), 0u) << record;
            sentences.push_back(record.substr(std::string("説明,").size()));
        }
    }
    // The year's hidden stem is 乙 under either year by the days (辰 before its 立夏 boundary, 卯's
    // own), 戊 in 庚辰 本気のみ; the day and hour pillars do not change.
    const std::vector<std::string> expectedCells = {"年柱",         "年柱の蔵干",   "年柱の通変星", "年柱の十二運",
                                                    "年柱の特殊星", "月柱",         "月柱の蔵干",   "月柱の通変星",
                                                    "月柱の十二運", "月柱の特殊星", "立運"};
    EXPECT_EQ(cells, expectedCells);
    EXPECT_NE(r.out.find("\r\n差,年柱,1=庚辰;2=庚辰;3=庚辰;4=庚辰;5=己卯;6=己卯\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n差,年柱の蔵干,1=乙;2=戊;3=乙;4=戊;5=乙;6=乙\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n差,月柱の蔵干,1=戊;2=甲;3=戊;4=甲;5=己;6=己\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n差,立運,1=0;2=0;3=0-0-1;4=0-0-1;5=0;6=0-0-3\r\n"), std::string::npos);
    ASSERT_EQ(sentences.size(), 4u);
    EXPECT_EQ(sentences[0],
              "立春 2000-02-04 21:41 の41分前の生まれのため、節入り日で判定すると庚辰年・戊寅月、節入り時刻で判定すると"
              "己卯年・丁丑月");

    // Without an hour HP, HH and the hour's gods and stage are empty; without a sex LUCK is.
    const Result plain = runTool({"compare", "--csv", "--classical", "1990-01-20"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::string> plainRecords = test::lines(plain.out, "\r\n");
    ASSERT_EQ(plainRecords.size(), 25u);  // 24 combinations, one sentence
    EXPECT_EQ(plainRecords[0].rfind(
                  "流派,1,term-rule=day;term-clock=jst;day-change=0;late-zi=next;solar-time=none;hidden-stems="
                  "days;luck-method=days;luck-rounding=round,己巳,丁丑,乙酉,,"),
              0u)
        << plainRecords[0];
    EXPECT_EQ(plainRecords[0].back(), ',');  // the hour's stage
    EXPECT_EQ(plainRecords[24], "説明,どの流派でも同じ命式です");
}

TEST(CompareCli, RefusesWhatItDoesNotTake) {
    struct Case {
        std::vector<std::string> args;
        const char* says;  // in the error output
    };
    const Case cases[] = {
        {{"compare"}, "Usage:"},
        {{"compare", "1990-01-20", "1", "2"}, "Usage:"},
        {{"compare", "--batch"}, "compare takes one DATE"},
        {{"compare", "--file", "rows.csv"}, "compare takes one DATE"},
        {{"compare", "--years=2025-2030", "--sex=m", "1990-01-20"}, "compare takes one DATE"},
        {{"compare", "--with=1990-01-01", "1990-01-20"}, "compare takes one DATE"},
        {{"compare", "--bogus", "1990-01-20"}, "unknown option"},
        {{"compare", "--term-rule=minute", "1990-01-20"}, "--term-rule=minute"},
        {{"compare", "1990-02-30"}, "'1990-02-30'"},
        {{"compare", "1990-01-20", "25:00"}, "'25:00'"},
        {{"compare", "1949-04-03", "00:30"}, "never existed"},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // The luck's conventions are the comparison's own: taken even without the sex that would make
    // them count.
    const Result luck = runTool({"compare", "--luck-method=minutes", "1990-01-20"});
    EXPECT_EQ(luck.status, 0) << luck.err;
}

}  // namespace
}  // namespace kazane::cli
