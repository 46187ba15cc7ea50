// SPDX-License-Identifier: GPL-3.0-or-later
// 五十音順: the order of a dictionary for a furigana. Hiragana and katakana (full or half width)
// sort together; a small kana, a voiced or half-voiced kana and the long-vowel mark sort with
// the kana they are written on, and only break ties.
#pragma once

#include <string>
#include <string_view>

namespace kazane {

// A key whose code-unit order is the 五十音 order of `text`. Three levels, each one deciding
// only where the ones before tie: the kana themselves (が as か, ょ as よ, ー as the vowel before
// it), then 清音 < 濁音 < 半濁音, then a small kana < its large form < the long-vowel mark. Digits
// and Latin letters (either case, either width) come before kana, kanji and other signs after.
std::u16string kanaSortKey(std::u16string_view text);

}  // namespace kazane
