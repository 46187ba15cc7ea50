// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart full in-process: the records and the tables of a birth, --with and the refusals.
// The births are the ones worked by hand in tests/engine/full_chart_test.cpp:
//   A 1980-04-09 07:30  庚申己 庚辰乙 壬子癸 甲辰戊
//   B 1986-03-14        丙寅戊 辛卯甲 丁巳丙 (hour unknown)
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/chart_cli.h"
#include "output_lines.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using Result = test::ToolResult;
using test::runTool;

using test::lines;

TEST(FullCli, RecordsOfOneBirthAndOfTwo) {
    const Result r = runTool({"full", "--csv", "--classical", "1980-04-09", "07:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 3), "蔵");  // no byte order mark
    const std::vector<std::string> got = lines(r.out, "\r\n");
    EXPECT_EQ(r.out.size(), [&] {
        std::size_t size = 0;
        for (const std::string& line : got) size += line.size() + 2;
        return size;
    }());  // every record ends in CR LF
    // 申 hides 己 戊 壬 庚 in the month table (7, 3, 3 days, then open); 己 is the year's shown stem.
    EXPECT_EQ(got.front(), "蔵干,年柱,己,正官,0,7,1");
    EXPECT_EQ(got.back(), "十二運エネルギー,年柱,9,月柱,5,日柱,12,時柱,5,合計,26");
    for (const char* record : {"納音,日柱,桑柘木", "胎元,辛未", "命宮,乙酉", "身宮,乙酉", "関係,自刑,月柱+時柱,辰辰"})
        EXPECT_NE(std::find(got.begin(), got.end(), record), got.end()) << record;

    // --with: A's records, then 相互 (A's pillar first): 壬丁 is a 干合 of the day stems.
    const Result two = runTool({"full", "--csv", "--classical", "--with=1986-03-14", "1980-04-09", "07:30"});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(two.out.substr(0, r.out.size()), r.out);
    const std::vector<std::string> mutual = lines(two.out.substr(r.out.size()), "\r\n");
    ASSERT_FALSE(mutual.empty());
    EXPECT_EQ(mutual.front(), "相互,干合,日柱,日柱,壬丁");
    EXPECT_EQ(mutual.back(), "相互,破,年柱,日柱,申巳");

    // A second birth with a clock time: 1986-03-14 10:00 is the 巳 hour (丁 day: 乙巳), whose 巳 meets
    // A's 申 as 支合, 刑 and 破 once more.
    const Result timed = runTool({"full", "--csv", "--classical", "--with=1986-03-14/10:00", "1980-04-09", "07:30"});
    ASSERT_EQ(timed.status, 0) << timed.err;
    EXPECT_NE(timed.out.find("相互,支合,年柱,時柱,申巳\r\n"), std::string::npos);
    EXPECT_NE(timed.out.find("相互,破,年柱,時柱,申巳\r\n"), std::string::npos);
}

TEST(FullCli, TablesUnderTheGridInTheGridsNotation) {
    const Result r = runTool({"full", "1986-03-14"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    EXPECT_EQ(r.out.rfind("1986-03-14", 0), 0u);  // the grid's date line first
    const char* const parts[] = {
        "\n年柱\t火寅土\t",                                                    // the grid's 丙寅 with 戊
        "\n\n【蔵干】\n柱\t蔵干\tアルファベット星\t節入りからの日数\t採用\n",  // then the tables
        "\n胎元\t水午\n命宮\t時刻不明\n",
        "\n刑\t年柱・日柱\t寅巳\n害\t年柱・日柱\t寅巳\n",
        "\n合計\t18\t中\n",
    };
    for (const char* part : parts) EXPECT_NE(r.out.find(part), std::string::npos) << part;
    EXPECT_EQ(r.out.find("相手"), std::string::npos);

    const Result two = runTool({"full", "--classical", "--with", "1980-04-09/07:30", "1986-03-14"});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_NE(two.out.find("\n相手  1980-04-09  "), std::string::npos);
    // B's day stem 丁 with A's 壬: B first now.
    EXPECT_NE(two.out.find("【相手との関係】\n関係\t本人\t相手\t干支\n干合\t日柱\t日柱\t丁壬\n"), std::string::npos);
}

TEST(FullCli, BadInputIsRefusedAsInTheSingleChart) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;  // part of the one line on standard error
    };
    const Case cases[] = {
        {{"full", "1980-02-30"}, 2, "kazane-chart: '1980-02-30': no such date"},
        {{"full", "1980-04-09", "25:00"}, 2, "kazane-chart: '25:00': the time \"25:00\" cannot be read"},
        {{"full", "--with=1986-13-01", "1980-04-09"}, 2, "kazane-chart: '1986-13-01': no such date"},
        {{"full", "--with=1986-03-14/7:7x", "1980-04-09"}, 2, "kazane-chart: '7:7x': the time \"7:7x\" cannot be read"},
        {{"full", "--with=1986-03-14", "--with=1990-01-01", "1980-04-09"}, 2, "'--with=1990-01-01': given twice"},
        {{"full", "--with"}, 2, "'--with': a value is missing"},
        {{"full"}, 2, "Usage: "},
        {{"full", "1980-04-09", "5", "6"}, 2, "Usage: "},
        {{"full", "--batch"}, 2, "full takes one DATE [HOUR]"},
        {{"--with=1986-03-14", "1980-04-09"}, 2, "--with belongs to the full command"},
        {{"full", "--nonsense", "1980-04-09"}, 2, "unknown option"},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.back() << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args.back();
    }
    // The same operand is refused with the same message as the single chart's.
    EXPECT_EQ(runTool({"full", "1980-02-30"}).err, runTool({"1980-02-30"}).err);
}

}  // namespace
}  // namespace kazane::cli
