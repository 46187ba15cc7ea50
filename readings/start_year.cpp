// SPDX-License-Identifier: GPL-3.0-or-later
// Era letters of the start-year edit.
#include "readings/start_year.h"

#include <utility>

#include "engine/ascii_forms.h"
#include "engine/vocabulary.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// In the order of the hint "(mtshr使用可)", which is EraTable's order.
constexpr std::u16string_view EraLetters = u"mtshr";
constexpr int EraYearsAccepted = 99;

// An input method types full-width forms: "２０３０", "ｒ６", "－" and the ideographic space.
std::u16string asciiForms(std::u16string_view typed) {
    std::u16string ascii(typed);
    for (char16_t& c : ascii) c = asciiForm(c);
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
