// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of every date, clock time, longitude and UTC offset the program is given (typed,
// an option or a stored field; full-width forms read as ASCII). Their words are texts/birth_text.h's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/civil_date.h"

namespace kazane {

// What an input method types for ASCII read as ASCII: the full-width forms (０-９, ：, ＋, －, ．),
// the ideographic space and the minus sign U+2212; surrounding white space dropped.
std::u16string plainForm(std::u16string_view text);

// "YYYY-MM-DD" naming a date the calendar has (any year of four digits); nothing otherwise.
std::optional<CivilDate> parseDate(std::u16string_view text);
std::optional<CivilDate> parseDate(std::string_view ascii);  // ASCII only: the fast path of a batch
// "HH:MM" or "H:MM", 0:00 to 23:59 → minutes since midnight; −1 when it is not one.
int parseClockText(std::u16string_view text);
// "±HH:MM" within ±14:00 → minutes; nothing when it is not one.
std::optional<int> parseUtcOffsetText(std::u16string_view text);
// "135.52" or "-74.01" (at most two decimals, within ±180°) → 0.01°; nothing when it is not one.
std::optional<int> parseLongitudeText(std::u16string_view text);

}  // namespace kazane
