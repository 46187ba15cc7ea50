// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: the view of the two rows that a reading is opened with, from real births.
#pragma once

#include <string>

#include "engine/birth_chart.h"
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

// The luck reading's rows as the main window holds them after 図式作成, inputs and charts alike:
// upper 2000-01-01 11:30 with `upperSex` (−1: none), lower "鈴木" 1974-03-15, a woman.
inline ChartRows luckRows(int upperSex, bool classical = false, bool upperOnly = false) {
    ChartRows rows;
    rows.readingIndex = 10;
    rows.stemNotation = classical;
    rows.upperOnly = upperOnly;
    BirthInput& upper = rows.inputs[0];
    upper.eraIndex = centuryEraOf(2000);
    upper.yearIndex = 0;
    upper.hourIndex = 7;
    upper.details.clockMinute = 11 * 60 + 30;
    upper.details.sex = upperSex;
    BirthInput& lower = rows.inputs[1];
    lower.name = u"鈴木";
    lower.eraIndex = centuryEraOf(1974);
    lower.yearIndex = 74;
    lower.monthIndex = 2;
    lower.dayIndex = 14;
    lower.details.sex = 1;
    for (std::size_t row = 0; row < 2; ++row)
        rows.charts[row] = computeBirthChart(rows.inputs[row], rows.inputs[row].details, rows.settings).chart;
    return rows;
}

}  // namespace kazane::test
