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
    // The rows' inputs hold the births too, as the window's do, entered as western years.
    for (std::size_t row = 0; row < 2; ++row) {
        const Birth& birth = row == 0 ? upper : lower;
        BirthInput& input = rows.inputs[row];
        input.name = birth.name;
        input.birth = withDate(kazane::Birth{}, {birth.year, birth.month, birth.day}, false);
        input.birth.hourIndex = birth.hourIndex;
    }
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
    upper.birth = withDate(kazane::Birth{}, {2000, 1, 1}, false);
    upper.birth.hourIndex = 7;
    upper.birth.details.clockMinute = 11 * 60 + 30;
    upper.birth.details.sex = upperSex;
    BirthInput& lower = rows.inputs[1];
    lower.name = u"鈴木";
    lower.birth = withDate(kazane::Birth{}, {1974, 3, 15}, false);
    lower.birth.details.sex = 1;
    for (std::size_t row = 0; row < 2; ++row)
        rows.charts[row] = computeBirthChart(rows.inputs[row].birth, rows.settings).chart;
    return rows;
}

}  // namespace kazane::test
