// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of a stored birth, named once: the lists of the input panel, the readers of a typed
// detail and the person book's schema all take them from here.
#pragma once

#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/vocabulary.h"

namespace kazane {

inline constexpr int LastEraIndex = EraCount - 1;  // 明治 … 令和, then the centuries "16" … "21"
// The longest year list, a century's: year indices 0 … 99 (令和 offers 99 years, the others fewer).
inline constexpr int LastYearIndex = 99;
inline constexpr int LastMonthIndex = 11;
inline constexpr int LastDayIndex = 30;
inline constexpr int LastHourIndex = HourChoiceCount - 1;  // the late 子 period
inline constexpr int LastClockMinute = MinutesPerDay - 1;
inline constexpr int LastPrefectureIndex = PrefectureCount - 1;
inline constexpr int LongestLongitudeHundredths = 180 * 100;  // ±180°
inline constexpr int LargestUtcOffsetMinutes = 14 * 60;       // ±14:00, the offsets the world uses

}  // namespace kazane
