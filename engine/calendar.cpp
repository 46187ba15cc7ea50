// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar conversion: year, month and day pillars from a Gregorian date and the term table.
#include "engine/calendar.h"

#include "engine/hidden_stem_table.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"

#include <algorithm>

namespace kazane {
namespace {

// Per year branch, up to four (boundary, stem) pairs. A boundary month × 100 + offset is the
// date `offset` days after that month's opening term in the birth's year; a pair applies
// when the birth lies before it, or when the code is 0 (always the last pair).
constexpr std::array<std::array<int, 8>, BranchCount> YearHiddenRules = {{
    {600, 8, 0, 9},                  // 子
    {519, 9, 625, 7, 0, 5},          // 丑
    {425, 4, 719, 2, 0, 0},          // 寅
    {600, 0, 0, 1},                  // 卯
    {519, 1, 625, 9, 0, 4},          // 辰
    {400, 4, 719, 6, 0, 2},          // 巳
    {600, 2, 819, 5, 0, 3},          // 午
    {519, 3, 625, 1, 0, 5},          // 未
    {425, 5, 600, 4, 707, 8, 0, 6},  // 申
    {600, 6, 0, 7},                  // 酉
    {519, 7, 625, 3, 0, 4},          // 戌
    {425, 4, 625, 0, 0, 8},          // 亥
}};

// The day a term counts for: its own, or the next one for a term at 23:00 or later.
constexpr int termDayCounted(int instant) {
    return instant / MinutesPerDay + (termCountsForNextDay(instant % MinutesPerDay) ? 1 : 0);
}

// The day rule on a term's instant: a birth before the day the term counts for is before the
// term. The birth hour is not consulted.
constexpr bool beforeTermOnDay(int day, int instant) { return day < termDayCounted(instant); }

// The year rules with their codes taken apart once: termMonth 0 for the last rule of a row.
struct YearHiddenRule {
    int termMonth;  // [4, 8]
    int offset;     // [0, 25]
    Stem stem;
};
constexpr auto YearHiddenRuleRows = [] {
    std::array<std::array<YearHiddenRule, 4>, BranchCount> rows{};
    for (std::size_t branch = 0; branch < BranchCount; ++branch)
        for (std::size_t pair = 0; pair < 4; ++pair) {
            const int code = YearHiddenRules[branch][pair * 2];
            rows[branch][pair] = {code / 100, code % 100, YearHiddenRules[branch][pair * 2 + 1]};
        }
    return rows;
}();

// With a trace the row is read to its end, so that every boundary is recorded; the stem is the
// one of the first pair the birth lies before, as without.
Stem yearHiddenStem(int year, int month, int day, Branch branch, TermClock clock, DateTrace* trace) {
    const auto& row = YearHiddenRuleRows[static_cast<std::size_t>(branch)];
    int pair = 0;
    for (const YearHiddenRule& rule : row) {
        if (rule.termMonth == 0) {
            if (!trace) return rule.stem;
            if (trace->yearHiddenRule < 0) trace->yearHiddenRule = pair;
            return row[static_cast<std::size_t>(trace->yearHiddenRule)].stem;
        }
        const int termMonth = rule.termMonth;
        const Stem stem = rule.stem;
        int boundaryDay = termDayCounted(termInstantOn(clock, year, termMonth)) + rule.offset;
        int boundaryMonth = termMonth;
        if (boundaryDay > daysInMonth(year, termMonth)) {
            boundaryDay -= daysInMonth(year, termMonth);
            boundaryMonth = termMonth + 1;
        }
        const bool before = month * 100 + day < boundaryMonth * 100 + boundaryDay;
        if (trace) {
            // Every boundary of the row is recorded, so that the explanation can show the row.
            trace->yearBoundaries[static_cast<std::size_t>(trace->yearBoundaryCount++)] = {year, boundaryMonth,
                                                                                           boundaryDay};
            if (before && trace->yearHiddenRule < 0) trace->yearHiddenRule = pair;
        } else if (before) {
            return stem;
        }
        ++pair;
    }
    return MainHiddenStem[static_cast<std::size_t>(branch)];  // unreachable: every row ends in 0
}

}  // namespace

std::array<YearHiddenPair, 4> yearHiddenPairs(Branch branch) {
    std::array<YearHiddenPair, 4> pairs{};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        const YearHiddenRule& rule = YearHiddenRuleRows[static_cast<std::size_t>(branch)][pair];
        pairs[pair] = {rule.termMonth, rule.offset, rule.stem};
    }
    return pairs;
}

