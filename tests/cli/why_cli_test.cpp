// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart why run in-process: the paragraphs in their order, the layout of the text, and
// the refusals of what it does not take.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/chart_cli.h"
#include "output_lines.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using Result = test::ToolResult;
using test::runTool;

// The paragraph headings of an output, in order.
std::vector<std::string> headings(const std::string& out) {
    std::vector<std::string> found;
    for (const std::string& line : test::lines(out, "\n"))
        if (line.rfind("【", 0) == 0) found.push_back(line);
    return found;
}

// The lines of the paragraph under `heading`.
std::vector<std::string> paragraph(const std::string& out, const std::string& heading) {
    std::vector<std::string> body;
    bool inside = false;
    for (const std::string& line : test::lines(out, "\n")) {
        if (inside && line.empty()) break;
        if (inside) body.push_back(line);
        if (line == heading) inside = true;
    }
    return body;
}

// 1990-01-05 23:50 under the time rule, after 小寒 (1990-01-05 23:34): the 丑 month of the 己巳
// year (五虎遁: 己 years start 寅 at 丙, 丑 eleven months on is 丁); the hidden stem counts from the
// next day, the late term's day 0, so 0日 and 丑's first stem 癸. Under the day rule the birth is
// before the term, so 【設定】 names the month's cells.
TEST(WhyCli, ParagraphsInOrderWithTheTermAndItsCount) {
    const Result r = runTool({"why", "--classical", "--term-rule=time", "1990-01-05", "23:50"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    EXPECT_EQ(r.out.rfind("【年柱】\n", 0), 0u);
    EXPECT_NE(r.out.find("\n\n【月柱】\n"), std::string::npos);

    // Without the star paragraphs, which only stand where a list has stars, the order is fixed.
    std::vector<std::string> fixed;
    const std::vector<std::string> all = headings(r.out);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].find("の特殊星】") != std::string::npos) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(all[i].substr(0, all[i].find("の特殊星")), all[i - 1].substr(0, all[i - 1].find("の十二運")));
            continue;
        }
        fixed.push_back(all[i]);
    }
    std::vector<std::string> expected;
    for (const char* pillar : {"年柱", "月柱", "日柱", "時柱"})
        for (const char* cell : {"", "の蔵干", "の通変星", "の十二運"})
            expected.push_back(std::string("【") + pillar + cell + "】");
    expected.push_back("【空亡】");
    expected.push_back("【設定】");
    EXPECT_EQ(fixed, expected);

    const std::vector<std::string> month = paragraph(r.out, "【月柱】");
    ASSERT_EQ(month.size(), 4u);
    EXPECT_EQ(month[0], "生まれ 1990-01-05 23:50 は節 小寒 1990-01-05 23:34以後（節入り時刻で判定）");
    EXPECT_EQ(month[1], "月を開いた節: 小寒 1990-01-05 23:34 → 月支 丑");
    EXPECT_EQ(month[2], "五虎遁: 年干 己 の年は寅月が 丙、丑月はその11か月後 → 月干 丁");
    EXPECT_EQ(month[3], "月柱 丁丑（60干支の14番目）");
    const std::vector<std::string> hidden = paragraph(r.out, "【月柱の蔵干】");
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[0], "節 小寒 1990-01-05 23:34 の日（23時以後の節のため翌日） 1990-01-06 を0日として 0日");
    EXPECT_EQ(hidden[1], "月支 丑 の表: 癸 0〜9日、辛 10〜12日、己 13日〜 → 癸");
    const std::vector<std::string> settings = paragraph(r.out, "【設定】");
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings[0].rfind("月と年の変わり目: 節入り時刻で判定 → ", 0), 0u);
    EXPECT_NE(settings[0].find("月柱"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 1), "\n");
    EXPECT_NE(r.out.substr(r.out.size() - 2), "\n\n");
}

// Without an hour there are no hour paragraphs; under the default settings no 【設定】. The default
// notation writes the stems as the grid does (庚 金, 己 ㊏).
TEST(WhyCli, UnknownHourAndDefaultNotation) {
    const Result r = runTool({"why", "1990-01-20"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("【時柱"), std::string::npos);
    EXPECT_EQ(r.out.find("【設定】"), std::string::npos);
    const std::vector<std::string> year = paragraph(r.out, "【年柱】");
    ASSERT_EQ(year.size(), 3u);
    EXPECT_EQ(year[2], "→ 1989年の干支 ㊏巳（60干支の6番目）");
}

TEST(WhyCli, RefusesWhatItDoesNotTake) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;  // in the error output
    };
    const Case cases[] = {
        {{"why"}, 2, "Usage:"},
        {{"why", "--csv", "1990-01-20"}, 2, "why takes one DATE"},
        {{"why", "--batch"}, 2, "why takes one DATE"},
        {{"why", "1990-02-30"}, 2, "'1990-02-30'"},
        {{"why", "1990-01-20", "25:00"}, 2, "'25:00'"},
        {{"why", "1990-01-20", "1", "2"}, 2, "Usage:"},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace
}  // namespace kazane::cli
