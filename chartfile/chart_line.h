// The chart-file line of one row: 22 comma-separated fields, the birth data followed by the
// chart computed from it, ending in CR LF.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// Removes CR, writes LF as backslash + "n", doubles double quotes, and encloses the result in
// double quotes when it holds a comma or a double quote.
std::u16string EscapeCsvField(std::u16string_view text);

// The chart file's text for an hour index: HourTexts, or the late-子 text for index 13.
std::u16string_view hourFieldText(int hourIndex);

// The special-star field: the names up to the list's first −1, joined by commas, escaped.
std::u16string starField(const StarList& list);

// One whole line, CR LF included. `classical` picks the notation of fields 7-20.
std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical);

}  // namespace kazane
