// SPDX-License-Identifier: GPL-3.0-or-later
// A chart from a birth with its details under the chosen settings, and the notices that say
// when the chart depends on something the user did not give or chose: as values, which the
// texts word.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/birth_details.h"
#include "engine/calendar.h"
#include "engine/civil_date.h"
#include "engine/conventions.h"
#include "engine/records.h"
#include "engine/special_stars.h"

namespace kazane {

// What a notice says; the values it needs are in ChartNotice.
enum class NoticeCode {
    RepeatedHourFirstPass,  // `moment`'s minute came twice at the end of summer time: the first pass taken
    SummerPeriod,           // a period without a minute in summer time: the period stays on the summer clock
    StandardClock,          // summer time taken off the clock: the standard time `moment`
    SolarWithoutMinute,     // `solarTime` asked for but no clock minute to correct
    SolarWithoutPlace,      // `solarTime` asked for but no birthplace
    SolarClock,             // `solarTime` applied: the corrected clock `moment`
    DateMoved,              // the correction moved the date: the corrected clock `moment`
    TermDay,                // born on the day of `termMonth`'s term at `moment`; `year` and `month` the other side's
    NearTerm,               // within `minutes` of `termMonth`'s term (the table's margin of error)
    ChinaTermClock,         // the term instants read in China standard time
};

struct ChartNotice {
    NoticeCode code = NoticeCode::SummerPeriod;
    CivilMoment moment{};  // the clock time concerned; the date too where it counts
    SolarTime solarTime = SolarTime::None;
    int termMonth = 0;  // 1..12, which names the term (MonthTermNames)
    int minutes = 0;
    // TermDay: the rule that would give the other year and month; none when the birth's clock
    // time would decide it.
    std::optional<TermRule> otherRule;
    Pillar year{}, month{};
};

struct BirthChart {
    PersonChart chart;
    int hourIndex = 0;                 // the period the hour pillar was taken from
    std::vector<ChartNotice> notices;  // empty for an ordinary chart
    // Set: the clock time cannot be used (no chart); BirthProblem::SkippedHour, the only one.
    std::optional<BirthProblem> error;
    // The birth in Japan standard time, on which the year and month were decided: its date and
    // its minute of the day (−1 without a clock time).
    CivilDate jstDate;
    int jstMinute = -1;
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
    bool lateZiSameDay = false;       // 23:00-23:59 took the 子 of the day's own stem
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
