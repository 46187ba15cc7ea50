// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row, as the window shows it, the pages print it and the book exports it: the
// row's birth goes through the birth check first, so a detail that cannot be used (a clock time
// that never existed, a longitude out of range) gives way and its reason leads the notices.
#pragma once

#include "engine/birth_chart.h"
#include "texts/chart_notices.h"
#include "texts/explanation.h"

namespace kazane {

// The row's birth through the birth check, as a stored birth's is: the details and the period it
// keeps, the date as entered.
Birth checkedBirth(const Birth& birth);

ShownChart computeRowChart(const BirthInput& input, const ChartSettings& settings);

// The same chart with the explanations of its cells (根拠), in the notation given.
ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical);

// The row's chart as the window shows it, from one check and one computation: the row with the
// details the check keeps and the settings, the cells with their notices, and the chart with its
// trace, which the window keeps so that 根拠 explains the chart on screen.
struct TracedRowChart {
    BirthInput input;
    ChartSettings settings;
    ShownChart shown;
    ExplainedChart traced;  // its explanation left empty
};
TracedRowChart traceRowChart(const BirthInput& input, const ChartSettings& settings);
// The explanation of that chart in the notation given.
ChartExplanation explainTracedRow(const TracedRowChart& row, bool classical);

}  // namespace kazane
