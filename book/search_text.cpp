// SPDX-License-Identifier: GPL-3.0-or-later
// Folding a text for search.
#include "book/search_text.h"

#include <array>

#include "engine/ascii_forms.h"

namespace kazane {
namespace {

// U+FF61…U+FF9F, the half-width katakana and marks, as their full-width forms.
constexpr std::array<char16_t, 0x3F> HalfWidthKana = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ',
    u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ',
    u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜',
};
// In half-width text a sound mark is a character of its own after the kana; foldForSearch composes
// the two.
constexpr char16_t HalfWidthVoiced = 0xFF9E;      // ﾞ
constexpr char16_t HalfWidthSemiVoiced = 0xFF9F;  // ﾟ

// カ…チ on every second place, then ツ, テ, ト (ッ sits between), and ハ…ホ on every third.
bool takesVoicedMark(char16_t kana) {
    // In full-width katakana the voiced form follows each of these kana directly (カ U+30AB, ガ
    // U+30AC); after ハ, ヒ, フ, ヘ and ホ come the voiced form and then the semi-voiced one, hence the
    // step of 3.
    return (kana >= u'カ' && kana <= u'チ' && (kana - u'カ') % 2 == 0) || kana == u'ツ' || kana == u'テ' ||
           kana == u'ト' || (kana >= u'ハ' && kana <= u'ホ' && (kana - u'ハ') % 3 == 0);
}

// Returns 0 when the pair does not compose (ﾀﾟ, ｱﾞ), and the caller then keeps the mark as a
// character of its own. ｳﾞ gives ヴ; ﾊﾟ gives ハ + 2, which is パ.
char16_t voiced(char16_t kana, char16_t mark) {
    if (mark == HalfWidthVoiced) {
        if (kana == u'ウ') return u'ヴ';
        if (takesVoicedMark(kana)) return static_cast<char16_t>(kana + 1);
    } else if (kana >= u'ハ' && kana <= u'ホ' && (kana - u'ハ') % 3 == 0) {
        return static_cast<char16_t>(kana + 2);
    }
    return 0;
}

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000; }

}  // namespace

std::u16string foldForSearch(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = asciiForm(text[i]);
        // Only a half-width kana takes a following mark, which is looked for in the unfolded text.
        // ｶﾞ: ｶ becomes カ through the table, ﾞ composes it to ガ and is skipped, and the shift
        // below makes が.
        if (c >= 0xFF61 && c <= 0xFF9F) {
            c = HalfWidthKana[static_cast<std::size_t>(c - 0xFF61)];
            if (i + 1 < text.size() && (text[i + 1] == HalfWidthVoiced || text[i + 1] == HalfWidthSemiVoiced)) {
                if (const char16_t composed = voiced(c, text[i + 1])) {
                    c = composed;
                    ++i;
                }
            }
        }
        // Full-width katakana ァ…ヶ lies 0x60 above its hiragana, so ガ (U+30AC) becomes が (U+304C);
        // ー and ・ lie outside the range and stay as they are.
        if (c >= u'ァ' && c <= u'ヶ') c = static_cast<char16_t>(c - 0x60);
        folded += lowerAscii(c);
    }
    return folded;
}

std::vector<std::u16string> searchTerms(std::u16string_view typed) {
    std::vector<std::u16string> terms;
    std::size_t at = 0;
    while (at < typed.size()) {
        while (at < typed.size() && isSpace(typed[at])) ++at;
        std::size_t end = at;
        while (end < typed.size() && !isSpace(typed[end])) ++end;
        if (end > at) terms.push_back(foldForSearch(typed.substr(at, end - at)));
        at = end;
    }
    return terms;
}

bool matchesTerms(std::u16string_view foldedText, const std::vector<std::u16string>& terms) {
    for (const std::u16string& term : terms)
        if (foldedText.find(term) == std::u16string_view::npos) return false;
    return true;
}

}  // namespace kazane
