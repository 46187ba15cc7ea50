// SPDX-License-Identifier: GPL-3.0-or-later
// One complete chart from one birth: date pillars, hour pillar, derived values and special
// stars, in the order the chart command runs them.
#pragma once

#include "engine/records.h"

namespace kazane {

PersonChart computeChart(int year, int month, int day, int hourIndex);
PersonChart computeChart(const Birth& birth);  // the date as entered and the period

}  // namespace kazane
