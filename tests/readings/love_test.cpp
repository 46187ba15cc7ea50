// SPDX-License-Identifier: GPL-3.0-or-later
// The love reading: the three judgements on every pair that has a rule of its own, the whole
// star table, and the texts for real pairs in both notations and in upper-only mode.
#include <gtest/gtest.h>

#include "readings/love.h"
#include "tests/engine/test_text.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::branch;
using test::stem;
using test::utf8;

TEST(JudgeStemPair, CombinationsFirstThenParity) {
    struct Case {
        std::u16string_view upper;
        std::u16string_view lower;
        const char* classical;
        const char* plain;
    };
    // Partner stems give 大吉 in either order, with the yang stem written first; 甲 and 己 give 甲 ― 己
    // both ways round. Any other pair is judged by how far apart the two stems stand in 甲 … 癸. An
    // odd distance, such as 甲 with 丁 (3), is 吉. An even distance, such as 甲 with 丙 (2) or the same
    // stem (0), is 凶.
    const Case cases[] = {
        {u"甲", u"己", "大吉　甲 ― 己", "大吉　木 ― ㊏"},
        {u"己", u"甲", "大吉　甲 ― 己", "大吉　木 ― ㊏"},
        {u"乙", u"庚", "大吉　庚 ― 乙", "大吉　金 ― ㊍"},  // the yang stem first
        {u"辛", u"丙", "大吉　丙 ― 辛", "大吉　火 ― ㊎"},
        {u"癸", u"戊", "大吉　戊 ― 癸", "大吉　土 ― ㊌"},
        {u"丁", u"壬", "大吉　壬 ― 丁", "大吉　水 ― ㊋"},
        {u"甲", u"丁", "吉", "吉"},
        {u"癸", u"甲", "吉", "吉"},
        {u"甲", u"丙", "凶", "凶"},
        {u"乙", u"辛", "凶", "凶"},
        {u"甲", u"甲", "凶", "凶"},
        {u"甲", u"庚", "凶", "凶"},  // 庚 is 甲's clash, not its partner
    };
    for (const Case& c : cases) {
        const Stem upper = stem(c.upper), lower = stem(c.lower);
        // true asks for the classical stems. false shows yang stems as element kanji and yin stems
        // as circled elements.
        EXPECT_EQ(utf8(JudgeStemPair(upper, lower, true)), c.classical) << utf8(c.upper) << utf8(c.lower);
        EXPECT_EQ(utf8(JudgeStemPair(upper, lower, false)), c.plain) << utf8(c.upper) << utf8(c.lower);
    }
}

