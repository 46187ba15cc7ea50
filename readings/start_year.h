// The future reading's start-year edit: a plain year, or an era letter and a year of that
// era (r6 → 2024), checked as the dialog's integer exchange checks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kazane {

inline constexpr int FirstStartYear = 1600;
inline constexpr int LastStartYear = 2594;  // its sixth column, 2599, is the term table's last year

// m t s h r in either case → the first year of 明治 大正 昭和 平成 令和, then the rest read the
// way wcstol reads it (white space, a sign, digits, anything after ignored). The year when the
// number lies in 1…99; nothing for any other text, including a space before the letter.
std::optional<int> eraLetterYear(std::u16string_view text);

// The edit's whole number: optional spaces, an optional sign, digits, optional spaces. Nothing
// when the text is not such a number; a number too large for int counts as out of range.
enum class WholeNumber { Valid, NotANumber, TooLarge };
struct ParsedWholeNumber {
    WholeNumber kind = WholeNumber::NotANumber;
    int value = 0;
};
ParsedWholeNumber parseWholeNumber(std::u16string_view text);

// What "開始年変更" (or Enter) makes of the typed text.
struct StartYearChange {
    std::u16string editText;     // the edit's text afterwards: the converted year or as typed
    bool eraEntered = false;     // the conversion happened; only kept when the change succeeds
    std::optional<int> year;     // the new start year, or nothing when refused
    std::u16string message;      // the refusal, empty on success
};
StartYearChange changeStartYear(std::u16string_view typed);

}  // namespace kazane
