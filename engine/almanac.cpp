// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of days, the search from pillars to dates and 日運, from the term table and the day count.
#include "engine/almanac.h"

#include <algorithm>

#include "engine/birth_chart.h"
#include "engine/calendar.h"
#include "engine/derived.h"
#include "engine/relations.h"

namespace kazane {

const std::array<std::u16string_view, WeekdayCount> WeekdayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

namespace {

bool isSexagenary(int index) { return index >= 0 && index < SexagenaryCount; }

int sexagenaryOf(const Pillar& pillar) { return sexagenaryIndex(pillar.stem, pillar.branch); }

PillarQueryProblem problemOf(const PillarQuery& query, const ChartSettings& settings) {
    if (!isSexagenary(query.year) || !isSexagenary(query.month) || !isSexagenary(query.day) ||
        (query.hour != -1 && !isSexagenary(query.hour)))
        return PillarQueryProblem::NotAPillar;
    if (query.firstYear < FirstInputYear || query.lastYear > LastInputYear || query.firstYear > query.lastYear)
        return PillarQueryProblem::Range;
    if (settings.solarTime != SolarTime::None) return PillarQueryProblem::SolarTime;
    const std::array<int, 12> months = monthPillarsOfYear(sexagenaryStem(query.year));
    if (std::find(months.begin(), months.end(), query.month) == months.end()) return PillarQueryProblem::MonthNotOfYear;
    const std::vector<int> hours = hourPillarsOfDay(query.day, settings);
    if (query.hour != -1 && std::find(hours.begin(), hours.end(), query.hour) == hours.end())
        return PillarQueryProblem::HourNotOfDay;
    return PillarQueryProblem::None;
}

bool givesQuery(const FourPillars& pillars, const PillarQuery& query) {
    return sexagenaryOf(pillars.year) == query.year && sexagenaryOf(pillars.month) == query.month &&
           sexagenaryOf(pillars.day) == query.day && (query.hour == -1 || sexagenaryOf(pillars.hour) == query.hour);
}

}  // namespace

std::optional<AlmanacMonth> almanacMonth(int year, int month) {
    if (!isAlmanacMonth(year, month)) return std::nullopt;
    AlmanacMonth result;
    result.year = year;
    result.month = month;
    result.opening = termMoment(year, month);
    const int dayCount = daysInMonth(year, month);
    result.days.resize(static_cast<std::size_t>(dayCount));
    for (int day = 1; day <= dayCount; ++day) {
        AlmanacDay& entry = result.days[static_cast<std::size_t>(day - 1)];
        entry.date = {year, month, day};
        entry.weekday = weekday(entry.date);
        computeDatePillars(year, month, day, entry.pillars);
        if (day == result.opening.date.day) {
            entry.termMonth = month;
            entry.termMinute = result.opening.minuteOfDay;
        }
        // Every 節 falls between the 3rd and the 9th, a late one counting from the 10th at most:
        // the month's last day lies in the solar month its 節 opens.
        if (day == dayCount) {
            result.solarMonth.stem = entry.pillars.month.stem;
            result.solarMonth.branch = entry.pillars.month.branch;
        }
    }
    return result;
}

std::vector<AlmanacSpan> almanacSpans(const AlmanacMonth& month) {
    std::vector<AlmanacSpan> spans;
    const std::vector<AlmanacDay>& days = month.days;
    for (std::size_t first = 0; first < days.size();) {
        std::size_t last = first;
        while (last + 1 < days.size() && days[last + 1].pillars.month.branch == days[first].pillars.month.branch)
            ++last;
        spans.push_back(
            {days[first].date.day, days[last].date.day, days[first].pillars.month.branch == month.solarMonth.branch});
        first = last + 1;
    }
    return spans;
}

std::array<int, 12> monthPillarsOfYear(Stem yearStem) {
    std::array<int, 12> pillars{};
    for (int month = 0; month < 12; ++month) {
        const Branch branch = stepBranch(2, month);  // 寅 first
        pillars[static_cast<std::size_t>(month)] = sexagenaryIndex(monthStemOfYear(yearStem, branch), branch);
    }
    return pillars;
}

std::vector<int> hourPillarsOfDay(int dayPillar, const ChartSettings& settings) {
    std::vector<int> pillars;
    FourPillars chart;
    chart.day = {sexagenaryStem(dayPillar), sexagenaryBranch(dayPillar), -1};
    // From 23:00 on, the day changing then, a birth is the next day's 子 period 1: none of this day's.
    // Where 23:00-23:59 takes the 子 of the day's own stem, it has the pillar of 0:00-0:59.
    const int lastPeriod = settings.dayChange == DayChange::At23 || settings.lateZi == LateZi::SameDay ? 12 : 13;
    for (int period = 1; period <= lastPeriod; ++period) {
        computeHourPillar(period, chart);
        pillars.push_back(sexagenaryOf(chart.hour));
    }
    return pillars;
}

PillarSearch findPillarDates(const PillarQuery& query, const ChartSettings& settings) {
    PillarSearch search;
    search.problem = problemOf(query, settings);
    if (search.problem != PillarQueryProblem::None) return search;

    const Branch monthBranch = sexagenaryBranch(query.month);

    // The periods that can give the hour pillar: its branch's own, and for 子 both the early
    // period 1 and the late period 13; a query without an hour asks for the unknown hour, 0.
    std::array<int, 2> periods = {0, -1};
    if (query.hour >= 0) {
        const Branch hourBranch = sexagenaryBranch(query.hour);
        periods = {hourBranch + 1, hourBranch == 0 ? 13 : -1};
    }
    // From 23:00 on, the day changing then, a birth takes the next day's pillar.
    const bool lateRatTakesNextDay = settings.dayChange == DayChange::At23 && periods[1] == 13;

    // The year pillar recurs every sixty years; the pillar year that ends just before the first
    // year still holds its 子 and 丑 months in that year's January.
    const auto yearIndexOf = [](int year) { return sexagenaryIndex(yearStem(year), yearBranch(year)); };
    const int yearBefore = query.firstYear - 1;
    const int firstPillarYear = yearBefore + wrapIndex(query.year - yearIndexOf(yearBefore), SexagenaryCount);
    for (int pillarYear = firstPillarYear; pillarYear <= query.lastYear; pillarYear += SexagenaryCount) {
        // The solar month of the branch runs from its 節 to the next one, each on the clock the
        // settings read the terms on. A date on either 節's own day lies on one side or the other
        // by the term rule (a 節 at 23:00 or later, a period before or after the 節's minute):
        // those dates are candidates too.
        const int openingMonth = termMonthOfBranch(monthBranch);
        const int openingYear = monthBranch == 1 ? pillarYear + 1 : pillarYear;  // 丑 opens in January
        const CivilMoment opening = termMoment(openingYear, openingMonth, settings.termClock);
        const CivilMoment closing = termMoment(openingYear, openingMonth + 1, settings.termClock);
        const long long firstDay = daysFromCivil(opening.date);
        const long long lastDay = daysFromCivil(closing.date);
        FourPillars openingDay;
        computeDatePillars(opening.date.year, opening.date.month, opening.date.day, openingDay);
        const int openingDayIndex = sexagenaryOf(openingDay.day);

        // A solar month is shorter than the sixty-day cycle: the day pillar leaves one date, or
        // two next to each other where the late 子 period takes the next day's pillar. Each is
        // checked with the chart the engine gives it.
        for (long long days = firstDay; days <= lastDay; ++days) {
            const int dayIndex = stepSexagenary(openingDayIndex, static_cast<int>(days - firstDay));
            if (dayIndex != query.day && !(lateRatTakesNextDay && stepSexagenary(dayIndex, 1) == query.day)) continue;
            const CivilDate date = civilFromDays(days);
            if (date.year < query.firstYear || date.year > query.lastYear) continue;
            for (const int period : periods) {
                if (period < 0) continue;
                const BirthChart chart = computeBirthChart(date.year, date.month, date.day, period, {}, settings);
                if (givesQuery(chart.chart.pillars, query)) search.matches.push_back({date, period});
            }
        }
    }
    return search;
}

LuckColumns dayLuck(const PersonChart& natal, const CivilDate& date) {
    FourPillars pillars;
    computeDatePillars(date.year, date.month, date.day, pillars);
    return luckColumns(natal, pillars.day.stem, pillars.day.branch);
}

}  // namespace kazane
