// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row.
#include "birth/row_chart.h"

#include <algorithm>

#include "birth/birth_check.h"

namespace kazane {

CivilDate rowDate(const BirthInput& input) {
    const int year = gregorianYear(input);
    return {year, input.monthIndex + 1, std::min(input.dayIndex + 1, daysInMonth(year, input.monthIndex + 1))};
}

BirthInput withDate(BirthInput input, const CivilDate& date, bool japanese) {
    int era = japanese ? japaneseEraOfYear(date.year) : -1;
    if (era >= 0 && date.year - EraTable[static_cast<std::size_t>(era)].baseYear >=
                        EraTable[static_cast<std::size_t>(era)].yearsOffered)
        era = -1;
    if (era < 0) era = centuryEraOf(date.year);
    input.eraIndex = era;
    input.yearIndex = date.year - EraTable[static_cast<std::size_t>(era)].baseYear;
    input.monthIndex = date.month - 1;
    input.dayIndex = date.day - 1;
    return input;
}

BirthDetails checkedDetails(const BirthInput& input) {
    return checkBirth(birthEntryOf(rowDate(input), input.hourIndex, input.details)).details;
}

namespace {

// The row's notices that lead its chart's: the details a reader dropped, then what the check found.
std::vector<std::u16string> checkNotices(const BirthInput& input, const BirthEntry& entry,
                                         const BirthVerdict& verdict) {
    std::vector<std::u16string> notices;
    for (const ReadNotice& notice : input.readNotices) notices.push_back(readNoticeMessage(notice));
    for (const BirthProblem problem : verdict.problems) notices.push_back(birthProblemMessage(problem, entry));
    return notices;
}

// The date the chart is computed from: as entered, a day past its month's end counting on.
CivilDate enteredDate(const BirthInput& input) {
    return {gregorianYear(input), input.monthIndex + 1, input.dayIndex + 1};
}

ShownChart shownRowChart(const BirthChart& chart, std::vector<std::u16string> notices) {
    ShownChart shown = shownChart(chart);
    shown.notices.insert(shown.notices.begin(), notices.begin(), notices.end());
    return shown;
}

}  // namespace

ShownChart computeRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthEntry entry = birthEntryOf(rowDate(input), input.hourIndex, input.details);
    const BirthVerdict verdict = checkBirth(entry);
    return shownRowChart(computeBirthChart(input, verdict.details, settings), checkNotices(input, entry, verdict));
}

TracedRowChart traceRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthEntry entry = birthEntryOf(rowDate(input), input.hourIndex, input.details);
    const BirthVerdict verdict = checkBirth(entry);
    TracedRowChart row;
    row.input = input;
    row.input.details = verdict.details;
    row.settings = settings;
    const CivilDate entered = enteredDate(input);
    row.traced = traceChart(entered.year, entered.month, entered.day, input.hourIndex, verdict.details, settings);
    row.shown = shownRowChart(row.traced.chart, checkNotices(input, entry, verdict));
    return row;
}

ChartExplanation explainTracedRow(const TracedRowChart& row, bool classical) {
    return explainTracedChart(row.traced, enteredDate(row.input), row.input.hourIndex, row.input.details, row.settings,
                              classical);
}

ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical) {
    const CivilDate date = rowDate(input);
    const BirthVerdict verdict = checkBirth(birthEntryOf(date, input.hourIndex, input.details));
    return explainChart(date.year, date.month, date.day, input.hourIndex, verdict.details, settings, classical);
}

}  // namespace kazane
