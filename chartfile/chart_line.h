// SPDX-License-Identifier: GPL-3.0-or-later
// The chart-file line of one row: 22 comma-separated fields, the birth data followed by the
// chart computed from it, ending in CR LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records.h"

namespace kazane {

// The chart file's text for an hour index: HourTexts, or the late-子 text for index 13.
std::u16string_view hourFieldText(int hourIndex);

// One whole line, CR LF included. `classical` picks the notation of fields 7-20. The birth
// details follow in fields 23-28 when there are any; trailing empty fields are not written.
std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical);

// The same line added to the end of `line`: a caller that keeps `line` allocates nothing.
void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical);

// What the person book keeps of a person beyond the birth: fields 29-31 of its export.
struct BookFields {
    std::u16string furigana;
    std::u16string group;
    std::u16string memo;
    bool operator==(const BookFields&) const = default;
};
// The line with the book's fields after the details (the empty detail fields written where
// needed to reach field 29; trailing empty fields are not written). Each is escaped before the
// CSV rules: "\" as "\\", LF as "\n", CR as "\r", so that it reads back as it was.
void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical,
                     const BookFields& book);
// Fields 29-31 of a chart-file line, unescaped; empty where the line has none.
BookFields readBookFields(std::u16string_view line);

// The same line as UTF-8, byte for byte encodeUtf8(chartLine(…)), written without the UTF-16
// detour: the form a batch writes millions of.
void appendChartLineUtf8(std::string& bytes, const BirthInput& input, const PersonChart& chart, bool classical);

// The detail fields 23-28: HH:MM, 男/女, the prefecture's full name, the typed longitude "%.2f"
// (east positive), the typed UTC offset "±HH:MM", the pass of a repeated summer-time hour.
std::array<std::u16string, 6> detailFields(const BirthDetails& details);
// Reads them back through the birth check for the row's date and period: a field that fails it
// is dropped and the check's problem added to `notices`; the rest of the row stands.
BirthDetails parseDetailFields(const std::array<std::u16string, 6>& fields, const CivilDate& date, int hourIndex,
                               std::vector<ReadNotice>& notices);

}  // namespace kazane
