// Era letters of the start-year edit.
#include "readings/start_year.h"

#include <utility>

#include "engine/vocabulary.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// In the order of the hint "(mtshr使用可)", which is EraTable's order.
constexpr std::u16string_view EraLetters = u"mtshr";
constexpr int EraYearsAccepted = 99;

char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// An input method types full-width forms: "２０３０", "ｒ６", "－" and the ideographic space.
std::u16string asciiForms(std::u16string_view typed) {
    constexpr char16_t FirstFullWidth = u'\uFF01';  // ！, the counterpart of '!'
    constexpr char16_t LastFullWidth = u'\uFF5E';   // ～, the counterpart of '~'
    constexpr char16_t FullWidthOffset = FirstFullWidth - u'!';
    std::u16string ascii(typed);
    for (char16_t& c : ascii) {
        if (c >= FirstFullWidth && c <= LastFullWidth)
            c = static_cast<char16_t>(c - FullWidthOffset);
        else if (c == u'\u3000')
            c = u' ';
    }
    return ascii;
}

}  // namespace

std::optional<int> eraLetterYear(std::u16string_view text) {
    if (text.empty()) return std::nullopt;
    const std::size_t era = EraLetters.find(lowerAscii(text[0]));
    if (era == std::u16string_view::npos) return std::nullopt;

    // No digits read as 0, a sign makes no year.
    const long long n = leadingInteger(text.substr(1));
    if (n < 1 || n > EraYearsAccepted) return std::nullopt;
    return EraTable[era].baseYear + static_cast<int>(n) - 1;
}

StartYearText convertStartYearText(std::u16string_view typed) {
    std::u16string ascii = asciiForms(typed);
    const std::optional<int> year = eraLetterYear(ascii);
    if (!year) return {std::move(ascii), false};
    return {decimalText(*year), true};
}

}  // namespace kazane
