// SPDX-License-Identifier: GPL-3.0-or-later
// 五十音順 of a furigana: pairs in a dictionary's order (many of them the other way round in the
// order of their code points), and spellings that sort as one.
#include <gtest/gtest.h>

#include <string>

#include "../engine/test_text.h"
#include "book/kana_order.h"

namespace kazane {
namespace {

using test::utf8;

// Each pair in the order of a Japanese dictionary, worked out by the rule: compare the kana with
// their marks taken off (が as か, ょ as よ, ー as the vowel before it); only on a tie does 清音 <
// 濁音 < 半濁音 decide, and after that a small kana before its large form.
TEST(KanaOrder, FollowsTheDictionary) {
    struct Case {
        std::u16string_view before, after;
        const char* rule;
    };
    const Case cases[] = {
        {u"ぱく", u"ばば", "ぱ counts as は: く comes before は"},
        {u"がとう", u"かない", "が counts as か: と comes before な"},
        {u"やまね", u"ヤマモト", "katakana and hiragana together: ね before も"},
        {u"ヤマダ", u"やまね", "ダ counts as た, before ね"},
        {u"きよう", u"きょうこ", "ょ counts as よ: the shorter word first"},
        {u"まーく", u"まいこ", "ー after ま stands for あ, before い"},
        {u"はは", u"はば", "a tie on the kana: 清音 before 濁音"},
        {u"はば", u"はぱ", "濁音 before 半濁音"},
        {u"はば", u"ばは", "the voicing compared from the first kana"},
        {u"きょう", u"きよう", "a tie on kana and voicing: the small kana first"},
        {u"ｻﾄｳ", u"すずき", "half-width katakana read as kana: さ before す"},
        {u"abe", u"あべ", "Latin letters before kana"},
        {u"ABE", u"abf", "Latin letters in either case together"},
        {u"わたなべ", u"阿部", "kanji after kana"},
        {u"をの", u"んどう", "ん is the last kana"},
    };
    for (const Case& c : cases)
        EXPECT_LT(kanaSortKey(c.before), kanaSortKey(c.after))
            << utf8(c.before) << " < " << utf8(c.after) << ": " << c.rule;
}

TEST(KanaOrder, SpellingsOfOneReadingSortAsOne) {
    struct Case {
        std::u16string_view a, b;
    };
    const Case cases[] = {
        {u"やまだ", u"ヤマダ"},     {u"やまだ", u"ﾔﾏﾀﾞ"}, {u"がっこう", u"ｶﾞｯｺｳ"},
        {u"ゔぃーな", u"ヴィーナ"}, {u"abe", u"ＡＢＥ"},
    };
    for (const Case& c : cases) EXPECT_EQ(kanaSortKey(c.a), kanaSortKey(c.b)) << utf8(c.a) << " = " << utf8(c.b);
}

}  // namespace
}  // namespace kazane
