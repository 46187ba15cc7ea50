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

BirthDetails checkedDetails(const BirthInput& input) {
    return checkBirth(birthEntryOf(rowDate(input), input.hourIndex, input.details)).details;
}

BirthChart computeRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthEntry entry = birthEntryOf(rowDate(input), input.hourIndex, input.details);
    const BirthVerdict verdict = checkBirth(entry);
    BirthChart chart = computeBirthChart(input, verdict.details, settings);
    std::vector<std::u16string> notices;
    for (const ReadNotice& notice : input.readNotices) notices.push_back(readNoticeMessage(notice));
    for (const BirthProblem problem : verdict.problems) notices.push_back(birthProblemMessage(problem, entry));
    chart.notices.insert(chart.notices.begin(), notices.begin(), notices.end());
    return chart;
}

ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical) {
    const CivilDate date = rowDate(input);
    const BirthVerdict verdict = checkBirth(birthEntryOf(date, input.hourIndex, input.details));
    return explainChart(date.year, date.month, date.day, input.hourIndex, verdict.details, settings, classical);
}

}  // namespace kazane
