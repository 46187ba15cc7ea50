// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row.
#include "birth/row_chart.h"

#include "birth/birth_check.h"

namespace kazane {
namespace {

Birth keptBirth(Birth birth, const BirthVerdict& verdict) {
    birth.details = verdict.details;
    return birth;
}

}  // namespace

Birth checkedBirth(const Birth& birth) { return keptBirth(birth, checkBirth(birth)); }

BirthChart computeRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthVerdict verdict = checkBirth(input.birth);
    BirthChart chart = computeBirthChart(keptBirth(input.birth, verdict), settings);
    std::vector<std::u16string> notices;
    for (const ReadNotice& notice : input.readNotices) notices.push_back(readNoticeMessage(notice));
    if (!verdict.problems.empty()) {
        const BirthEntry entry = birthEntryOf(input.birth);
        for (const BirthProblem problem : verdict.problems) notices.push_back(birthProblemMessage(problem, entry));
    }
    chart.notices.insert(chart.notices.begin(), notices.begin(), notices.end());
    return chart;
}

ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical) {
    return explainChart(checkedBirth(input.birth), settings, classical);
}

}  // namespace kazane
