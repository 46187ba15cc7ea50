// SPDX-License-Identifier: GPL-3.0-or-later
// The three small rules that complete a chart once its date pillars exist: the hour pillar,
// the ten god (通変星) of a stem and the twelve stage (十二運) of a pillar.
#pragma once

#include "engine/records.h"

namespace kazane {

// hourIndex 0..13 (0 unknown); reads pillars.day.stem, writes pillars.hour.
void computeHourPillar(int hourIndex, FourPillars& pillars);

// 五鼠遁: the stem of the 子 hour on a day of `dayStem`; the hours after it follow in order.
constexpr Stem ratHourStem(Stem dayStem) { return 2 * (dayStem % 5); }

// −1 when stem is −1.
TenGod tenGod(Stem stem, Stem dayStem);

// −1 when branch is −1.
Stage twelveStage(Stem dayStem, Branch branch);

// Fills the eleven derived fields of `chart` from `pillars`, all relative to the day stem.
void computeDerivedValues(const FourPillars& pillars, PersonChart& chart);

}  // namespace kazane
