// Calendar conversion: year, month and day pillars from a Gregorian date and the term table.
#include "engine/calendar.h"

#include "engine/relations.h"
#include "engine/solar_terms.h"

#include <algorithm>

namespace kazane {
namespace {

// Days before each month in a common year; the day formula counts leap days itself.
constexpr std::array<int, 12> DayOffsetBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Per month branch, up to four (days since the month-opening term, stem) pairs: a pair
// applies when the days are below its limit, or when its limit is 0 (always the last pair).
constexpr std::array<std::array<int, 8>, BranchCount> MonthHiddenRules = {{
    {11, 8, 0, 9},               // 子: 壬, then 癸
    {10, 9, 13, 7, 0, 5},        // 丑: 癸, 辛, 己
    {8, 4, 15, 2, 0, 0},         // 寅: 戊, 丙, 甲
    {11, 0, 0, 1},               // 卯: 甲, 乙
    {10, 1, 13, 9, 0, 4},        // 辰: 乙, 癸, 戊
    {6, 4, 15, 6, 0, 2},         // 巳: 戊, 庚, 丙
    {11, 2, 20, 5, 0, 3},        // 午: 丙, 己, 丁
    {10, 3, 13, 1, 0, 5},        // 未: 丁, 乙, 己
    {8, 5, 11, 4, 14, 8, 0, 6},  // 申: 己, 戊, 壬, 庚
    {11, 6, 0, 7},               // 酉: 庚, 辛
    {10, 7, 13, 3, 0, 4},        // 戌: 辛, 丁, 戊
    {8, 4, 13, 0, 0, 8},         // 亥: 戊, 甲, 壬
}};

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
constexpr int termDayCounted(int instant) { return (instant + MinutesPerDay - LateTermMinute) / MinutesPerDay; }

// The day rule on a term's instant: a birth on the term's day counts as after the term unless
// the term falls at 23:00 or later. The birth hour is not consulted.
constexpr bool beforeTermOnDay(int day, int instant) { return day * MinutesPerDay + LateTermMinute <= instant; }

constexpr int monthLength(int month) { return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31; }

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

Stem yearHiddenStem(int year, int month, int day, Branch branch) {
    for (const YearHiddenRule& rule : YearHiddenRuleRows[static_cast<std::size_t>(branch)]) {
        if (rule.termMonth == 0) return rule.stem;
        const int termMonth = rule.termMonth;
        const Stem stem = rule.stem;
        int boundaryDay = termDayCounted(termInstant(year, termMonth)) + rule.offset;
        int boundaryMonth = termMonth;
        if (boundaryDay > monthLength(termMonth)) {
            boundaryDay -= monthLength(termMonth);
            boundaryMonth = termMonth + 1;
        }
        if (month * 100 + day < boundaryMonth * 100 + boundaryDay) return stem;
    }
    return MainHiddenStem[static_cast<std::size_t>(branch)];  // unreachable: every row ends in 0
}

Stem monthHiddenStem(Branch monthBranch, int daysSinceTerm) {
    const auto& rules = MonthHiddenRules[static_cast<std::size_t>(monthBranch)];
    for (std::size_t pair = 0; pair < 4; ++pair) {
        const int limit = rules[pair * 2];
        if (limit == 0 || limit > daysSinceTerm) return rules[pair * 2 + 1];
    }
    return MainHiddenStem[static_cast<std::size_t>(monthBranch)];  // unreachable
}

}  // namespace

int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isGregorianLeapYear(year)) return 29;
    return days[static_cast<std::size_t>(std::clamp(month - 1, 0, 11))];
}

void clampDayToMonth(BirthInput& input) {
    input.dayIndex = std::min(input.dayIndex, daysInMonth(gregorianYear(input), input.monthIndex + 1) - 1);
}

bool beforeTermByDay(int year, int month, int day) { return beforeTermOnDay(day, termInstant(year, month)); }

void computeDatePillars(int year, int month, int day, FourPillars& pillars) {
    computeDatePillars(year, month, day, pillars, TermSide::ByDay);
}

void computeDatePillars(int year, int month, int day, FourPillars& pillars, TermSide side) {
    // The term of the birth month.
    const int v = termInstant(year, month);
    const bool beforeTerm = side == TermSide::ByDay ? beforeTermOnDay(day, v) : side == TermSide::Before;

    // Year pillar: the year changes at 立春, the February term.
    const bool previousYear = month == 1 || (month == 2 && beforeTerm);
    const int pillarYear = previousYear ? year - 1 : year;
    const Branch yearPillarBranch = yearBranch(pillarYear);
    pillars.year.stem = yearStem(pillarYear);
    pillars.year.branch = yearPillarBranch;
    pillars.year.hidden = previousYear ? MainHiddenStem[static_cast<std::size_t>(yearPillarBranch)]
                                       : yearHiddenStem(year, month, day, yearPillarBranch);

    // Month pillar: before the term the birth belongs to the previous solar month; its stem
    // follows the year pillar's stem (五虎遁).
    Branch monthBranch = month % 12;  // January 丑, February 寅, December 子
    if (beforeTerm) monthBranch = stepBranch(monthBranch, -1);
    pillars.month.stem = monthStemOf(pillars.year.stem, monthBranch);
    pillars.month.branch = monthBranch;
    if (beforeTerm) {
        pillars.month.hidden = MainHiddenStem[static_cast<std::size_t>(monthBranch)];
    } else {
        int daysSinceTerm = day - termDayCounted(v);  // [-1, 28]
        if (side == TermSide::After) daysSinceTerm = std::max(daysSinceTerm, 0);
        pillars.month.hidden = monthHiddenStem(monthBranch, daysSinceTerm);
    }

    // Day pillar: a day count that steps through the sixty-day cycle. Note 365 × year, not
    // 365 × r: the constant 351 is set for it.
    // The count is positive for every year from 1 on, so it is reckoned unsigned: the same
    // figures in fewer steps.
    const auto r = static_cast<unsigned>(month < 3 ? year - 1 : year);
    const int daysBefore = DayOffsetBeforeMonth[static_cast<std::size_t>(std::clamp(month - 1, 0, 11))];
    const auto count = static_cast<unsigned>(day + daysBefore + 365 * year - 351) + r / 4 + r / 400 - r / 100;
    const auto n = static_cast<int>(count % 60);  // [0, 59]
    pillars.day.stem = sexagenaryStem(n);
    pillars.day.branch = sexagenaryBranch(n);
    pillars.day.hidden = MainHiddenStem[static_cast<std::size_t>(pillars.day.branch)];
}

}  // namespace kazane
