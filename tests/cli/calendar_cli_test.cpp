// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart calendar and find in-process: their lines, the options each takes and the
// refusals. The pillars were worked out by hand: the day counts 60 from 戊午 on 2000-01-01 (JDN
// 2451545), the year changes at 立春, the month stem follows 五虎遁 and the 子 hour's stem 五鼠遁.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/chart_cli.h"
#include "output_lines.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using Result = test::ToolResult;
using test::runTool;

using test::lines;

TEST(CalendarCli, LeapFebruaryAsLinesInBothNotations) {
    // 2024-02-04 is 8800 days after 2000-01-01: (54 + 8800) mod 60 = 34, 戊戌, a Sunday. Before the
    // 立春 of that day the year is 2023's 癸卯 and the month its 丑 month, 乙丑 (戊・癸 years open
    // with 甲寅); from it 甲辰 and 丙寅.
    Result r = runTool({"calendar", "--csv", "--classical", "2024-02"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> got = lines(r.out, "\r\n");
    ASSERT_EQ(got.size(), 29u);
    EXPECT_EQ(r.out.size(), r.out.rfind("\r\n") + 2);
    EXPECT_EQ(got[0], "2024-02-01,木,癸卯,乙丑,乙未,,");
    EXPECT_EQ(got[3].substr(0, got[3].rfind(',')), "2024-02-04,日,甲辰,丙寅,戊戌,立春");
    EXPECT_EQ(got[3].size() - got[3].rfind(',') - 1, 5u);  // HH:MM
    EXPECT_EQ(got[28], "2024-02-29,木,甲辰,丙寅,癸亥,,");
    r = runTool({"calendar", "--csv", "2024-02"});
    got = lines(r.out, "\r\n");
    EXPECT_EQ(got[0], "2024-02-01,木,㊌卯,㊍丑,㊍未,,");
    EXPECT_EQ(got[28], "2024-02-29,木,木辰,火寅,㊌亥,,");
}

TEST(CalendarCli, TextAndTheMonthsAtBothEnds) {
    Result r = runTool({"calendar", "--classical", "2024-02"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> got = lines(r.out, "\n");
    EXPECT_EQ(got[0], "2024年2月");
    EXPECT_EQ(got[1], " 1日～ 3日  癸卯年 乙丑月");
    EXPECT_EQ(got[2].substr(0, got[2].rfind(' ')), " 4日～29日  甲辰年 丙寅月  立春 2月4日");
    for (const char* month : {"1600-01", "2199-12"}) {
        r = runTool({"calendar", "--csv", month});
        EXPECT_EQ(r.status, 0) << month << r.err;
        EXPECT_EQ(lines(r.out, "\r\n").size(), 31u) << month;
    }
}

TEST(CalendarCli, RefusesSettingsAndMonthsItCannotShow) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"calendar", "--term-rule=time", "2024-02"}, 2},  // the day rule whatever the settings
        {{"calendar", "--day-change=23", "2024-02"}, 2},
        {{"calendar", "2200-01"}, 2},
        {{"calendar", "1599-12"}, 2},
        {{"calendar", "2024-13"}, 2},
        {{"calendar", "2024-2"}, 2},
        {{"calendar"}, 2},
        {{"calendar", "2024-02", "2024-03"}, 2},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_TRUE(r.out.empty()) << c.args.back();
        EXPECT_FALSE(r.err.empty()) << c.args.back();
    }
}

