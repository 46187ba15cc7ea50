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
    ASSERT_EQ(lines.size(), 1u + 1u + 2u + 21u + 1u + 2u);
    EXPECT_EQ(lines[0], "2000-02-04  午後9時～午後11時");
    EXPECT_EQ(lines[1], "                    1                           2                 3");
    // Only the two rows that change something head the columns.
    EXPECT_EQ(lines[2], "  月と年の変わり目  節入り日で判定              節入り時刻で判定  節入り時刻で判定");
    EXPECT_EQ(lines[3], "  立運の計算        日数法・分単位              日数法            分単位");
    EXPECT_EQ(lines[4],
              "* 年柱              庚辰                        己卯              己卯              ← 月と年の変わり目");
    EXPECT_EQ(lines[5], "  年柱の蔵干        乙                          乙                乙");
    EXPECT_EQ(lines[6],
              "* 年柱の通変星      偏印 傷官                   正官 傷官         正官 傷官         ← 月と年の変わり目");
    EXPECT_EQ(lines[9],
              "* 月柱              戊寅                        丁丑              丁丑              ← 月と年の変わり目");
    EXPECT_EQ(lines[14], "  日柱              壬辰                        壬辰              壬辰");
    EXPECT_EQ(lines[19], "  時柱              辛亥                        辛亥              辛亥");
    EXPECT_EQ(lines[24],
              "* 立運              0歳                         0歳               0歳0か月3日       ← "
              "月と年の変わり目・立運の計算");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26].rfind("立春 2000-02-04 21:41 の41分前の生まれのため、", 0), 0u) << lines[26];
    EXPECT_EQ(lines[27].rfind("節入り時刻で判定のとき、", 0), 0u) << lines[27];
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
    const std::vector<std::string> combinations = {
        "流派,1,term-rule=day;day-change=0;solar-time=none;luck-method=days" + dayRule + "0" + dayRuleGods,
        "流派,1,term-rule=day;day-change=0;solar-time=none;luck-method=minutes" + dayRule + "0-0-0" + dayRuleGods,
        "流派,1,term-rule=day;day-change=23;solar-time=none;luck-method=days" + dayRule + "0" + dayRuleGods,
        "流派,1,term-rule=day;day-change=23;solar-time=none;luck-method=minutes" + dayRule + "0-0-0" + dayRuleGods,
        "流派,2,term-rule=time;day-change=0;solar-time=none;luck-method=days" + timeRule + "0" + timeRuleGods,
        "流派,2,term-rule=time;day-change=23;solar-time=none;luck-method=days" + timeRule + "0" + timeRuleGods,
        "流派,3,term-rule=time;day-change=0;solar-time=none;luck-method=minutes" + timeRule + "0-0-3" + timeRuleGods,
        "流派,3,term-rule=time;day-change=23;solar-time=none;luck-method=minutes" + timeRule + "0-0-3" + timeRuleGods,
    };
    ASSERT_GT(records.size(), combinations.size());
    EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 8), combinations);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(std::count(records[i].begin(), records[i].end(), ','), 23) << i;

    std::vector<std::string> cells;
    std::vector<std::string> sentences;
    for (std::size_t i = 8; i < records.size(); ++i) {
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
    // The year's hidden stem is 乙 under either year (辰 before its 立夏 boundary, 卯's own), the day
    // and hour pillars do not change.
    const std::vector<std::string> expectedCells = {"年柱",         "年柱の通変星", "年柱の十二運", "年柱の特殊星",
                                                    "月柱",         "月柱の蔵干",   "月柱の通変星", "月柱の十二運",
                                                    "月柱の特殊星", "立運"};
    EXPECT_EQ(cells, expectedCells);
    EXPECT_NE(r.out.find("\r\n差,年柱,1=庚辰;2=己卯;3=己卯\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n差,月柱の蔵干,1=戊;2=己;3=己\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n差,立運,1=0;2=0;3=0-0-3\r\n"), std::string::npos);
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0],
              "立春 2000-02-04 21:41 の41分前の生まれのため、節入り日で判定すると庚辰年・戊寅月、節入り時刻で判定すると"
              "己卯年・丁丑月");

    // Without an hour HP, HH and the hour's gods and stage are empty; without a sex LUCK is.
    const Result plain = runTool({"compare", "--csv", "--classical", "1990-01-20"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::string> plainRecords = test::lines(plain.out, "\r\n");
    ASSERT_EQ(plainRecords.size(), 5u);  // four combinations, one sentence
    EXPECT_EQ(
        plainRecords[0].rfind("流派,1,term-rule=day;day-change=0;solar-time=none;luck-method=days,己巳,丁丑,乙酉,,"),
        0u)
        << plainRecords[0];
    EXPECT_EQ(plainRecords[0].back(), ',');  // the hour's stage
    EXPECT_EQ(plainRecords[4], "説明,どの流派でも同じ命式です");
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
