// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row, as the window shows it, the pages print it and the book exports it: the
// row's birth goes through the birth check first, so a detail that cannot be used (a clock time
// that never existed, a longitude out of range) gives way and its reason leads the notices.
#pragma once

#include "engine/birth_chart.h"
#include "engine/explanation.h"

namespace kazane {

// The row's birth through the birth check, as a stored birth's is: the details and the period it
// keeps, the date as entered.
Birth checkedBirth(const Birth& birth);

BirthChart computeRowChart(const BirthInput& input, const ChartSettings& settings);

// The same chart with the explanations of its cells (根拠), in the notation given.
ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical);

}  // namespace kazane
