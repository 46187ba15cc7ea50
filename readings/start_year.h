// SPDX-License-Identifier: GPL-3.0-or-later
// The future reading's start-year edit: a plain year, or an era letter and a year of that
// era (r6 → 2024). The dialog's integer exchange then checks the edit against the range.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/solar_terms.h"
#include "readings/yearly_symbols.h"

namespace kazane {

inline constexpr int FirstStartYear = FirstInputYear;
// Its sixth column, 2599, is the term table's last year.
inline constexpr int LastStartYear = SolarTermLastYear - (FutureYearCount - 1);
static_assert(LastStartYear == 2594);

// m t s h r in either case → the first year of 明治 大正 昭和 平成 令和, then the rest read the
// way wcstol reads it (white space, a sign, digits, anything after ignored). The year when the
// number lies in 1…99; nothing for any other text, including a space before the letter.
std::optional<int> eraLetterYear(std::u16string_view text);

// What "開始年変更" (or Enter) puts into the edit before the edit is read as a number. Full-width
// digits, letters and signs and the ideographic space read as their ASCII counterparts first.
struct StartYearText {
    std::u16string editText;  // the converted year in decimal, or the typed text in ASCII forms
    bool eraEntered = false;  // the conversion happened; kept only when the number is accepted
};
StartYearText convertStartYearText(std::u16string_view typed);

}  // namespace kazane
