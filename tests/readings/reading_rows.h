// Test helpers: the view of the two rows that a reading is opened with, from real births.
#pragma once

#include <string>

#include "engine/chart.h"
#include "engine/records.h"

namespace kazane::test {

struct Birth {
    int year, month, day, hourIndex;
    std::u16string name;
};

inline ChartRows rowsOf(const Birth& upper, const Birth& lower, int readingIndex, bool classical = false,
                        bool upperOnly = false) {
    ChartRows rows;
    rows.inputs[0].name = upper.name;
    rows.inputs[1].name = lower.name;
    rows.charts[0] = computeChart(upper.year, upper.month, upper.day, upper.hourIndex);
    rows.charts[1] = computeChart(lower.year, lower.month, lower.day, lower.hourIndex);
    rows.readingIndex = readingIndex;
    rows.stemNotation = classical;
    rows.upperOnly = upperOnly;
    return rows;
}

}  // namespace kazane::test
