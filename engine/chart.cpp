// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a chart for one person.
#include "engine/chart.h"

#include "engine/calendar.h"
#include "engine/derived.h"
#include "engine/special_stars.h"

namespace kazane {

const Pillar& pillarAt(const FourPillars& pillars, int index) {
    switch (index) {
        case 0: return pillars.year;
        case 1: return pillars.month;
        case 2: return pillars.day;
        default: return pillars.hour;
    }
}

PersonChart computeChart(int year, int month, int day, int hourIndex) {
    PersonChart chart;  // every star slot starts at −1
    computeDatePillars(year, month, day, chart.pillars);
    computeHourPillar(hourIndex, chart.pillars);
    computeDerivedValues(chart.pillars, chart);
    assignSpecialStars(chart.pillars, chart.stars);
    return chart;
}

PersonChart computeChart(const Birth& birth) {
    return computeChart(birth.year, birth.month, birth.day, birth.hourIndex);
}

}  // namespace kazane
