// SPDX-License-Identifier: GPL-3.0-or-later
// The personality reading: the ten types with their pages, and the texts of both rows for
// real births in both notations, in upper-only mode and for another entry of the list.
#include <gtest/gtest.h>

#include "readings/personality.h"
#include "tests/engine/test_text.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::utf8;

// Each of the star values 0 to 9 gets its handbook page and type text. The pages go up by two from
// 30 for 食神 (2) to 44 for 印綬 (9), and 比肩 (0) and 劫財 (1) come after them at 46 and 48.
TEST(PersonalityTypes, EveryStarHasItsTypeAndTwoPagesInHandbookOrder) {
    struct Case {
        TenGod god;
        int page;
        const char* type;
    };
    const Case cases[] = {
        {0, 46, "他人によく見られたがる意地ッ張り ― 比肩"},
        {1, 48, "他人を避けたがる意地ッ張り ― 劫財"},
        {2, 30, "豊かな心を持つ勝気者 ― 食神"},
        {3, 32, "陽気で毒舌を好む頑張り屋 ― 傷官"},
        {4, 34, "熱しやすく派手好みのしまり屋 ― 偏財"},
        {5, 36, "合理主義に徹するまじめ人間 ― 正財"},
        {6, 38, "侠気あふれる権謀術策家 ― 偏官"},
        {7, 40, "無駄を嫌い信用を重んじる律儀派 ― 正官"},
        {8, 42, "個性的才能を持つヘソまがり ― 偏印"},
        {9, 44, "誇り高き一徹者 ― 印綬"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(personalityPage(c.god), c.page) << c.god;
        EXPECT_EQ(utf8(personalityTypeText(c.god)), c.type) << c.god;
    }
    // The dash is U+2015 between two plain spaces.
    EXPECT_NE(personalityTypeText(2).find(u" \u2015 "), std::u16string_view::npos);
}

// 2000-01-01: month 丙子, hidden 癸 = 正財 of the day stem 戊.
// 1974-03-15: month 丁卯, hidden 甲 = 劫財 of the day stem 乙.
const test::Birth NewYear2000{2000, 1, 1, 7, u"山田花子"};
// The lower birth has an empty name, so the builder puts a row label in its place: 下段 here, and 上段
// when this birth is the upper row.
const test::Birth March1974{1974, 3, 15, 5, u""};

// Every case builds rows with NewYear2000 above and March1974 below, then compares four texts of
// each row and the lower label flag. Only the star label depends on notation: a letter by default
// (D for 正財, S for 劫財) and the star's own name in classical notation.
TEST(PersonalityTexts, BothRowsOfARealPair) {
    struct Case {
        const char* rule;
        bool classical;
        bool upperOnly;
        int readingIndex;
        // An empty `{}` expects every compared text of that row to be empty.
        PersonalityRow upper, lower;
        // Only upper-only mode on the personality entry itself hides this label. The last case is
        // upper-only but opened for entry 3, and it still expects the label shown.
        bool lowerLabelShown;
    };
    const Case cases[] = {
        {"default notation; the empty lower name becomes 下段",
         false,
         false,
         0,
         {u"山田花子", u"D星の性格", u"P.36", u"合理主義に徹するまじめ人間 ― 正財"},
         {u"下段", u"S星の性格", u"P.48", u"他人を避けたがる意地ッ張り ― 劫財"},
         true},
        {"classical notation changes the star label only",
         true,
         false,
         0,
         {u"山田花子", u"正財の性格", u"P.36", u"合理主義に徹するまじめ人間 ― 正財"},
         {u"下段", u"劫財の性格", u"P.48", u"他人を避けたがる意地ッ張り ― 劫財"},
         true},
        {"upper-only: the lower row shows nothing, its label is hidden",
         false,
         true,
         0,
         {u"山田花子", u"D星の性格", u"P.36", u"合理主義に徹するまじめ人間 ― 正財"},
         {},
         false},
        {"opened for another entry: nothing is built", false, true, 3, {}, {}, true},
    };
    for (const Case& c : cases) {
        const PersonalityTexts texts =
            buildPersonalityTexts(test::rowsOf(NewYear2000, March1974, c.readingIndex, c.classical, c.upperOnly));
        // Pointers let the loop index the two expected rows the same way as `texts.rows`.
        const PersonalityRow* expected[] = {&c.upper, &c.lower};
        for (std::size_t row = 0; row < 2; ++row) {
            // Each text is compared as a UTF-8 string, field by field. A mismatch names the field
            // and the case's rule.
            EXPECT_EQ(utf8(texts.rows[row].title), utf8(expected[row]->title)) << c.rule;
            EXPECT_EQ(utf8(texts.rows[row].starLabel), utf8(expected[row]->starLabel)) << c.rule;
            EXPECT_EQ(utf8(texts.rows[row].page), utf8(expected[row]->page)) << c.rule;
            EXPECT_EQ(utf8(texts.rows[row].typeText), utf8(expected[row]->typeText)) << c.rule;
        }
        EXPECT_EQ(texts.lowerLabelShown, c.lowerLabelShown) << c.rule;
    }
}

// With the births swapped, the empty name now sits in the upper row and reads 上段. The star label
// follows that row's own 1974 chart (S for 劫財), not the row position.
TEST(PersonalityTexts, AnEmptyUpperNameReadsUpperRow) {
    const PersonalityTexts texts = buildPersonalityTexts(test::rowsOf(March1974, NewYear2000, 0));
    EXPECT_EQ(utf8(texts.rows[0].title), "上段");
    EXPECT_EQ(utf8(texts.rows[1].title), "山田花子");
    EXPECT_EQ(utf8(texts.rows[0].starLabel), "S星の性格");
}

}  // namespace
}  // namespace kazane