TEST(FindCli, TheDateOfThreePillarsAndThePeriodsOfFour) {
    // 2024-03-10: 8835 days after 2000-01-01, (54 + 8835) mod 60 = 9, 癸酉; after 啓蟄 (03-05) the
    // 卯 month of a 甲 year, 丁卯. A 癸 day's 子 hour is 壬子.
    Result r = runTool({"find", "--from=2024", "--to", "2024", "甲辰", "丁卯", "癸酉"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "令和6年（2024年）3月10日\n");
    // In the symbol notation, the same.
    r = runTool({"find", "--csv", "--from=2024", "--to=2024", "木辰", "㊋卯", "㊌酉"});
    EXPECT_EQ(r.out, "2024-03-10,\r\n");
    // With the hour: the early 子 of the 10th; the late 子 of the 10th has the 11th's 甲子.
    r = runTool({"find", "--csv", "--from=2024", "--to=2024", "甲辰", "丁卯", "癸酉", "壬子"});
    EXPECT_EQ(r.out, "2024-03-10,1\r\n");
    // With the day changing at 23:00 the late 子 of the 9th is already 癸酉 with its 壬子 hour.
    r = runTool({"find", "--csv", "--day-change=23", "--from=2024", "--to=2024", "甲辰", "丁卯", "癸酉", "壬子"});
    EXPECT_EQ(r.out, "2024-03-09,13\r\n2024-03-10,1\r\n");
    // With 23:00-23:59 on the day's own 子, both 子 periods of the 10th are 壬子.
    r = runTool({"find", "--csv", "--late-zi=same", "--from=2024", "--to=2024", "甲辰", "丁卯", "癸酉", "壬子"});
    EXPECT_EQ(r.out, "2024-03-10,1\r\n2024-03-10,13\r\n");
    // 立春 1988-02-04 23:43 JST counts on the 5th by the day rule; at 22:43 CST on the 4th, 己丑.
    r = runTool({"find", "--csv", "--from=1988", "--to=1988", "戊辰", "甲寅", "己丑"});
    EXPECT_EQ(r.out, "");
    r = runTool({"find", "--csv", "--term-clock", "cst", "--from=1988", "--to=1988", "戊辰", "甲寅", "己丑"});
    EXPECT_EQ(r.out, "1988-02-04,\r\n");
    // The text names the period.
    r = runTool({"find", "--day-change", "23", "--from=2024", "--to=2024", "甲辰", "丁卯", "癸酉", "壬子"});
    EXPECT_EQ(lines(r.out, "\n").size(), 2u);
    EXPECT_NE(r.out.find("令和6年（2024年）3月9日\u3000"), std::string::npos) << r.out;
    // Over the whole range the date recurs only in 甲辰 years (every 60 years), in order.
    r = runTool({"find", "--csv", "甲辰", "丁卯", "癸酉"});
    const std::vector<std::string> all = lines(r.out, "\r\n");
    ASSERT_FALSE(all.empty());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ((std::stoi(all[i].substr(0, 4)) - 2024) % 60, 0) << all[i];
        if (i > 0) {
            EXPECT_LT(all[i - 1], all[i]);
        }
    }
}

TEST(FindCli, NoDateIsNoErrorButBadPillarsAndRangesAre) {
    // 甲寅 cannot be a month of a 甲 year, whose 寅 month is 丙寅.
    // The note names the pillar refused and what would follow.
    Result r = runTool({"find", "甲辰", "甲寅", "癸酉"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err,
              "kazane-chart: the month pillar 甲寅 cannot follow the year pillar 甲辰: that year's months are 丙寅 to "
              "丁丑 (五虎遁)\n");
    // 癸 days have 壬子 to 癸亥, and 甲子 from 23:00 unless the day changes then; in the symbols.
    r = runTool({"find", "木辰", "㊋卯", "㊌酉", "火寅"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.err,
        "kazane-chart: the hour pillar 火寅 cannot follow the day pillar ㊌酉: that day's hours are 水子 to ㊌亥, "
        "and 木子 from 23:00 (五鼠遁)\n");
    r = runTool({"find", "--day-change=23", "甲辰", "丁卯", "癸酉", "甲子"});
    EXPECT_EQ(r.err,
              "kazane-chart: the hour pillar 甲子 cannot follow the day pillar 癸酉: that day's hours are 壬子 to 癸亥 "
              "(五鼠遁)\n");
    struct Case {
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{"find", "甲丑", "丁卯", "癸酉"}},  // a yang stem with a yin branch
        {{"find", "甲辰", "丁卯", "癸"}},
        {{"find", "甲辰", "丁卯", "癸酉", "壬"}},
        {{"find", "--from=1599", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--to=2200", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--from=2030", "--to=2020", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--from=20x0", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--solar-time=mean", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--hidden-stems=main", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--luck-rounding=floor", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--late-zi=today", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--term-rule=minute", "甲辰", "丁卯", "癸酉"}},
        {{"find", "--sex=m", "甲辰", "丁卯", "癸酉"}},
        {{"find", "甲辰", "丁卯"}},
    };
    // A setting beyond the pillars is refused by its option, naming those a search takes.
    r = runTool({"find", "--hidden-stems=main", "甲辰", "丁卯", "癸酉"});
    EXPECT_EQ(r.err,
              "kazane-chart: --hidden-stems: a search from pillars takes only the settings of the pillars "
              "(--term-rule, --term-clock, --day-change, --late-zi)\n");
    r = runTool({"find", "--solar-time=mean", "甲辰", "丁卯", "癸酉"});
    EXPECT_EQ(r.err.substr(0, r.err.find(':', 14)), "kazane-chart: --solar-time");
    for (const Case& c : cases) {
        r = runTool(c.args);
        EXPECT_EQ(r.status, 2) << c.args[1];
        EXPECT_TRUE(r.out.empty()) << c.args[1];
        // One line naming what is wrong, or the usage for a wrong number of pillars.
        EXPECT_TRUE(r.err.rfind("kazane-chart: ", 0) == 0 || r.err.rfind("Usage: ", 0) == 0) << r.err;
    }
}

}  // namespace
}  // namespace kazane::cli