TEST(JudgeBranchPair, HarmonyClashOrNeither) {
    struct Case {
        std::u16string_view upper;
        std::u16string_view lower;
        const char* text;
    };
    // The six harmony pairs give 大吉, and the six clashes, six branches apart, give 凶. Both are
    // written with the branch that comes first in 子 … 亥 first, so 亥 with 寅 reads 寅 ― 亥. Any other
    // pair, including the same branch twice, is 小吉.
    const Case cases[] = {
        {u"子", u"丑", "大吉　子 ― 丑"}, {u"亥", u"寅", "大吉　寅 ― 亥"}, {u"卯", u"戌", "大吉　卯 ― 戌"},
        {u"酉", u"辰", "大吉　辰 ― 酉"}, {u"巳", u"申", "大吉　巳 ― 申"}, {u"未", u"午", "大吉　午 ― 未"},
        {u"午", u"子", "凶　子 ― 午"},   {u"丑", u"未", "凶　丑 ― 未"},   {u"申", u"寅", "凶　寅 ― 申"},
        {u"卯", u"酉", "凶　卯 ― 酉"},   {u"戌", u"辰", "凶　辰 ― 戌"},   {u"巳", u"亥", "凶　巳 ― 亥"},
        {u"子", u"子", "小吉"},          {u"子", u"亥", "小吉"},          {u"丑", u"寅", "小吉"},
        {u"午", u"午", "小吉"},          {u"申", u"亥", "小吉"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(JudgeBranchPair(branch(c.upper), branch(c.lower))), c.text) << utf8(c.upper) << utf8(c.lower);
}

// The judgement part of JudgeStarPair for every pair, in the handbook's own layout.
TEST(JudgeStarPair, TheWholeCompatibilityTable) {
    // Rows are the upper star and columns the lower star, both in TenGod order 比肩 … 印綬.
    const char* expected[TenGodCount][TenGodCount] = {
        //  比肩    劫財    食神    傷官    偏財    正財    偏官    正官    偏印    印綬
        {"小吉", "小凶", "大吉", "小吉", "凶", "大吉", "小凶", "大吉", "小吉", "吉"},  // 比肩
        {"小凶", "凶", "大吉", "凶", "小吉", "小凶", "吉", "小凶", "小凶", "小吉"},    // 劫財
        {"大吉", "大吉", "小吉", "小吉", "大吉", "大吉", "小凶", "大吉", "凶", "吉"},  // 食神
        {"小吉", "凶", "小吉", "凶", "吉", "大吉", "小凶", "凶", "小凶", "小凶"},      // 傷官
        {"凶", "小吉", "大吉", "吉", "小吉", "吉", "小吉", "大吉", "吉", "吉"},        // 偏財
        {"大吉", "小凶", "大吉", "大吉", "吉", "小吉", "吉", "大吉", "大吉", "凶"},    // 正財
        {"小凶", "吉", "小凶", "小凶", "小吉", "吉", "小凶", "凶", "小吉", "大吉"},    // 偏官
        {"大吉", "小凶", "大吉", "凶", "大吉", "大吉", "凶", "吉", "小吉", "大吉"},    // 正官
        {"小吉", "小凶", "凶", "小凶", "吉", "大吉", "小吉", "小吉", "凶", "小吉"},    // 偏印
        {"吉", "小吉", "吉", "小凶", "吉", "凶", "大吉", "大吉", "小吉", "小吉"},      // 印綬
    };
    for (TenGod upper = 0; upper < TenGodCount; ++upper) {
        for (TenGod lower = 0; lower < TenGodCount; ++lower) {
            const std::string text = utf8(JudgeStarPair(upper, lower, true));
            // The judgement and the two star names are joined by an ideographic space, the same
            // separator used in the stem and branch texts above.
            const std::string stars = "\u3000" + utf8(TenGodNames[static_cast<std::size_t>(upper)]) + " ― " +
                                      utf8(TenGodNames[static_cast<std::size_t>(lower)]);
            EXPECT_EQ(text, expected[upper][lower] + stars) << upper << ", " << lower;
            // The table must be symmetric: swapping the two persons never changes the judgement.
            EXPECT_EQ(expected[upper][lower], std::string(expected[lower][upper])) << "symmetric";
        }
    }
}

TEST(JudgeStarPair, StarTextsInBothNotations) {
    // In the default notation, 比肩 is R星, 偏印 G星, 食神 A星 and 偏財 C星. The judgement word stays the same
    // as in the classical notation.
    EXPECT_EQ(utf8(JudgeStarPair(0, 0, false)), "小吉　R星 ― R星");
    EXPECT_EQ(utf8(JudgeStarPair(8, 2, false)), "凶　G星 ― A星");
    EXPECT_EQ(utf8(JudgeStarPair(2, 4, false)), "大吉　A星 ― C星");
    EXPECT_EQ(utf8(JudgeStarPair(2, 4, true)), "大吉　食神 ― 偏財");
}

// 1974-03-15 7:00: 甲寅 丁卯 乙卯, month hidden-stem star 劫財.
// 1985-07-20 7:00: 乙丑 癸未 庚申, 印綬.
// 1990-12-05 7:00: 庚午 丁亥 甲辰, 偏印.
// 2001-02-04 7:00: 辛巳 庚寅 戊戌, 比肩.
const test::Birth March1974{1974, 3, 15, 5, u"鈴木"};
// With an empty name, the person's title falls back to 上段 or 下段 depending on the row.
const test::Birth July1985{1985, 7, 20, 5, u""};
const test::Birth December1990{1990, 12, 5, 5, u"佐藤"};
const test::Birth February2001{2001, 2, 4, 5, u"田中"};

// These are the five texts shown for one person, in the order of the LoveTexts person fields.
struct ExpectedPerson {
    const char* name;
    const char* yearStem;
    const char* dayStem;
    const char* monthBranch;
    const char* star;
};

TEST(LoveTexts, RealPairs) {
    struct Case {
        const char* rule;
        test::Birth upper, lower;
        int readingIndex;
        bool classical, upperOnly;
        ExpectedPerson upperPerson, lowerPerson;
        const char* judgements[4];  // year stems, day stems, month branches, stars
        bool lowerLabelsShown;
    };
    // Entry 2 of the reading list is the love reading. In the first pair, the year stems 甲 and 乙
    // are one apart, so 吉. The day stems 乙 and 庚 are partners, so 大吉 with 庚 first. 卯 and 未 are
    // neither harmony nor clash, so 小吉. 劫財 with 印綬 is 小吉 in the table. In the third pair, the day
    // stems 甲 and 戊 are four apart, so 凶.
    const Case cases[] = {
        {"乙 and 庚 as day stems",
         March1974,
         July1985,
         2,
         false,
         false,
         {"鈴木", "木（陽）", "㊍（陰）", "卯", "S星"},
         {"下段", "㊍（陰）", "金（陽）", "未", "H星"},
         {"吉", "大吉　金 ― ㊍", "小吉", "小吉　S星 ― H星"},
         true},
        {"the same pair in classical notation",
         March1974,
         July1985,
         2,
         true,
         false,
         {"鈴木", "甲（陽）", "乙（陰）", "卯", "劫財"},
         {"下段", "乙（陰）", "庚（陽）", "未", "印綬"},
         {"吉", "大吉　庚 ― 乙", "小吉", "小吉　劫財 ― 印綬"},
         true},
        {"亥 and 寅 in harmony",
         December1990,
         February2001,
         2,
         false,
         false,
         {"佐藤", "金（陽）", "木（陽）", "亥", "G星"},
         {"田中", "㊎（陰）", "土（陽）", "寅", "R星"},
         {"吉", "凶", "大吉　寅 ― 亥", "小吉　G星 ― R星"},
         true},
        {"an empty upper name; upper-only shows the upper person alone",
         July1985,
         March1974,
         2,
         false,
         true,
         {"上段", "㊍（陰）", "金（陽）", "未", "H星"},
         {"", "", "", "", ""},
         {"", "", "", ""},
         false},
        {"another entry: nothing is built",
         July1985,
         March1974,
         0,
         false,
         false,
         {"", "", "", "", ""},
         {"", "", "", "", ""},
         {"", "", "", ""},
         true},
    };
    for (const Case& c : cases) {
        const LoveTexts texts =
            buildLoveTexts(test::rowsOf(c.upper, c.lower, c.readingIndex, c.classical, c.upperOnly));
        // Both rows are checked the same way, so an empty lower person is compared field by field
        // like a full one.
        const ExpectedPerson* expected[] = {&c.upperPerson, &c.lowerPerson};
        for (std::size_t row = 0; row < 2; ++row) {
            EXPECT_EQ(utf8(texts.persons[row].name), expected[row]->name) << c.rule;
            EXPECT_EQ(utf8(texts.persons[row].yearStem), expected[row]->yearStem) << c.rule;
            EXPECT_EQ(utf8(texts.persons[row].dayStem), expected[row]->dayStem) << c.rule;
            EXPECT_EQ(utf8(texts.persons[row].monthBranch), expected[row]->monthBranch) << c.rule;
            EXPECT_EQ(utf8(texts.persons[row].star), expected[row]->star) << c.rule;
        }
        EXPECT_EQ(utf8(texts.yearStemJudgement), c.judgements[0]) << c.rule;
        EXPECT_EQ(utf8(texts.dayStemJudgement), c.judgements[1]) << c.rule;
        EXPECT_EQ(utf8(texts.monthBranchJudgement), c.judgements[2]) << c.rule;
        EXPECT_EQ(utf8(texts.starJudgement), c.judgements[3]) << c.rule;
        // Upper-only hides the lower labels. Another entry builds nothing but keeps
        // lowerLabelsShown true.
        EXPECT_EQ(texts.lowerLabelsShown, c.lowerLabelsShown) << c.rule;
    }
}

}  // namespace
}  // namespace kazane
