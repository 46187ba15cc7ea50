// SPDX-License-Identifier: GPL-3.0-or-later
// A chart from a birth with its details under the chosen settings, and the notices that say
// when the chart depends on something the user did not give or chose.
#pragma once

#include <string>
#include <vector>

#include "engine/birth_details.h"
#include "engine/calendar.h"
#include "engine/civil_date.h"
#include "engine/records.h"
#include "engine/special_stars.h"

namespace kazane {

// The mark in front of a notice, in the window and in every reading that uses the chart.
inline constexpr std::u16string_view NoticeMark = u"※";

struct BirthChart {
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

// How the term rule placed a birth against its month's opening term.
enum class TermDecision {
    ByDay,         // 節入り日で判定: the setting, or a day other than the term's under either rule
    ByMinute,      // 節入り時刻で判定: the birth's minute against the term's
    ByPeriod,      // 時間帯で判定: the whole chosen period lies on one side of the term
    UnknownByDay,  // 時刻不明のため節入り日で判定: under the time rule without a minute that settles it
};

// What decided each pillar of a chart, recorded by computeBirthChart when asked: the
// explanations of the cells are written from it.
struct ChartTrace {
    bool hasMinute = false;
    int enteredMinute = -1;      // the clock time as entered
    int summerShiftMinutes = 0;  // taken off the clock for summer time
    bool solarAsked = false;     // a solar-time setting is in force
    bool solarApplied = false;   // ... and could be applied (a minute and a birthplace)
    int longitudeHundredths = 0;
    double longitudeSeconds = 0;  // the mean solar time's shift, in seconds
    double equationSeconds = 0;   // the equation of time, for true solar time
    int solarShiftMinutes = 0;    // the whole shift applied, in minutes
    CivilMoment dayHour;          // the clock that decides the day and hour (minute −1: none)
    int utcOffsetMinutes = 0;
    TermDecision termDecision = TermDecision::ByDay;
    TermSide side = TermSide::ByDay;  // the side handed to the calendar
    DateTrace date;                   // the year and month on the Japan standard date
    CivilDate dayDate;                // the date whose 干支 is the day pillar
    bool dayMovedAt23 = false;        // the day changed at 23:00
    std::vector<StarOccurrence> stars;
};

// year 1600..2199, month 1..12, day 1..31 as entered; hourIndex 0..13 is the period chosen,
// used when the details give no clock time. With empty details and default settings the chart
// is computeChart(year, month, day, hourIndex) exactly.
// `trace`, when given, receives what decided each pillar.
BirthChart computeBirthChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                             const ChartSettings& settings, ChartTrace* trace = nullptr);
// The chart of a birth from its date as entered, its period and its details.
BirthChart computeBirthChart(const Birth& birth, const ChartSettings& settings, ChartTrace* trace = nullptr);

// The names of the twelve month-opening terms, January's 小寒 first.
extern const std::array<std::u16string_view, 12> MonthTermNames;

}  // namespace kazane