bool beforeTermByDay(int year, int month, int day, TermClock clock) {
    return beforeTermOnDay(day, termInstantOn(clock, year, month));
}

void computeDatePillars(int year, int month, int day, FourPillars& pillars) {
    computeDatePillars(year, month, day, pillars, TermSide::ByDay, TermClock::Jst, HiddenStems::Days);
}

void computeDatePillars(int year, int month, int day, FourPillars& pillars, TermSide side, TermClock clock,
                        HiddenStems hiddenStems, DateTrace* trace) {
    // The term of the birth month.
    const int v = termInstantOn(clock, year, month);
    // 本気のみ: every pillar shows its branch's main stem, as the day and hour pillars always do.
    const bool mainOnly = hiddenStems == HiddenStems::Main;
    const bool beforeTerm = side == TermSide::ByDay ? beforeTermOnDay(day, v) : side == TermSide::Before;

    // Year pillar: the year changes at 立春, the February term.
    const int pillarYear = pillarYearOf(year, month, beforeTerm);
    const bool previousYear = pillarYear != year;
    const Branch yearPillarBranch = yearBranch(pillarYear);
    pillars.year.stem = yearStem(pillarYear);
    pillars.year.branch = yearPillarBranch;
    pillars.year.hidden = previousYear || mainOnly ? MainHiddenStem[static_cast<std::size_t>(yearPillarBranch)]
                                                   : yearHiddenStem(year, month, day, yearPillarBranch, clock, trace);

    // Month pillar: before the term the birth belongs to the previous solar month; its stem
    // follows the stem of the pillar's year (五虎遁).
    Branch monthBranch = month % 12;  // January 丑, February 寅, December 子
    if (beforeTerm) monthBranch = stepBranch(monthBranch, -1);
    pillars.month.stem = monthStemOfYear(pillars.year.stem, monthBranch);
    pillars.month.branch = monthBranch;
    if (beforeTerm) {
        pillars.month.hidden = MainHiddenStem[static_cast<std::size_t>(monthBranch)];
    } else {
        int daysSinceTerm = day - termDayCounted(v);  // [-1, 28]
        if (side == TermSide::After) daysSinceTerm = std::max(daysSinceTerm, 0);
        pillars.month.hidden = mainOnly ? MainHiddenStem[static_cast<std::size_t>(monthBranch)]
                                        : monthHiddenStem(monthBranch, daysSinceTerm);
        if (trace) trace->daysSinceTerm = daysSinceTerm;
    }
    if (trace) {
        trace->mainStemsOnly = mainOnly;
        trace->termInstant = v;
        trace->termDayCounted = termDayCounted(v);
        trace->beforeTerm = beforeTerm;
        trace->previousYear = previousYear;
        trace->pillarYear = pillarYear;
    }

    // Day pillar: the sixty-day cycle runs on without a break; 1970-01-01, day 0 of the count,
    // was 辛巳 (17).
    const int n = dayPillarIndex({year, month, day});  // [0, 59]
    pillars.day.stem = sexagenaryStem(n);
    pillars.day.branch = sexagenaryBranch(n);
    pillars.day.hidden = MainHiddenStem[static_cast<std::size_t>(pillars.day.branch)];
}

}  // namespace kazane
