// SPDX-License-Identifier: GPL-3.0-or-later
// The 五十音 order of a furigana, as a sort key.
#include "book/kana_order.h"

#include <cstddef>

#include "book/search_text.h"

namespace kazane {
namespace {

// The 五十音 (gojūon) table in its dictionary order, and the vowel each kana ends in, which is
// what a following ー (長音) stands for.
constexpr std::u16string_view Gojuon =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをん";
constexpr std::u16string_view Vowels =
    u"あいうえおあいうえおあいうえおあいうえおあいうえおあいうえおあいうえおあうおあいうえおあいえおん";
static_assert(Gojuon.size() == Vowels.size());

// The hiragana block U+3041…U+3096: each kana's plain large form and its kind — s small, l
// large, v voiced (濁音), p half-voiced (半濁音).
constexpr char16_t FirstKana = u'ぁ';
constexpr std::u16string_view Bases =
    u"ああいいううええおおかかききくくけけここささししすすせせそそたたちちつつつててととなにぬねのはははひひひふふふへ"
    u"へへほほほまみむめもややゆゆよよらりるれろわわゐゑをんうかけ";
constexpr std::string_view Kinds =
    "slslslslsllvlvlvlvlvlvlvlvlvlvlvlvslvlvlvllllllvplvplvplvplvplllllslslsllllllslllllvss";
static_assert(Bases.size() == Kinds.size() && Bases.size() == u'ゖ' - FirstKana + 1);

constexpr char16_t LongVowel = u'ー';
constexpr char16_t Repeat = u'ゝ';
constexpr char16_t RepeatVoiced = u'ゞ';

// Primary weights: kana just above U+3040, so that ASCII sorts before them and every other
// character (kanji from U+4E00) after; no character outside the kana takes a weight in that range.
constexpr char16_t KanaWeight = 0x3041;

// Levels 2 and 3 of one character.
enum Voicing : char16_t { Plain = 1, Voiced = 2, HalfVoiced = 3 };
enum Size : char16_t { Small = 1, Large = 2, Lengthened = 3 };

struct Weights {
    char16_t primary;
    char16_t voicing = Plain;
    char16_t size = Large;
};

}  // namespace

std::u16string kanaSortKey(std::u16string_view text) {
    const std::u16string folded = foldForSearch(text);  // katakana as hiragana, widths as one
    std::u16string primary, voicing, size;
    std::size_t previous = Gojuon.size();  // the last kana's place in the table; none yet
    for (const char16_t c : folded) {
        Weights weights{c};
        std::size_t place = Gojuon.size();
        if (c >= FirstKana && c <= u'ゖ') {
            const auto at = static_cast<std::size_t>(c - FirstKana);
            place = Gojuon.find(Bases[at]);
            const char kind = Kinds[at];
            weights.voicing = kind == 'v' ? Voiced : kind == 'p' ? HalfVoiced : Plain;
            weights.size = kind == 's' ? Small : Large;
        } else if ((c == Repeat || c == RepeatVoiced) && previous < Gojuon.size()) {
            place = previous;  // ゝ and ゞ repeat the kana before them
            weights.voicing = c == RepeatVoiced ? Voiced : Plain;
        } else if (c == LongVowel && previous < Gojuon.size()) {
            place = Gojuon.find(Vowels[previous]);
            weights.size = Lengthened;
        }
        if (place < Gojuon.size()) weights.primary = static_cast<char16_t>(KanaWeight + place);
        previous = place;
        primary += weights.primary;
        voicing += weights.voicing;
        size += weights.size;
    }
    // Every weight is above zero, so a key that runs out first sorts first at each level.
    return primary + u'\0' + voicing + u'\0' + size;
}

}  // namespace kazane
