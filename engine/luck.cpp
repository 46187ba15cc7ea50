// SPDX-License-Identifier: GPL-3.0-or-later
// The luck pillars, the yearly and the monthly pillars from a birth and the term table.
#include "engine/luck.h"

#include <algorithm>

#include "engine/birth_chart.h"
#include "engine/calendar.h"
#include "engine/derived.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"
#include "engine/solar_time.h"

namespace kazane {
namespace {

// The minute is dropped, so 日数法 counts whole calendar days between dates.
long long daysOf(const CivilMoment& moment) { return daysFromCivil(moment.date); }

}  // namespace

CivilMoment termMoment(int year, int month, TermClock clock) {
    // Carries only one step. Month 13 of 2000 becomes January 2001, and month 0 becomes December
    // 1999.
    const int carriedYear = year + (month > 12 ? 1 : 0) - (month < 1 ? 1 : 0);
    const int carriedMonth = wrapIndex(month - 1, 12) + 1;
    // The instant comes packed as day-of-month times MinutesPerDay plus the minute of that day,
    // and is unpacked below.
    const int v = termInstantOn(clock, carriedYear, carriedMonth);
    return {{carriedYear, carriedMonth, v / MinutesPerDay}, v % MinutesPerDay};
}

LuckColumns luckColumns(const PersonChart& natal, Stem stem, Branch branch) {
    const FourPillars& p = natal.pillars;
    LuckColumns columns;
    columns.stem = stem;
    columns.branch = branch;
    columns.stemGod = tenGod(stem, p.day.stem);
    // The branch's ten god is that of its main hidden stem against the day stem.
    columns.branchGod = tenGod(MainHiddenStem[static_cast<std::size_t>(branch)], p.day.stem);
    columns.stage = twelveStage(p.day.stem, branch);
    const VoidBranches empty = voidBranches(p.day.stem, p.day.branch);
    columns.voidBranch = branch == empty.first || branch == empty.second;
    // Unknown natal branches are skipped, leaving their clash and combine flags false.
    for (int at = 0; at < PillarCount; ++at) {
        const Branch natalBranch = pillarAt(p, at).branch;
        if (natalBranch < 0) continue;
        columns.clashes[static_cast<std::size_t>(at)] = clashingBranch(branch) == natalBranch;
        columns.combines[static_cast<std::size_t>(at)] = combiningBranch(branch) == natalBranch;
    }
    return columns;
}

LuckCourse startOfLuck(const Birth& birth, const BirthChart& detailed, const ChartSettings& settings) {
    const LuckMethod method = settings.luckMethod;
    LuckCourse course;
    course.method = method;
    course.rounding = settings.luckRounding;
    course.termClock = settings.termClock;
    course.birthYear = birth.year;
    if (detailed.error) {
        course.problem = LuckProblem::NoChart;
        return course;
    }
    // The natal chart and its month pillar are filled before the sex and minute checks. A course
    // with NoSex or NoMinute still carries them.
    course.natal = detailed.chart;
    const FourPillars& natal = course.natal.pillars;
    course.monthPillar = luckColumns(course.natal, natal.month.stem, natal.month.branch);
    if (birth.details.sex != 0 && birth.details.sex != 1) {
        course.problem = LuckProblem::NoSex;
        return course;
    }
    if (method == LuckMethod::Minutes && detailed.jstMinute < 0) {
        course.problem = LuckProblem::NoMinute;
        return course;
    }
    course.forward = luckRunsForward(natal.year.stem, birth.details.sex);

    // The term that opened the chart's own month (backward) or the next one (forward).
    const CivilMoment born{detailed.jstDate, std::max(detailed.jstMinute, 0)};
    // `born` treats a missing minute as midnight, while birthMinute keeps −1. Only 日数法 gets past
    // this point without a minute, and it reads the date alone.
    course.birthDate = detailed.jstDate;
    course.birthMinute = detailed.jstMinute;
    const int opening = termMonthOfBranch(natal.month.branch);
    // An opening term in a later Gregorian month than the birth must have come in the year before.
    // For example, opening month 12 for a birth in month 1.
    const int openingYear = opening > born.date.month ? born.date.year - 1 : born.date.year;
    // Going forward asks for the next month's term. Month 13 is carried into January by
    // termMoment.
    course.term = termMoment(openingYear, opening + (course.forward ? 1 : 0), settings.termClock);
    long long span = 0;
    if (method == LuckMethod::Days) {
        // Each term on the day the chart's term rule gives it; the day change moves the day pillar
        // only, never a term.
        course.termDayMoved = settings.termRule == TermRule::Day && termCountsForNextDay(course.term.minuteOfDay);
        // Under the day rule, a term at 23:00 or later counts from the next day.
        const long long termDay = daysOf(course.term) + (course.termDayMoved ? 1 : 0);
        span = course.forward ? termDay - daysOf(born) : daysOf(born) - termDay;
    } else {
        span = course.forward ? toMinutes(course.term) - toMinutes(born) : toMinutes(born) - toMinutes(course.term);
    }
    // A birth that the day rule puts past a term its minute has not reached yet starts at once.
    course.span = std::max(span, 0LL);
    // 日数法 with Round: 10 days give 3 years, and 11 give 4. 分単位: 5000 minutes give 1 year, 1 month
    // and 26 days, with 8 minutes dropped.
    course.start = method == LuckMethod::Days ? startAgeOfDays(course.span, settings.luckRounding)
                                              : startAgeOfMinutes(course.span);
    // The term's Gregorian month after any carry, so a forward term in month 13 is named as
    // January.
    course.termIndex = course.term.date.month;
    return course;
}

LuckCourse computeLuck(const Birth& birth, const ChartSettings& settings) {
    LuckCourse course = startOfLuck(birth, computeBirthChart(birth, settings), settings);
    if (course.problem != LuckProblem::None) return course;
    const FourPillars& natal = course.natal.pillars;
    const int monthIndex = sexagenaryIndex(natal.month.stem, natal.month.branch);
    for (int k = 1; k <= LuckPillarCount; ++k) {
        LuckPillar& pillar = course.pillars[static_cast<std::size_t>(k - 1)];
        // The k-th pillar lies k steps from the month pillar in the sixty-pair cycle: after it
        // when forward, before it when backward.
        const int index = stepSexagenary(monthIndex, course.forward ? k : -k);
        pillar.index = k;
        // With start age 4 and birth year 1990, pillar 1 covers ages 4–13 and years 1994–2003.
        // Pillar 10 ends in 2093.
        pillar.fromAge = course.start.years + 10 * (k - 1);
        pillar.toAge = pillar.fromAge + 9;
        pillar.fromYear = course.birthYear + pillar.fromAge;
        pillar.toYear = course.birthYear + pillar.toAge;
        pillar.columns = luckColumns(course.natal, sexagenaryStem(index), sexagenaryBranch(index));
    }
    return course;
}

std::vector<YearLuck> yearLuck(const LuckCourse& course, int firstYear, int lastYear) {
    std::vector<YearLuck> years;
    for (int year = firstYear; year <= lastYear; ++year) {
        YearLuck row;
        row.year = year;
        row.age = year - course.birthYear;
        row.columns = luckColumns(course.natal, yearStem(year), yearBranch(year));
        const LuckPillar& first = course.pillars.front();
        const LuckPillar& last = course.pillars.back();
        // With that example, 1993 gives 0 and 2003 gives 1. 2004 gives 2, and 2094 gives −1.
        if (course.problem != LuckProblem::None || year < course.birthYear || year > last.toYear)
            row.luckIndex = -1;
        else if (year < first.fromYear)
            row.luckIndex = 0;
        else
            row.luckIndex = (year - first.fromYear) / 10 + 1;
        years.push_back(row);
    }
    return years;
}

// The day rule decides whether the date still lies before the year's 立春.
int luckYearOn(int year, int month, int day) { return pillarYearOf(year, month, beforeTermByDay(year, month, day)); }

std::array<MonthLuck, 12> monthLuck(const PersonChart& natal, int year) {
    std::array<MonthLuck, 12> months;
    for (int i = 0; i < 12; ++i) {
        MonthLuck& month = months[static_cast<std::size_t>(i)];
        // Month i + 2 starts at February for 寅. The last month, 13, is carried to January of the
        // next year.
        month.opening = termMoment(year, i + 2);
        month.termIndex = month.opening.date.month;
        const Branch branch = stepBranch(2, i);  // 寅 first
        // Each month's stem follows from the given year's stem and the month branch.
        month.columns = luckColumns(natal, monthStemOfYear(yearStem(year), branch), branch);
    }
    return months;
}

}  // namespace kazane
