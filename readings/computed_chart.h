// SPDX-License-Identifier: GPL-3.0-or-later
// A chart that was never computed holds −1 in every pillar, star and stage. A reading shows
// its row empty, with no texts and no pictures, as it shows a row that is not there.
#pragma once

#include "engine/records.h"

namespace kazane {

inline bool neverComputed(const PersonChart& chart) {
    const FourPillars& p = chart.pillars;
    for (const Pillar* pillar : {&p.year, &p.month, &p.day, &p.hour})
        if (pillar->stem != -1 || pillar->branch != -1 || pillar->hidden != -1) return false;
    for (const int value : {chart.yearStemGod, chart.yearHiddenGod, chart.yearStage, chart.monthStemGod,
                            chart.monthHiddenGod, chart.monthStage, chart.dayHiddenGod, chart.dayStage,
                            chart.hourStemGod, chart.hourHiddenGod, chart.hourStage})
        if (value != -1) return false;
    return true;
}

}  // namespace kazane
