// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart reading's texts: the sentences of the relations, the ten-god families of the
// elements, the pair's lines and the printed sheet. The births and their values are the ones
// worked by hand in tests/engine/full_chart_test.cpp:
//   A 1980-04-09 07:30  庚申己 庚辰乙 壬子癸 甲辰戊
//   B 1986-03-14        丙寅戊 辛卯甲 丁巳丙 (hour unknown)
#include <gtest/gtest.h>

#include <algorithm>

#include "reading_rows.h"
#include "readings/detail_reading.h"

namespace kazane {
namespace {

constexpr int DetailReading = 11;

ChartRows pair(bool classical = true, bool upperOnly = false) {
    return test::rowsOf({1980, 4, 9, 5, u"甲"}, {1986, 3, 14, 0, u"乙"}, DetailReading, classical, upperOnly);
}

// Against the day stem's element, round the 相生 circle: itself 比劫, what it feeds 食傷, what it
// rules 財, what rules it 官, what feeds it 印. 壬 is 水: 水 比劫, 木 食傷, 火 財, 土 官, 金 印.
TEST(DetailReading, ElementFamiliesAgainstTheDayStem) {
    struct Case {
        Stem dayStem;
        const char16_t* families;  // 木 火 土 金 水
    };
    const Case cases[] = {
        {8, u"食傷財官印比劫"},  // 壬
        {4, u"官印比劫食傷財"},  // 戊 (土): 木 rules it, 火 feeds it
        {1, u"比劫食傷財官印"},  // 乙 (木)
    };
    for (const Case& c : cases) {
        std::u16string families;
        for (Element e = 0; e < 5; ++e) families += elementFamily(e, c.dayStem);
        EXPECT_EQ(families, c.families) << c.dayStem;
    }
}

TEST(DetailReading, PersonInPlainJapanese) {
    const DetailPerson a = buildDetailPerson(pair(), 0);
    ASSERT_TRUE(a.shown);
    EXPECT_EQ(a.title, u"甲");
    ASSERT_EQ(a.hidden.size(), 12u);  // 申 4, 辰 3, 子 2, 辰 3
    EXPECT_EQ(a.hidden[0].stem + a.hidden[0].god + a.hidden[0].days, u"己正官0～7日");
    EXPECT_TRUE(a.hidden[0].chosen);
    EXPECT_EQ(a.hidden[3].days, u"14日～");
    EXPECT_EQ(a.nayin[2], u"桑柘木");
    EXPECT_EQ(a.conception + a.lifePalace + a.bodyPalace, u"辛未乙酉乙酉");
    const std::vector<std::u16string> relations = {
        u"年柱・月柱・日柱：申・辰・子の三合", u"年柱・日柱・時柱：申・子・辰の三合", u"年柱と日柱：申と子の半会",
        u"月柱と日柱：辰と子の半会",           u"日柱と時柱：子と辰の半会",           u"月柱と時柱：辰と辰の自刑",
    };
    EXPECT_EQ(a.relations, relations);
    EXPECT_EQ(a.energyTotal, u"26（強）");

    const DetailPerson b = buildDetailPerson(pair(false), 1);
    EXPECT_TRUE(b.pillars[3].empty());
    EXPECT_EQ(b.lifePalace, u"時刻不明");
    EXPECT_EQ(b.stages[3], u"時刻不明");
    EXPECT_EQ(b.energyTotal, u"18（中）");
    EXPECT_EQ(b.relations.front(), u"年柱と月柱：火と\u328Eの干合");  // 丙 火, 辛 ㊎ in the grid's notation

    EXPECT_FALSE(buildDetailPerson(pair(true, true), 1).shown);
}

// A with B: the day stems 壬丁 make a 干合, the day branches 子巳 nothing; then the others in kind
// order (the engine test's list without the day pair).
TEST(DetailReading, PairLinesDayStemsAndBranchesFirst) {
    const std::vector<std::u16string> lines = detailPairLines(pair());
    ASSERT_EQ(lines.size(), 2u + 8u);
    EXPECT_EQ(lines[0], u"日干同士：壬と丁　干合");
    EXPECT_EQ(lines[1], u"日支同士：子と巳　関係なし");
    EXPECT_EQ(lines[2], u"甲の年柱と乙の日柱：申と巳の支合");
    EXPECT_EQ(lines[9], u"甲の年柱と乙の日柱：申と巳の破");
    EXPECT_TRUE(detailPairLines(pair(true, true)).empty());
    EXPECT_FALSE(detailPairShown(pair(true, true)));
}

TEST(DetailReading, SheetHasEveryHiddenStemAndRelation) {
    ReadingSheet sheet;
    detailSheet(sheet, pair());
    ASSERT_EQ(sheet.blocks.size(), 3u);
    EXPECT_EQ(sheet.blocks[2].heading, u"二人の関係");
    const auto has = [&](std::size_t block, std::u16string_view label, std::u16string_view text) {
        const std::vector<SheetLine>& lines = sheet.blocks[block].lines;
        return std::any_of(lines.begin(), lines.end(),
                           [&](const SheetLine& line) { return line.label == label && line.text == text; });
    };
    EXPECT_TRUE(has(0, u"年柱の蔵干", u"己　正官　0～7日　○"));
    EXPECT_TRUE(has(0, u"時柱の蔵干", u"戊　偏官　13日～　○"));
    EXPECT_TRUE(has(0, u"干支の関係", u"月柱と時柱：辰と辰の自刑"));
    EXPECT_TRUE(has(0, u"十二運エネルギー合計", u"26（強）"));
    EXPECT_TRUE(has(1, u"干支の関係", u"年柱と日柱：寅と巳の害"));
    EXPECT_TRUE(has(2, u"", u"日干同士：壬と丁　干合"));
}

}  // namespace
}  // namespace kazane
