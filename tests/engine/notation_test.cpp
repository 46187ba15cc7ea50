// SPDX-License-Identifier: GPL-3.0-or-later
// The chart cells in both notations and the splitting of star lists over two lines.
#include <gtest/gtest.h>

#include "engine/chart.h"
#include "engine/notation.h"
#include "test_text.h"

namespace kazane {
namespace {

// Fills the star list from index 0 in the given order; slots past the given stars keep what
// emptyStarList put in them, so list({}) is the empty list.
StarList list(std::initializer_list<SpecialStar> stars) {
    StarList l = emptyStarList();
    std::size_t i = 0;
    for (SpecialStar s : stars) l[i++] = s;
    return l;
}

// Each expected text starts every line with a space, separates names on a line with ", " and
// breaks lines with "\n". Where the break falls depends on the count of stars and on the lengths
// of their names, as each case's label states.
TEST(FormatStarList, SplitsByCountAndByLength) {
    struct Case {
        const char* rule;
        StarList stars;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"empty", list({}), u""},
        {"one star, one line", list({8}), u" 咸池"},
        {"two stars, one a line", list({8, 11}), u" 咸池\n 囚獄"},
        {"three stars, two and one", list({3, 8, 11}), u" 羊刃, 咸池\n 囚獄"},
        {"four short names: total 12, middle 6 in the third, e = 9", list({0, 3, 4, 7}), u" 暗禄, 羊刃, 紅艶\n 華蓋"},
        {"the 1974 year list: e = 18 > 16, all on one line", list({0, 1, 5, 5, 6, 6, 10, 13}),
         u" 暗禄, 文昌貴人, 天徳貴人, 天徳貴人, 月徳貴人, 月徳貴人, 血刃, 駅馬"},
        {"long names first: the break falls early", list({1, 2, 3, 4}), u" 文昌貴人, 天乙貴人\n 羊刃, 紅艶"},
    };
    // The rule is streamed into the failure message so a failing case can be named.
    for (const Case& c : cases) EXPECT_EQ(test::utf8(formatStarList(c.stars)), test::utf8(c.text)) << c.rule;
}

// Cells run year, month, day, hour, as the classical row shows: 己卯, 丙子, 戊午 and 戊午. The plain
// notation writes the stems as element signs, for example ㊏ for 己.
TEST(ChartCells, Born2000January1stInBothNotations) {
    const PersonChart chart = computeChart(2000, 1, 1, 7);
    const ChartCells plain = chartCells(chart, 7, false);
    const ChartCells classical = chartCells(chart, 7, true);
    const char* basic[] = {"㊏卯㊍", "火子㊌", "土午㊋", "土午㊋"};
    const char* gods[] = {"S   F", "G   D", "      H", "R   H"};
    const char* stages[] = {"沐浴", "胎", "帝旺", "帝旺"};
    const char* stars[] = {" 咸池", " 咸池\n 囚獄", " 羊刃\n 咸池", " 羊刃"};
    const char* classicalBasic[] = {"己卯乙", "丙子癸", "戊午丁", "戊午丁"};
    // The day column has no stem god. The classical cell pads that place with two ideographic
    // spaces and the plain cell with spaces, so the branch god keeps its position.
    const char* classicalGods[] = {"劫財 正官", "偏印 正財", "\u3000\u3000 印綬", "比肩 印綬"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(test::utf8(plain.basic[i]), basic[i]);
        EXPECT_EQ(test::utf8(plain.gods[i]), gods[i]);
        EXPECT_EQ(test::utf8(plain.stages[i]), stages[i]);
        EXPECT_EQ(test::utf8(plain.stars[i]), stars[i]);
        EXPECT_EQ(test::utf8(classical.basic[i]), classicalBasic[i]);
        EXPECT_EQ(test::utf8(classical.gods[i]), classicalGods[i]);
        // Stages and stars do not depend on the notation, so both calls must give the same text.
        EXPECT_EQ(classical.stages[i], plain.stages[i]);
        EXPECT_EQ(classical.stars[i], plain.stars[i]);
    }
}

// Hour 0 here is the unknown hour: only the hour column goes empty, and the day column is still
// filled.
TEST(ChartCells, UnknownHourLeavesTheHourCellsEmpty) {
    const ChartCells cells = chartCells(computeChart(2000, 1, 1, 0), 0, false);
    EXPECT_TRUE(cells.basic[3].empty());
    EXPECT_TRUE(cells.gods[3].empty());
    EXPECT_TRUE(cells.stages[3].empty());
    EXPECT_TRUE(cells.stars[3].empty());
    EXPECT_EQ(test::utf8(cells.basic[2]), "土午㊋");
}

}  // namespace
}  // namespace kazane
