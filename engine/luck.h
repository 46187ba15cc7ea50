// SPDX-License-Identifier: GPL-3.0-or-later
// The course of fortune through a life: the ten-year luck pillars (大運) with their direction and
// start age (立運), the yearly pillars (年運) and the monthly pillars (月運) with their 節入り, each
// with the columns it is read by against the natal chart.
#pragma once

#include <array>
#include <vector>

#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/records.h"

namespace kazane {

struct BirthChart;

inline constexpr int LuckPillarCount = 10;
// The years whose 年運 can be asked for: those of the input years and the century after them.
inline constexpr int FirstLuckYear = FirstInputYear;
inline constexpr int LastLuckYear = LastInputYear + 100;

// The instant of the term opening Gregorian month `month` of `year`, as the table holds it or on
// the clock a chart reads the terms on; months past 12 or before 1 are carried into the next or the
// previous year.
CivilMoment termMoment(int year, int month, TermClock clock = TermClock::Jst);

// A stem and branch read against the natal chart.
struct LuckColumns {
    Stem stem = -1;
    Branch branch = -1;
    TenGod stemGod = -1;      // the stem's ten god against the day stem
    TenGod branchGod = -1;    // the ten god of the branch's main hidden stem
    Stage stage = -1;         // the day stem's twelve stage on the branch
    bool voidBranch = false;  // one of the day pillar's two 空亡
    // 冲 (六冲) and 合 (六合) with the natal year, month, day and hour branch; never with an unknown hour.
    std::array<bool, PillarCount> clashes{};
    std::array<bool, PillarCount> combines{};
};
LuckColumns luckColumns(const PersonChart& natal, Stem stem, Branch branch);

struct LuckPillar {
    int index = 0;     // 1..10
    int fromAge = 0;   // 満年齢: the start age's whole years + 10 (index − 1)
    int toAge = 0;     // fromAge + 9
    int fromYear = 0;  // birth year + fromAge
    int toYear = 0;
    LuckColumns columns;
};

// The start age as years, months and days (日数法: days 0, and months 0 unless the remainder is
// kept as months).
struct StartAge {
    int years = 0;
    int months = 0;
    int days = 0;

    bool operator==(const StartAge&) const = default;
};

enum class LuckProblem {
    None,
    NoSex,     // the direction needs the sex
    NoMinute,  // 分単位 needs the birth's minute
    NoChart,   // the clock time cannot be used (see the chart's error)
};

struct LuckCourse {
    LuckProblem problem = LuckProblem::None;
    LuckMethod method = LuckMethod::Days;
    LuckRounding rounding = LuckRounding::Round;  // 日数法's remainder
    TermClock termClock = TermClock::Jst;         // the clock `term` is on
    PersonChart natal;
    int birthYear = 0;          // the entered Gregorian year: ages count from it
    bool forward = false;       // 順行; otherwise 逆行
    CivilDate birthDate;        // the birth in Japan standard time, as the span counts from or to it
    int birthMinute = -1;       // its minute of the day; −1: not given
    CivilMoment term;           // the 節 counted to (forward) or from (backward), on `termClock`
    int termIndex = 0;          // its Gregorian month 1..12, which names it (MonthTermNames)
    long long span = 0;         // days (日数法) or minutes (分単位) between the birth and that term
    bool termDayMoved = false;  // 日数法 by the day rule: the term, at 23:00 or later, counted on the next day
    StartAge start;
    LuckColumns monthPillar;  // rules before the start age
    std::array<LuckPillar, LuckPillarCount> pillars;
};

// The course of a birth (its date, its period and its details, the sex among them) under the
// settings, the method of the start age among them.
LuckCourse computeLuck(const Birth& birth, const ChartSettings& settings);
// The course up to its start age (the direction, the term, the span and the start age, the ten
// pillars left empty) of a birth whose chart under the settings is `detailed`, as
// computeBirthChart gives it: what the comparison of conventions asks of every combination.
LuckCourse startOfLuck(const Birth& birth, const BirthChart& detailed, const ChartSettings& settings);

// Whether the luck pillars step forward: a yang year stem with a man, a yin one with a woman.
constexpr bool luckRunsForward(Stem yearStem, int sex) { return (yearStem % 2 == 0) == (sex == 0); }

// 日数法's start age: days ÷ 3, three days to a year; the remainder 2 rounding up to a year, the
// remainder dropped, or the remainder kept as 4 months a day.
constexpr StartAge startAgeOfDays(long long days, LuckRounding rounding = LuckRounding::Round) {
    const int years = static_cast<int>(days / 3);
    const int rest = static_cast<int>(days % 3);
    switch (rounding) {
        case LuckRounding::Round: return {years + (rest == 2 ? 1 : 0), 0, 0};
        case LuckRounding::Floor: return {years, 0, 0};
        case LuckRounding::Months: return {years, rest * 4, 0};
    }
    return {years, 0, 0};
}
// 分単位's start age; leftover minutes under a day (12) are dropped.
constexpr StartAge startAgeOfMinutes(long long minutes) {
    return {static_cast<int>(minutes / 4320), static_cast<int>(minutes % 4320 / 360),
            static_cast<int>(minutes % 360 / 12)};
}

// 年運: one year's pillar (from its 立春), its age and the luck pillar in force (none while the
// course has a problem: the pillars are unknown then).
struct YearLuck {
    int year = 0;
    int age = 0;        // year − birth year
    int luckIndex = 0;  // 1..10; 0 before the start age (the month pillar rules); −1 before birth or after the tenth
    LuckColumns columns;
};
std::vector<YearLuck> yearLuck(const LuckCourse& course, int firstYear, int lastYear);

// The year whose 年運 is in force on a date: the year before until its 立春 (by the day rule).
int luckYearOn(int year, int month, int day);

// 月運: the twelve months of a year from 立春 (寅) to 丑, each with its 節入り.
struct MonthLuck {
    CivilMoment opening;  // the month-opening term's instant
    int termIndex = 0;    // its Gregorian month 1..12
    LuckColumns columns;
};
std::array<MonthLuck, 12> monthLuck(const PersonChart& natal, int year);

}  // namespace kazane
