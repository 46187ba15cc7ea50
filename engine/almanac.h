// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 (calendar of days): a month of days with their pillars and the 節 that falls in it, the
// search from a set of pillars back to the dates and two-hour periods that give them, and 日運, a
// day's pillar read against a natal chart.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/birth_details.h"
#include "engine/luck.h"
#include "engine/records.h"
#include "engine/solar_time.h"

namespace kazane {

// --- A month of days ---

inline constexpr int WeekdayCount = 7;
// 日 月 火 水 木 金 土: Sunday first, as the weekday numbers count.
extern const std::array<std::u16string_view, WeekdayCount> WeekdayNames;

struct AlmanacDay {
    CivilDate date;
    int weekday = 0;  // 0 日 … 6 土
    // The year, month and day pillars of a birth on this day by the day rule (a 節 at 23:00 or
    // later opens its month on the next day); the hour pillar stays empty.
    FourPillars pillars;
    // The 節 whose instant in Japan standard time falls on this calendar day: its Gregorian month
    // 1..12 (its name is MonthTermNames[termMonth − 1]) and its minute of the day; 0 and −1 on
    // every other day.
    int termMonth = 0;
    int termMinute = -1;
};

struct AlmanacMonth {
    int year = 0;
    int month = 0;
    // The solar month whose 節 falls in this civil month: its pillar (the hidden stem left −1) and
    // the instant of that 節.
    Pillar solarMonth;
    CivilMoment opening;
    std::vector<AlmanacDay> days;  // the 1st to the last
};

// The months a calendar shows: 1600-01 to 2199-12.
constexpr bool isAlmanacMonth(int year, int month) {
    return year >= FirstInputYear && year <= LastInputYear && month >= 1 && month <= 12;
}

// Nothing for a month outside 1600-01 … 2199-12.
std::optional<AlmanacMonth> almanacMonth(int year, int month);

// A run of days under one year and month pillar: the days before the month's 節 (or up to a 節
// at 23:00 or later), and those of the solar month it opens (`opensSolarMonth`). The year changes
// only with a month, at 立春.
struct AlmanacSpan {
    int firstDay = 0;
    int lastDay = 0;
    bool opensSolarMonth = false;
};
std::vector<AlmanacSpan> almanacSpans(const AlmanacMonth& month);

// --- From pillars to dates ---

// Pillars as places in the sixty (甲子 = 0 … 癸亥 = 59, see sexagenaryIndex).
struct PillarQuery {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;  // −1: no hour pillar
    int firstYear = FirstInputYear;
    int lastYear = LastInputYear;
};

// One date that gives the pillars, and with an hour pillar one period of it.
struct PillarMatch {
    CivilDate date;     // the clock date, also where the 23:00 day change gives the next day's pillar
    int hourIndex = 0;  // 1..13, the period; 0 when the query has no hour pillar
    bool operator==(const PillarMatch&) const = default;
};

enum class PillarQueryProblem {
    None,
    NotAPillar,      // a pillar outside 0..59 (an hour pillar may be −1)
    Range,           // the years are not within 1600..2199 or run backward
    SolarTime,       // local solar time needs a birthplace, which a search from pillars has not got
    MonthNotOfYear,  // the month pillar's stem is not the one its year stem gives it (五虎遁)
    HourNotOfDay,    // the hour pillar is none a birth on a day of the day pillar can have (五鼠遁)
};

// The twelve month pillars a year of the year stem has, 寅 (the first month) to 丑, as places in
// the sixty (五虎遁).
std::array<int, 12> monthPillarsOfYear(Stem yearStem);

// The hour pillars a birth on a day of the day pillar can have, as places in the sixty, by
// period: 子 (0:00-1:00) to 亥; then, where the day does not change at 23:00 and the late 子 period
// (23:00-24:00) takes the next day's 子 stem, that period's. 五鼠遁, as the chart computes it.
std::vector<int> hourPillarsOfDay(int dayPillar, const ChartSettings& settings);

struct PillarSearch {
    PillarQueryProblem problem = PillarQueryProblem::None;
    std::vector<PillarMatch> matches;  // by date, then by period
};

// Every clock date of the query's years on which a birth gets its year, month and day pillars,
// or the problem that makes the query impossible (no match is no problem),
// each under the term rule, the clock of the terms, the day change and the late 子 rule of `settings`. A query without
// an hour pillar asks for a birth whose hour is unknown, and its matches carry period 0; with an hour pillar every
// period of such a date that gives all four pillars is a match of its own (a 子 hour can be the
// early 子 period 1 or the late 子 period 13). Exactly what computeBirthChart gives the date and period with
// no birth details, without computing a chart for every day.
PillarSearch findPillarDates(const PillarQuery& query, const ChartSettings& settings);

// --- 日運 ---

// The day pillar of a date read against the natal chart: its stem's ten god, its branch's twelve
// stage and its 冲 and 合 with the natal branches (the day branch among them).
LuckColumns dayLuck(const PersonChart& natal, const CivilDate& date);

}  // namespace kazane
