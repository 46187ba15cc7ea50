// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row.
#include "birth/row_chart.h"

#include "birth/birth_check.h"

namespace kazane {
namespace {

// Takes the birth by value and swaps in only the details the check kept, so the date and hour
// index stay as entered.
Birth keptBirth(Birth birth, const BirthVerdict& verdict) {
    birth.details = verdict.details;
    return birth;
}

// The row's notices that lead its chart's: the details a reader dropped, then what the check found.
std::vector<std::u16string> checkNotices(const BirthInput& input, const BirthVerdict& verdict) {
    std::vector<std::u16string> notices;
    // The reader's notices come first, then the check's problems. The entry is built only when
    // there is a problem to describe, and it is built from the birth as entered.
    for (const ReadNotice& notice : input.readNotices) notices.push_back(readNoticeMessage(notice));
    if (!verdict.problems.empty()) {
        const BirthEntry entry = birthEntryOf(input.birth);
        for (const BirthProblem problem : verdict.problems) notices.push_back(birthProblemMessage(problem, entry));
    }
    return notices;
}

ShownChart shownRowChart(const BirthChart& chart, std::vector<std::u16string> notices) {
    ShownChart shown = shownChart(chart);
    // Inserted at the front, so the row's notices lead the chart's own.
    shown.notices.insert(shown.notices.begin(), notices.begin(), notices.end());
    return shown;
}

}  // namespace

Birth checkedBirth(const Birth& birth) { return keptBirth(birth, checkBirth(birth)); }

ShownChart computeRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthVerdict verdict = checkBirth(input.birth);
    // One check feeds both the birth that is computed and the notices. The notices describe the
    // birth as entered, not the kept one.
    return shownRowChart(computeBirthChart(keptBirth(input.birth, verdict), settings), checkNotices(input, verdict));
}

TracedRowChart traceRowChart(const BirthInput& input, const ChartSettings& settings) {
    const BirthVerdict verdict = checkBirth(input.birth);
    TracedRowChart row;
    row.input = input;
    // The stored row carries the kept details, so explainTracedRow explains with the same details
    // without checking again.
    row.input.birth = keptBirth(input.birth, verdict);
    row.settings = settings;
    const Birth& birth = row.input.birth;
    row.traced = traceChart(birth.year, birth.month, birth.day, birth.hourIndex, birth.details, settings);
    row.shown = shownRowChart(row.traced.chart, checkNotices(input, verdict));
    return row;
}

ChartExplanation explainTracedRow(const TracedRowChart& row, bool classical) {
    const Birth& birth = row.input.birth;
    // Reuses the trace kept in the row rather than computing the chart again.
    return explainTracedChart(row.traced, {birth.year, birth.month, birth.day}, birth.hourIndex, birth.details,
                              row.settings, classical);
}

ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical) {
    return explainChart(checkedBirth(input.birth), settings, classical);
}

}  // namespace kazane
