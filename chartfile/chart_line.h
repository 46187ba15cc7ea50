// The chart-file line of one row: 22 comma-separated fields, the birth data followed by the
// chart computed from it, ending in CR LF.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// The chart file's text for an hour index: HourTexts, or the late-子 text for index 13.
std::u16string_view hourFieldText(int hourIndex);

// One whole line, CR LF included. `classical` picks the notation of fields 7-20.
std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical);

// The same line added to the end of `line`: a caller that keeps `line` allocates nothing.
void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical);

// The same line as UTF-8, byte for byte encodeUtf8(chartLine(…)), written without the UTF-16
// detour: the form a batch writes millions of.
void appendChartLineUtf8(std::string& bytes, const BirthInput& input, const PersonChart& chart, bool classical);

}  // namespace kazane
