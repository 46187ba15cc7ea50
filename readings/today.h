// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clock: today's date from the system clock, or the date in the environment
// variable KAZANE_TODAY (YYYY-MM-DD) when it holds one, so that tests and the pictures of the
// windows see a day of their choosing.
#pragma once

#include "engine/civil_date.h"

namespace kazane {

// KAZANE_TODAY when it reads as a date, otherwise the local date of the system clock.
CivilDate today();

}  // namespace kazane
