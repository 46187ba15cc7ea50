// The special stars (神殺): which named markers stand in each pillar's star list, in the
// order the rules run.
#pragma once

#include "engine/records.h"

namespace kazane {

// `pillars` is complete (date and hour); the caller has set all 68 slots of `stars` to −1.
void assignSpecialStars(const FourPillars& pillars, std::array<StarList, PillarCount>& stars);

}  // namespace kazane
