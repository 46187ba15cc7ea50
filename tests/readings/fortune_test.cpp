// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune reading: the page table read by both month stars, and the texts of both blocks
// for a real pair in both notations, in upper-only mode and for another entry of the list.
#include <gtest/gtest.h>

#include "readings/fortune.h"
#include "tests/engine/test_text.h"
#include "tests/readings/fortune_sample_pair.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::utf8;

// TenGod: 比肩 0, 劫財 1, 食神 2, 傷官 3, 偏財 4, 正財 5, 偏官 6, 正官 7, 偏印 8, 印綬 9.
TEST(FortunePages, RowIsTheHiddenStemStarColumnTheMonthStemStar) {
    // Each case names a cell by two stars: hidden is the month hidden-stem star that picks the
    // row, stem is the month-stem star that picks the column. combination is that cell's page, and
    // type is the page of the row's own type. The star values follow the TenGod numbering given
    // above the test.
    struct Case {
        const char* rule;
        TenGod hidden, stem;
        int combination, type;
    };
    // The cases cover both corners of the table and each pair in both orders. 食神 with 食神 is the
    // first cell, 52, and 劫財 with 劫財 is the last, 128. Swapping 傷官 and 偏印 moves from 63 to 99, so
    // the lookup is not symmetric. 比肩 with 劫財 gives 121, the same as 比肩's type page.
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
        // The type page depends only on the hidden star, so every case on one row expects the same
        // number.
        EXPECT_EQ(fortuneTypePage(c.hidden), c.type) << c.rule;
    }
}

// The whole page table as the handbook prints it: rows by the month hidden-stem star, columns
// by the month-stem star, each named in kanji; the last column is the type's own page.
TEST(FortunePages, TheWholeTableAsTheHandbookPrintsIt) {
    // The columns start at 食神, not at 比肩 where TenGod numbering starts, so a column index is not a
    // TenGod value. test::god turns each name into its star.
    constexpr std::u16string_view Columns[] = {u"食神", u"傷官", u"偏財", u"正財", u"偏官",
                                               u"正官", u"偏印", u"印綬", u"比肩", u"劫財"};
    struct Row {
        std::u16string_view hidden;
        // pages[0..9] follow the order of Columns, and pages[10] is the row's type page.
        int pages[11];
    };
    const Row rows[] = {
        {u"食神", {52, 52, 53, 54, 56, 56, 57, 58, 58, 59, 59}},
        {u"傷官", {60, 60, 61, 61, 62, 62, 63, 64, 66, 66, 67}},
        {u"偏財", {68, 68, 69, 70, 70, 72, 73, 73, 74, 74, 75}},
        {u"正財", {76, 76, 77, 77, 78, 78, 80, 81, 81, 82, 82}},
        {u"偏官", {83, 83, 84, 84, 85, 86, 86, 88, 88, 89, 89}},
        {u"正官", {90, 90, 91, 91, 93, 94, 94, 96, 96, 97, 97}},
        {u"偏印", {98, 99, 99, 100, 100, 102, 102, 103, 104, 104, 105}},
        {u"印綬", {106, 107, 108, 108, 109, 109, 110, 110, 112, 112, 113}},
        {u"比肩", {114, 115, 115, 116, 117, 117, 118, 118, 120, 121, 121}},
        {u"劫財", {122, 122, 123, 123, 124, 126, 126, 127, 127, 128, 129}},
    };
    for (const Row& row : rows) {
        const TenGod hidden = test::god(row.hidden);
        for (std::size_t column = 0; column < std::size(Columns); ++column)
            EXPECT_EQ(fortuneCombinationPage(hidden, test::god(Columns[column])), row.pages[column])
                << utf8(row.hidden) << " with " << utf8(Columns[column]);
        // The last printed column is checked against fortuneTypePage rather than a combination
        // lookup.
        EXPECT_EQ(fortuneTypePage(hidden), row.pages[10]) << utf8(row.hidden);
    }
}

// On every row, each combination page comes at or before the type page. 比肩 with 劫財 reaches that
// bound exactly at 121.
TEST(FortunePages, EveryTypePageFollowsItsCombinationPages) {
    for (TenGod hidden = 0; hidden < TenGodCount; ++hidden)
        for (TenGod stem = 0; stem < TenGodCount; ++stem)
            EXPECT_LE(fortuneCombinationPage(hidden, stem), fortuneTypePage(hidden)) << hidden << ", " << stem;
}

// With an empty name, the block title falls back to 上段 or 下段, as the expected titles in the sample
// pair show.
const test::Birth NewYear2000{2000, 1, 1, 7, u""};
const test::Birth March1974{1974, 3, 15, 5, u"鈴木"};

using ExpectedBlock = test::ExpectedFortuneBlock;
using test::SamplePairFortune;

// Each of the nine fields is compared on its own, and rule names the case in any failure message.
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

// This is what a hidden lower block, or any block of another reading entry, is expected to
// contain.
const ExpectedBlock Empty{"", "", "", "", "", "", "", "", ""};

TEST(FortuneTexts, BothBlocksOfARealPair) {
    struct Case {
        const char* rule;
        bool classical;
        bool upperOnly;
        // Index 1 is the fortune entry of the reading list. The index-0 case shows that another
        // entry builds no texts.
        int readingIndex;
        const char* stageLabel;
        const char* specialStarLabel;
        ExpectedBlock upper, lower;
        bool lowerBlockShown;
    };
    const Case cases[] = {
        {"default notation", false, false, 1, "補運", "吉凶星", SamplePairFortune[0][0], SamplePairFortune[0][1], true},
        {"classical notation: labels, stars and stems change, pages stay", true, false, 1, "十二運", "特殊星[神殺]",
         SamplePairFortune[1][0], SamplePairFortune[1][1], true},
        {"upper-only: the lower block is hidden and empty", true, true, 1, "十二運", "特殊星[神殺]",
         SamplePairFortune[1][0], Empty, false},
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
    // The births are swapped, so the unnamed 2000 birth becomes the lower block, titled 下段, with
    // an hour value of 0. Without the hour pillar, the stage row loses its fourth entry, 羊刃 drops
    // from x2 to once, the count of strong stages falls from 2 to 1 and the combination row turns
    // to なし. The pages stay the same because the month stars do not change.
    const FortuneTexts texts = buildFortuneTexts(test::rowsOf(March1974, noHour, 1));
    expectBlock(texts.blocks[1],
                {"下段", "D → Gの運勢", "P.80", "Dタイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強)",
                 "羊刃(23), 咸池x3(24), 囚獄(24)", "身弱　1個の強い補運あり", "なし", "子  丑　月柱空亡"},
                "no hour");
}

}  // namespace
}  // namespace kazane
