// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart luck in-process: the comma-separated lines, the table, this year from the clock and
// the one-line refusals. The worked example 2000-01-01 11:30, man, is the engine test's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/chart_cli.h"
#include "output_lines.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using Result = test::ToolResult;
using test::runTool;

using test::lines;

TEST(LuckCli, CsvLinesInTheirOrderWithCrLfAndNoByteOrderMark) {
    const Result r = runTool({"luck", "--csv", "--classical", "--sex=m", "--years=2026-2028", "2000-01-01", "11:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 3), "立");  // no byte order mark
    EXPECT_EQ(r.out.find('\n'), r.out.find("\r\n") + 1);
    const std::vector<std::string> got = lines(r.out, "\r\n");
    ASSERT_EQ(got.size(), 1u + 10u + 3u);
    EXPECT_EQ(got[0], "立運,逆行,8,0,0");
    EXPECT_EQ(got[1], "大運,1,8,17,2008,2017,乙亥,正官,偏財,絶,,,");
    EXPECT_EQ(got[2], "大運,2,18,27,2018,2027,甲戌,偏官,比肩,墓,,,年");
    EXPECT_EQ(got[3], "大運,3,28,37,2028,2037,癸酉,正財,傷官,死,,年,");
    EXPECT_EQ(got[10], "大運,10,98,107,2098,2107,丙寅,偏印,偏官,長生,,,");
    EXPECT_EQ(got[11], "年運,2026,丙午,偏印,印綬,帝旺,,月,,26,2");
    EXPECT_EQ(got[13], "年運,2028,戊申,比肩,食神,病,,,,28,3");
    EXPECT_EQ(r.out.size(), r.out.find("年運,2028") + got[13].size() + 2);  // ends in CR LF
}

TEST(LuckCli, DefaultNotationMinutesAndTheYearsAroundTheCourse) {
    Result r = runTool(
        {"luck", "--csv", "--sex", "m", "--luck-method=minutes", "--years", "2000-2008", "2000-01-01", "11:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> got = lines(r.out, "\r\n");
    EXPECT_EQ(got[0], "立運,逆行,8,2,3");
    EXPECT_EQ(got[1], "大運,1,8,17,2008,2017,㊍亥,F,C,絶,,,");
    EXPECT_EQ(got[11], "年運,2000,金辰,A,R,冠帯,,,,0,0");  // before the start age
    EXPECT_EQ(got[19], "年運,2008,土子,R,D,胎,空亡,日時,,8,1");
    // Past the tenth luck pillar the column is empty.
    r = runTool({"luck", "--csv", "--sex=m", "--years=2107-2108", "2000-01-01"});
    got = lines(r.out, "\r\n");
    EXPECT_EQ(got[11].substr(got[11].rfind(',')), ",10");
    EXPECT_EQ(got[12].back(), ',');
    // Before the birth a year has neither an age nor a luck pillar in force.
    r = runTool({"luck", "--csv", "--sex=m", "--years=1999-2000", "2000-01-01"});
    got = lines(r.out, "\r\n");
    EXPECT_EQ(got[11].substr(got[11].size() - 2), ",,") << got[11];
    EXPECT_EQ(got[12].substr(got[12].size() - 4), ",0,0") << got[12];
}

TEST(LuckCli, ThisYearComesFromTheProgramsClock) {
    ASSERT_EQ(setenv("KAZANE_TODAY", "2031-06-15", 1), 0);
    const Result r = runTool({"luck", "--csv", "--sex=f", "2000-01-01"});
    ASSERT_EQ(unsetenv("KAZANE_TODAY"), 0);
    const std::vector<std::string> got = lines(r.out, "\r\n");
    ASSERT_EQ(got.size(), 21u);
    EXPECT_EQ(got[11].substr(0, 11), "年運,2031");
    EXPECT_EQ(got[20].substr(0, 11), "年運,2040");
    EXPECT_EQ(got[0], "立運,順行,2,0,0");
}

TEST(LuckCli, TableShowsTheMonthPillarBeforeTheStartAge) {
    const Result r = runTool({"luck", "--classical", "--sex=m", "--years=2026-2026", "2000-01-01", "11:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "逆行  立運 8歳  日数法");
    EXPECT_NE(r.out.find("\n月柱\t0-7\t2000-2007\t丙子\t偏印\t正財\t胎\t空亡\t日時\t\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n1\t8-17\t2008-2017\t乙亥\t正官\t偏財\t絶\t\t\t\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n2026\t26\t2\t丙午\t"), std::string::npos) << r.out;
}

// --luck-rounding on the worked example's 25 days: the start age with its months in the table's
// first line and the CSV's 立運 line, the method named with what it does with the remainder; the
// luck pillars and the month pillar before them keep the whole years.
TEST(LuckCli, TheRoundingOfTheDaysInTheTableAndTheCsv) {
    struct Case {
        const char* rounding;
        const char* first;
        const char* csv;
    };
    const Case cases[] = {
        {"--luck-rounding=round", "逆行  立運 8歳  日数法", "立運,逆行,8,0,0"},
        {"--luck-rounding=floor", "逆行  立運 8歳  日数法（切り捨て）", "立運,逆行,8,0,0"},
        {"--luck-rounding=months", "逆行  立運 8歳4か月  日数法（1日を4か月）", "立運,逆行,8,4,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounding);
        const Result table =
            runTool({"luck", "--classical", "--sex=m", "--years=2026-2026", c.rounding, "2000-01-01", "11:30"});
        ASSERT_EQ(table.status, 0) << table.err;
        EXPECT_EQ(table.out.substr(0, table.out.find('\n')), c.first);
        EXPECT_NE(table.out.find("\n月柱\t0-7\t2000-2007\t丙子\t"), std::string::npos) << table.out;
        EXPECT_NE(table.out.find("\n1\t8-17\t2008-2017\t乙亥\t"), std::string::npos) << table.out;
        const Result csv = runTool(
            {"luck", "--csv", "--classical", "--sex=m", "--years=2026-2026", c.rounding, "2000-01-01", "11:30"});
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> got = lines(csv.out, "\r\n");
        EXPECT_EQ(got[0], c.csv);
        EXPECT_EQ(got[1], "大運,1,8,17,2008,2017,乙亥,正官,偏財,絶,,,");
    }
    // 分単位 names no rounding.
    const Result minutes = runTool({"luck", "--sex=m", "--luck-method=minutes", "--luck-rounding=floor",
                                    "--years=2026-2026", "2000-01-01", "11:30"});
    EXPECT_EQ(minutes.out.substr(0, minutes.out.find('\n')), "逆行  立運 8歳2か月3日  分単位");
}

TEST(LuckCli, BadInputGetsOneLineAndAFailingStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* names;
    };
    const Case cases[] = {
        {{"luck", "2000-01-01"}, 2, "--sex"},
        {{"luck", "--sex=m", "--luck-method=minutes", "2000-01-01"}, 2, "HH:MM"},
        {{"luck", "--sex=m", "--luck-method=hours", "2000-01-01"}, 2, "days or minutes"},
        {{"luck", "--sex=m", "--luck-rounding=up", "2000-01-01"}, 2, "round, floor or months"},
        {{"--luck-rounding=floor", "2000-01-01"}, 2, "luck-rounding"},
        {{"luck", "--sex=m", "--years=2030-2020", "2000-01-01"}, 2, "FROM-TO"},
        {{"luck", "--sex=m", "--years=20-30", "2000-01-01"}, 2, "FROM-TO"},
        {{"luck", "--sex=m", "--years=2290-2300", "2000-01-01"}, 2, "between 1600 and 2299"},  // the window's range
        {{"luck", "--sex=m", "2000-02-30"}, 2, "no such date"},
        {{"--years=2020-2030", "2000-01-01"}, 2, "luck command"},
        {{"luck", "--sex=m", "--batch"}, 2, "not --batch"},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, c.status) << c.names;
        EXPECT_TRUE(r.out.empty()) << c.names;
        // One line names the fault; a misuse of the command line adds the usage after it.
        EXPECT_EQ(r.err.rfind("kazane-chart: ", 0), 0u) << r.err;
        EXPECT_LT(r.err.find(c.names), r.err.find('\n')) << r.err;
    }
}

}  // namespace
}  // namespace kazane::cli
