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
    std::u16string name, eraName, field;
    std::ptrdiff_t next = ParseCsvField(line, 0, name);
    if (next < 0) return RowResult::Rejected;
    next = ParseCsvField(line, next, eraName);
    if (next < 0) return RowResult::Rejected;
    // The era as the file names it: 西暦 with the western year, or a Japanese era with a year its
    // list offers.
    const bool western = eraName == WesternEraText;
    const int japanese = western ? -1 : eraIndexOf(eraName, 0, FirstCenturyEra - 1);
    if (!western && japanese < 0) return RowResult::Rejected;

    next = ParseCsvField(line, next, field);
    const long long yearField = leadingInteger(field);
    if (western ? centuryEraOf(yearField) < 0
                : yearField < 1 || yearField > EraTable[static_cast<std::size_t>(japanese)].yearsOffered)
        return RowResult::Rejected;
    const EnteredEra era{eraName, static_cast<int>(yearField)};
    // From here on the line is taken: a later defect stops the reading and keeps what is stored.
    Birth& birth = row.birth;
    row.name = name;
    birth.era = era;
    birth.year = gregorianYear(era).value_or(birth.year);
    birth.details = {};
    if (next < 0) return RowResult::Stopped;

    next = ParseCsvField(line, next, field);
    if (next < 0) return RowResult::Stopped;
    const long long month = leadingInteger(field);
    if (month < 1 || month > 12) return RowResult::Stopped;
    next = ParseCsvField(line, next, field);
    const long long day = leadingInteger(field);
    if (day < 1 || day > 31) return RowResult::Stopped;
    birth.month = static_cast<int>(month);
    birth.day = static_cast<int>(day);
    if (next < 0) return RowResult::Stopped;

    next = ParseCsvField(line, next, field);
    const int hourIndex = hourIndexOf(field);
    if (hourIndex < 0) return RowResult::Stopped;
    birth.hourIndex = hourIndex;

    // Fields 7-22 hold the chart, recomputed anyway; the birth details follow in 23-28.
    for (int skipped = 7; skipped <= 22 && next >= 0; ++skipped) next = ParseCsvField(line, next, field);
    std::array<std::u16string, 6> details;
    for (std::u16string& detail : details) {
        if (next < 0) break;
        next = ParseCsvField(line, next, detail);
    }
    row.readNotices.clear();
    // The details are checked on the date the row opens with, its day kept within its month.
    Birth opened = birth;
    clampDayToMonth(opened);
    birth.details = parseDetailFields(details, enteredDate(opened), hourIndex, row.readNotices);
    return RowResult::Complete;
}

}  // namespace kazane
