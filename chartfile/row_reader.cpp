// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one chart-file line back into a row: the CSV fields and the birth data of fields 1
// to 6 and the birth details of fields 23-28. The chart fields between them are never looked
// at; the charts are recomputed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "engine/notation.h"

namespace kazane {
namespace {

int eraIndexOf(std::u16string_view name, int first, int last) {
    for (int index = first; index <= last; ++index)
        if (EraTable[static_cast<std::size_t>(index)].name == name) return index;
    return -1;
}

// The hour index a chart file names: the thirteen HourTexts, and the late-子 text for 13.
int hourIndexOf(std::u16string_view text) {
    for (int index = 0; index < HourTextCount; ++index)
        if (HourTexts[static_cast<std::size_t>(index)] == text) return index;
    return text == hourFieldText(HourChoiceCount - 1) ? HourChoiceCount - 1 : -1;
}

}  // namespace

std::ptrdiff_t CCsvFile::ParseCsvField(std::u16string_view line, std::ptrdiff_t start, std::u16string& field) {
    field.clear();
    std::size_t at = start < 0 ? line.size() : std::min(static_cast<std::size_t>(start), line.size());
    bool quoted = at < line.size() && line[at] == u'"';
    if (quoted) ++at;
    for (;;) {
        if (at >= line.size() || line[at] == u'\r' || line[at] == u'\n') return -1;
        const char16_t c = line[at];
        if (quoted && c == u'"') {
            const bool hasNext = at + 1 < line.size();
            if (hasNext && line[at + 1] == u',') return static_cast<std::ptrdiff_t>(at + 2);
            if (hasNext && line[at + 1] == u'"') {
                field += u'"';
                at += 2;
                continue;
            }
            // A quote that closes the field early: dropped, and the rest is read unquoted.
            quoted = false;
            ++at;
            continue;
        }
        if (!quoted && c == u',') return static_cast<std::ptrdiff_t>(at + 1);
        field += c;
        ++at;
    }
}

CCsvFile::RowResult CCsvFile::ReadRow(std::u16string_view line, BirthInput& row) {
    std::u16string name, era, field;
    std::ptrdiff_t next = ParseCsvField(line, 0, name);
    if (next < 0) return RowResult::Rejected;
    next = ParseCsvField(line, next, era);
    if (next < 0) return RowResult::Rejected;
    const bool western = era == WesternEraText;
    int eraIndex = western ? -1 : eraIndexOf(era, 0, FirstCenturyEra - 1);
    if (!western && eraIndex < 0) return RowResult::Rejected;

    next = ParseCsvField(line, next, field);
    const long long year = leadingInteger(field);
    int yearIndex = 0;
    if (western) {
        eraIndex = centuryEraOf(year);
        if (eraIndex < 0) return RowResult::Rejected;
        yearIndex = static_cast<int>(year % 100);  // [0, 99]
    } else {
        if (year < 1 || year > EraTable[static_cast<std::size_t>(eraIndex)].yearsOffered) return RowResult::Rejected;
        yearIndex = static_cast<int>(year - 1);  // 元年 is year index 0
    }
    // From here on the line is taken: a later defect stops the reading and keeps what is stored.
    row.name = name;
    row.eraIndex = eraIndex;
    row.yearIndex = yearIndex;
    row.details = {};
    if (next < 0) return RowResult::Stopped;

    next = ParseCsvField(line, next, field);
    if (next < 0) return RowResult::Stopped;
    const long long month = leadingInteger(field) - 1;
    if (month < 0 || month > 11) return RowResult::Stopped;
    next = ParseCsvField(line, next, field);
    const long long day = leadingInteger(field) - 1;
    if (day < 0 || day > 30) return RowResult::Stopped;
    row.monthIndex = static_cast<int>(month);
    row.dayIndex = static_cast<int>(day);
    if (next < 0) return RowResult::Stopped;

    next = ParseCsvField(line, next, field);
    const int hourIndex = hourIndexOf(field);
    if (hourIndex < 0) return RowResult::Stopped;
    row.hourIndex = hourIndex;

    // Fields 7-22 hold the chart, recomputed anyway; the birth details follow in 23-28.
    for (int skipped = 7; skipped <= 22 && next >= 0; ++skipped) next = ParseCsvField(line, next, field);
    std::array<std::u16string, 6> details;
    for (std::u16string& detail : details) {
        if (next < 0) break;
        next = ParseCsvField(line, next, detail);
    }
    row.readNotices.clear();
    const CivilDate date{gregorianYear(row), row.monthIndex + 1,
                         std::min(row.dayIndex + 1, daysInMonth(gregorianYear(row), row.monthIndex + 1))};
    row.details = parseDetailFields(details, date, hourIndex, row.readNotices);
    return RowResult::Complete;
}

}  // namespace kazane
