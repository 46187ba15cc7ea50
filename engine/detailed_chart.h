// A chart from a birth with its details under the chosen settings, and the notices that say
// when the chart depends on something the user did not give or chose.
#pragma once

#include <string>
#include <vector>

#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/records.h"

namespace kazane {

// The mark in front of a notice, in the window and in every reading that uses the chart.
inline constexpr std::u16string_view NoticeMark = u"※";

struct DetailedChart {
    PersonChart chart;
    int hourIndex = 0;                    // the period the hour pillar was taken from
    std::vector<std::u16string> notices;  // empty for an ordinary chart
    std::u16string error;                 // non-empty: the clock time cannot be used (no chart)
    // The birth in Japan standard time, on which the year and month were decided: its date and
    // its minute of the day (−1 without a clock time).
    CivilDate jstDate;
    int jstMinute = -1;

    // The notices on one line behind the mark; empty when there are none.
    std::u16string noticeLine() const;
};

// year 1600..2199, month 1..12, day 1..31 as entered; hourIndex 0..13 is the period chosen,
// used when the details give no clock time. With empty details and default settings the chart
// is computeChart(year, month, day, hourIndex) exactly.
DetailedChart computeDetailedChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                                   const ChartSettings& settings);
DetailedChart computeDetailedChart(const BirthInput& input, const BirthDetails& details, const ChartSettings& settings);

// The names of the twelve month-opening terms, January's 小寒 first.
extern const std::array<std::u16string_view, 12> MonthTermNames;

}  // namespace kazane
