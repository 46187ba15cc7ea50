// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row, as the window shows it, the pages print it and the book exports it: the
// row's birth goes through the birth check first, so a detail that cannot be used (a clock time
// that never existed, an unreadable longitude) gives way and its reason leads the notices.
#pragma once

#include "engine/birth_chart.h"
#include "engine/explanation.h"

namespace kazane {

// The row's date as the day list shows it: a day past the end of its month is its last day.
CivilDate rowDate(const BirthInput& input);

// The row's details through the birth check, as a stored birth's are.
BirthDetails checkedDetails(const BirthInput& input);

BirthChart computeRowChart(const BirthInput& input, const ChartSettings& settings);

// The same chart with the explanations of its cells (根拠), in the notation given.
ExplainedChart explainRowChart(const BirthInput& input, const ChartSettings& settings, bool classical);

}  // namespace kazane
