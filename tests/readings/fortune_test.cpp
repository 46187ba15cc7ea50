// The fortune reading: the page table read by both month stars, and the texts of both blocks
// for a real pair in both notations, in upper-only mode and for another entry of the list.
#include <gtest/gtest.h>

#include "readings/fortune.h"
#include "tests/engine/test_text.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::utf8;

// TenGod: 比肩 0, 劫財 1, 食神 2, 傷官 3, 偏財 4, 正財 5, 偏官 6, 正官 7, 偏印 8, 印綬 9.
TEST(FortunePages, RowIsTheHiddenStemStarColumnTheMonthStemStar) {
    struct Case {
        const char* rule;
        TenGod hidden, stem;
        int combination, type;
    };
    const Case cases[] = {
        {"食神 with 食神: first cell", 2, 2, 52, 59},
        {"劫財 with 劫財: last cell", 1, 1, 128, 129},
        {"傷官 with 偏印", 3, 8, 63, 67},
        {"偏印 with 傷官: not the same cell", 8, 3, 99, 105},
        {"比肩 with 劫財", 0, 1, 121, 121},
        {"劫財 with 比肩", 1, 0, 127, 129},
        {"正官 with 偏官", 7, 6, 93, 97},
        {"印綬 with 正財", 9, 5, 108, 113},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fortuneCombinationPage(c.hidden, c.stem), c.combination) << c.rule;
        EXPECT_EQ(fortuneTypePage(c.hidden), c.type) << c.rule;
    }
}

TEST(FortunePages, EveryTypePageFollowsItsCombinationPages) {
    for (TenGod hidden = 0; hidden < TenGodCount; ++hidden)
        for (TenGod stem = 0; stem < TenGodCount; ++stem)
            EXPECT_LE(fortuneCombinationPage(hidden, stem), fortuneTypePage(hidden)) << hidden << ", " << stem;
}

// 2000-01-01, 11:00: 己卯 丙子 戊午 戊午; month stars 正財 (hidden 癸) and 偏印 (stem 丙).
// 1974-03-15, 7:00: 甲寅 丁卯 乙卯 庚辰; month stars 劫財 (hidden 甲) and 食神 (stem 丁).
const test::Birth NewYear2000{2000, 1, 1, 7, u""};
const test::Birth March1974{1974, 3, 15, 5, u"鈴木"};

struct ExpectedBlock {
    const char* title;
    const char* starLabel;
    const char* combinationPage;
    const char* caption;
    const char* stageRow;
    const char* specialStarRow;
    const char* strengthRow;
    const char* combinationRow;
    const char* voidRow;
};

void expectBlock(const FortuneBlock& block, const ExpectedBlock& expected, const char* rule) {
    EXPECT_EQ(utf8(block.title), expected.title) << rule;
    EXPECT_EQ(utf8(block.starLabel), expected.starLabel) << rule;
    EXPECT_EQ(utf8(block.combinationPage), expected.combinationPage) << rule;
    EXPECT_EQ(utf8(block.caption), expected.caption) << rule;
    EXPECT_EQ(utf8(block.stageRow), expected.stageRow) << rule;
    EXPECT_EQ(utf8(block.specialStarRow), expected.specialStarRow) << rule;
    EXPECT_EQ(utf8(block.strengthRow), expected.strengthRow) << rule;
    EXPECT_EQ(utf8(block.combinationRow), expected.combinationRow) << rule;
    EXPECT_EQ(utf8(block.voidRow), expected.voidRow) << rule;
}

const ExpectedBlock Empty{"", "", "", "", "", "", "", "", ""};

TEST(FortuneTexts, BothBlocksOfARealPair) {
    struct Case {
        const char* rule;
        bool classical;
        bool upperOnly;
        int readingIndex;
        const char* stageLabel;
        const char* specialStarLabel;
        ExpectedBlock upper, lower;
        bool lowerBlockShown;
    };
    const Case cases[] = {
        {"default notation", false, false, 1, "補運", "吉凶星",
         {"上段", "D → Gの運勢", "P.80", "Dタイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)",
          "羊刃x2(23), 咸池x3(24), 囚獄(24)", "身弱　2個の強い補運あり", "あり 土 ― ㊌", "子  丑　月柱空亡"},
         {"鈴木", "S → Aの運勢", "P.122", "Sタイプの吉凶判断　P.129", "帝旺(強),  建禄(強),  建禄(強),  冠帯(強)",
          "羊刃(23), 月徳貴人x2(23), 咸池x2(24)", "身旺  日柱左 ㊍ ― 3月(卯月)生", "なし", "子  丑　"},
         true},
        {"classical notation: labels, stars and stems change, pages stay", true, false, 1, "十二運", "特殊星[神殺]",
         {"上段", "正財 → 偏印の運勢", "P.80", "正財タイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)",
          "羊刃x2(23), 咸池x3(24), 囚獄(24)", "身弱　2個の強い十二運あり", "あり 戊 ― 癸", "子  丑　月柱空亡"},
         {"鈴木", "劫財 → 食神の運勢", "P.122", "劫財タイプの吉凶判断　P.129", "帝旺(強),  建禄(強),  建禄(強),  冠帯(強)",
          "羊刃(23), 月徳貴人x2(23), 咸池x2(24)", "身旺  日柱左 乙 ― 3月(卯月)生", "なし", "子  丑　"},
         true},
        {"upper-only: the lower block is hidden and empty", true, true, 1, "十二運", "特殊星[神殺]",
         {"上段", "正財 → 偏印の運勢", "P.80", "正財タイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)",
          "羊刃x2(23), 咸池x3(24), 囚獄(24)", "身弱　2個の強い十二運あり", "あり 戊 ― 癸", "子  丑　月柱空亡"},
         Empty, false},
        {"another entry: empty texts, template labels", true, true, 0, "補運", "吉凶星", Empty, Empty, true},
    };
    for (const Case& c : cases) {
        const FortuneTexts texts =
            buildFortuneTexts(test::rowsOf(NewYear2000, March1974, c.readingIndex, c.classical, c.upperOnly));
        EXPECT_EQ(utf8(texts.stageLabel), c.stageLabel) << c.rule;
        EXPECT_EQ(utf8(texts.specialStarLabel), c.specialStarLabel) << c.rule;
        expectBlock(texts.blocks[0], c.upper, c.rule);
        expectBlock(texts.blocks[1], c.lower, c.rule);
        EXPECT_EQ(texts.lowerBlockShown, c.lowerBlockShown) << c.rule;
    }
}

TEST(FortuneTexts, AnUnknownHourShortensTheRows) {
    const test::Birth noHour{2000, 1, 1, 0, u""};
    const FortuneTexts texts = buildFortuneTexts(test::rowsOf(March1974, noHour, 1));
    expectBlock(texts.blocks[1],
                {"下段", "D → Gの運勢", "P.80", "Dタイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強)",
                 "羊刃(23), 咸池x3(24), 囚獄(24)", "身弱　1個の強い補運あり", "なし", "子  丑　月柱空亡"},
                "no hour");
}

}  // namespace
}  // namespace kazane
