// The program's clock: today's date from the system clock, or the date in the environment
// variable KAZANE_TODAY (YYYY-MM-DD) when it holds one, so that tests and the pictures of the
// windows see a day of their choosing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/solar_time.h"

namespace kazane {

// "2025-01-31" → that date; nothing for any other text or for a day the calendar lacks.
std::optional<CivilDate> parseIsoDate(std::string_view text);

// KAZANE_TODAY when it reads as a date, otherwise the local date of the system clock.
CivilDate today();

}  // namespace kazane
