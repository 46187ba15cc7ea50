// SPDX-License-Identifier: GPL-3.0-or-later
// The special stars (神殺): which named markers stand in each pillar's star list, in the
// order the rules run.
#pragma once

#include <vector>

#include "engine/records.h"

namespace kazane {

// The rule that placed a star, in the order the rules run.
enum class StarRule {
    DayStem,        // the day stem's table, matched against the pillar's branch
    MonthBranch,    // the month branch's table, matched against the stem, hidden stem or branch
    YearBranch,     // the year branch's table, matched against the pillar's branch
    SeasonalPeach,  // the seasonal 咸池 of the year branch, day pillar only
    DayBranch,      // the day branch's table, matched against the pillar's branch
    DayPillar,      // the day pillar's own 干支
};
// Which part of the pillar met the rule.
enum class StarPart { VisibleStem, HiddenStem, PillarBranch, WholePillar };

// One star placed in one pillar's list, and what placed it.
struct StarOccurrence {
    int pillar;  // 0..3: year, month, day, hour
    SpecialStar star;
    StarRule rule;
    StarPart part;
};

// `pillars` is complete (date and hour); the caller has set all 68 slots of `stars` to −1.
// With `occurrences` every star that enters a list is recorded there as well.
void assignSpecialStars(const FourPillars& pillars, std::array<StarList, PillarCount>& stars,
                        std::vector<StarOccurrence>* occurrences = nullptr);

// What a rule's table holds for `star` in the row of `key` (the day stem, month branch, year
// branch or day branch the rule reads): the branches, or for the month table's stem entries the
// stems (`stems` set). Empty for the day pillar's own stars.
struct StarTargets {
    std::vector<int> values;
    bool stems = false;
};
StarTargets starTargets(StarRule rule, int key, SpecialStar star, StarPart part);

}  // namespace kazane
