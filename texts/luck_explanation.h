// SPDX-License-Identifier: GPL-3.0-or-later
// 根拠 of the luck reading's 立運 line: the term counted to or from, the days or minutes between,
// and the division that made the start age, from the course's own record.
#pragma once

#include <string>
#include <vector>

#include "engine/luck.h"

namespace kazane {

// The birth as the course counts it: "2000-01-01 11:30", or the date alone without a minute.
std::u16string birthMomentText(const LuckCourse& course);

// Empty while the course has a problem (no sex, no minute, no chart).
std::vector<std::u16string> startAgeExplanation(const LuckCourse& course);

}  // namespace kazane
