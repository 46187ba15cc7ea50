// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar conversion: a Gregorian birth date becomes the year, month and day pillars with
// their hidden stems. The year changes at 立春, each month at its month-opening solar term.
#pragma once

#include "engine/civil_date.h"
#include "engine/conventions.h"
#include "engine/records.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"

namespace kazane {

// The day's place in the sixty-day cycle (甲子 = 0): the cycle runs on without a break, and
// 1970-01-01, day 0 of the day count, was 辛巳 (17).
constexpr int dayPillarIndex(const CivilDate& date) {
    return wrapIndex(static_cast<int>(daysFromCivil(date) % 60) + 17, 60);
}

// China standard time is an hour behind Japan's: a term the table holds at 06:14 JST is 05:14 CST.
inline constexpr int ChinaClockMinutesBehind = 60;

// The instant of the term opening `month` of `year` (see termInstant) on the clock the settings
// read the terms on: the table's JST instant, or an hour earlier under China standard time. The
// day rule's late term then applies to the shifted instant.
inline int termInstantOn(TermClock clock, int year, int month) {
    return termInstant(year, month) - (clock == TermClock::Cst ? ChinaClockMinutesBehind : 0);
}

// year: Gregorian (the input produces 1600..2199), month 1..12, day 1..31 (not checked against
// the month: 29 February of a common year counts as 1 March). Writes year, month and day of
// `pillars`; leaves the hour alone.
void computeDatePillars(int year, int month, int day, FourPillars& pillars);

// Which side of its month's opening term a birth lies on. ByDay is the rule above (a birth on
// the term's day counts as after it unless the term falls at 23:00 or later); Before and After
// come from the birth's minute. After the term on the term's own day the hidden stem counts
// day 0 even when the term fell at 23:00 or later.
enum class TermSide { ByDay, Before, After };

// What decided the year, month and day pillars, recorded only when a caller asks for it (the
// explanations of a chart's cells).
struct DateTrace {
    int termInstant = 0;        // the birth month's opening term on the settings' clock: minutes from the month's start
    int termDayCounted = 0;     // the day its hidden-stem count starts from (day 0)
    bool beforeTerm = false;    // the birth belongs to the solar month before
    bool previousYear = false;  // before 立春: the year pillar is the previous year's
    int pillarYear = 0;         // the western year whose 干支 the year pillar takes
    int daysSinceTerm = 0;      // the month hidden stem's day count (after the term only)
    int yearHiddenRule = -1;    // the year table's pair that chose the year hidden stem; −1: 本気
    // The year table's boundaries of the year branch, one per pair but the last.
    int yearBoundaryCount = 0;
    std::array<CivilDate, 3> yearBoundaries{};
    bool mainStemsOnly = false;  // 蔵干 本気のみ: no table chose a hidden stem
};
// The same under the conventions of the calendar: the clock the term instants are read on (every
// use of a term, the year table's boundaries among them) and the rule of the hidden stems.
void computeDatePillars(int year, int month, int day, FourPillars& pillars, TermSide side, TermClock clock,
                        HiddenStems hiddenStems, DateTrace* trace = nullptr);

// The year table of the hidden stems: the stem of each pair of a year branch's row in order
// (the last holds after every boundary) and the month and day offset of each boundary.
struct YearHiddenPair {
    int termMonth;  // 0 for the last pair
    int offset;     // days after that month's term day
    Stem stem;
};
std::array<YearHiddenPair, 4> yearHiddenPairs(Branch branch);

// True when the day rule puts the birth before its month's opening term, read on `clock`.
bool beforeTermByDay(int year, int month, int day, TermClock clock = TermClock::Jst);

// The day rule's day of a term: a term at 23:00 or later counts for the next day.
constexpr bool termCountsForNextDay(int minuteOfDay) { return minuteOfDay >= LateTermMinute; }

// The year changes at 立春, the February term: the pillar's year of a birth in `month` on the
// given side of that month's opening term.
constexpr int pillarYearOf(int year, int month, bool beforeMonthTerm) {
    return month == 1 || (month == 2 && beforeMonthTerm) ? year - 1 : year;
}

// The Gregorian month whose term opens the solar month of a branch: 寅 February … 子 December,
// 丑 January.
constexpr int termMonthOfBranch(Branch branch) { return branch == 0 ? 12 : branch; }

}  // namespace kazane
