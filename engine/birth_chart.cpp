// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a chart with birth details: summer time, the absolute instant in Japan standard
// time for the year and month, the local clock or solar time for the day and hour.
#include "engine/birth_chart.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/derived.h"
#include "engine/solar_terms.h"
#include "engine/solar_time.h"
#include "engine/special_stars.h"

namespace kazane {

const std::array<std::u16string_view, 12> MonthTermNames = {
    u"小寒", u"立春", u"啓蟄", u"清明", u"立夏", u"芒種", u"小暑", u"立秋", u"白露", u"寒露", u"立冬", u"大雪",
};

namespace {

// Where the birth lies against its month's opening term when the minute decides it.
enum class MinuteSide { Before, After, Unknown };

ChartNotice notice(NoticeCode code, CivilMoment moment = {}) {
    ChartNotice made;
    made.code = code;
    made.moment = moment;
    return made;
}

}  // namespace

BirthChart computeBirthChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                             const ChartSettings& settings, ChartTrace* trace) {
    BirthChart result;
    const int offset = utcOffsetOf(details);
    const bool inJapan = offset == JapanUtcOffsetMinutes;
    const bool hasMinute = details.clockMinute >= 0 && details.clockMinute < MinutesPerDay;
    const CivilDate entered{year, month, day};

    // The local standard clock: summer time in Japan becomes standard time first. A two-hour
    // period without a minute is never shifted; it only gets the notice.
    long long local = toMinutes({entered, hasMinute ? details.clockMinute : 0});
    if (inJapan && hasMinute) {
        switch (summerClockOf(year, month, day, details.clockMinute)) {
            case SummerClock::Skipped: result.error = BirthProblem::SkippedHour; return result;
            case SummerClock::Repeated:
                if (details.repeatedHourPass != 2) local -= 60;
                if (details.repeatedHourPass == 0)
                    result.notices.push_back(notice(NoticeCode::RepeatedHourFirstPass, {entered, details.clockMinute}));
                break;
            case SummerClock::Summer: local -= 60; break;
            case SummerClock::Standard: break;
        }
    } else if (inJapan && hourIndex != 0 && summerClockOf(year, month, day, -1) == SummerClock::Summer) {
        result.notices.push_back(notice(NoticeCode::SummerPeriod));
    }

    // A clock moved for summer time says which standard time counted.
    if (hasMinute && local != toMinutes({entered, details.clockMinute}))
        result.notices.push_back(notice(NoticeCode::StandardClock, fromMinutes(local)));

    // Local solar time decides the day and hour pillars only.
    long long dayHourClock = local;
    if (settings.solarTime != SolarTime::None) {
        const std::optional<int> longitude = birthLongitude(details);
        if (!hasMinute || !longitude) {
            ChartNotice missing = notice(hasMinute ? NoticeCode::SolarWithoutPlace : NoticeCode::SolarWithoutMinute);
            missing.solarTime = settings.solarTime;
            result.notices.push_back(missing);
        } else {
            // (λ − 15 × offset) × 4 minutes, in seconds: 0.01° of longitude is 2.4 seconds.
            const double longitudeSeconds = (*longitude - offset * 25) * 2.4;
            const double equationSeconds = settings.solarTime == SolarTime::True
                                               ? equationOfTimeSeconds(julianDayOfUtcMinutes(local - offset))
                                               : 0.0;
            dayHourClock = local + static_cast<long long>(std::floor((longitudeSeconds + equationSeconds) / 60.0));
            if (dayHourClock != local) {
                ChartNotice shifted = notice(NoticeCode::SolarClock, fromMinutes(dayHourClock));
                shifted.solarTime = settings.solarTime;
                result.notices.push_back(shifted);
            }
            if (trace) {
                trace->solarApplied = true;
                trace->longitudeHundredths = *longitude;
                trace->longitudeSeconds = longitudeSeconds;
                trace->equationSeconds = equationSeconds;
            }
        }
    }
    if (trace) {
        trace->hasMinute = hasMinute;
        trace->enteredMinute = hasMinute ? details.clockMinute : -1;
        trace->summerShiftMinutes = static_cast<int>(toMinutes({entered, hasMinute ? details.clockMinute : 0}) - local);
        trace->solarAsked = settings.solarTime != SolarTime::None;
        trace->solarShiftMinutes = static_cast<int>(dayHourClock - local);
        trace->utcOffsetMinutes = offset;
    }
    const CivilMoment dayHour = fromMinutes(dayHourClock);
    if (hasMinute && !(dayHour.date == entered)) result.notices.push_back(notice(NoticeCode::DateMoved, dayHour));
    result.hourIndex = hasMinute ? hourIndexOfMinute(dayHour.minuteOfDay) : hourIndex;

    // The year and month: the absolute instant in Japan standard time.
    const long long jst = local - (offset - JapanUtcOffsetMinutes);
    const CivilDate jstDate = hasMinute ? fromMinutes(jst).date : entered;
    result.jstDate = jstDate;
    result.jstMinute = hasMinute ? fromMinutes(jst).minuteOfDay : -1;
    // Under China standard time each term is an hour earlier; the birth's clock stays as it is.
    const int v = termInstantOn(settings.termClock, jstDate.year, jstDate.month);
    const int termDay = v / MinutesPerDay;
    const int termMinute = v % MinutesPerDay;
    const long long termAt = toMinutes({{jstDate.year, jstDate.month, termDay}, termMinute});

    MinuteSide minuteSide = MinuteSide::Unknown;
    if (hasMinute) {
        minuteSide = jst < termAt ? MinuteSide::Before : MinuteSide::After;  // the term's own minute is after
    } else if (jstDate.day != termDay) {
        minuteSide = jstDate.day < termDay ? MinuteSide::Before : MinuteSide::After;
    } else {
        const MinuteSpan span = periodMinutes(hourIndex);
        if (span.last < termMinute) minuteSide = MinuteSide::Before;
        if (span.first >= termMinute) minuteSide = MinuteSide::After;
    }
    const TermSide daySide = beforeTermByDay(jstDate.year, jstDate.month, jstDate.day, settings.termClock)
                                 ? TermSide::Before
                                 : TermSide::After;
    const TermSide timeSide = minuteSide == MinuteSide::Unknown  ? daySide
                              : minuteSide == MinuteSide::Before ? TermSide::Before
                                                                 : TermSide::After;
    const bool byTime = settings.termRule == TermRule::Time;
    FourPillars& pillars = result.chart.pillars;
    const TermSide side = byTime ? timeSide : TermSide::ByDay;
    computeDatePillars(jstDate.year, jstDate.month, jstDate.day, pillars, side, settings.termClock,
                       settings.hiddenStems, trace ? &trace->date : nullptr);
    if (trace) {
        trace->side = side;
        trace->termDecision = !byTime || (!hasMinute && jstDate.day != termDay) ? TermDecision::ByDay
                              : hasMinute                                       ? TermDecision::ByMinute
                              : minuteSide != MinuteSide::Unknown               ? TermDecision::ByPeriod
                                                                                : TermDecision::UnknownByDay;
    }

    if (settings.termClock == TermClock::Cst) result.notices.push_back(notice(NoticeCode::ChinaTermClock));
    if (jstDate.day == termDay && (minuteSide == MinuteSide::Unknown || timeSide != daySide)) {
        const TermSide chosen = byTime ? timeSide : daySide;
        const TermSide other = chosen == TermSide::Before ? TermSide::After : TermSide::Before;
        FourPillars otherPillars;
        computeDatePillars(jstDate.year, jstDate.month, jstDate.day, otherPillars, other, settings.termClock,
                           settings.hiddenStems);
        ChartNotice termDayNotice = notice(NoticeCode::TermDay, {{jstDate.year, jstDate.month, termDay}, termMinute});
        termDayNotice.termMonth = jstDate.month;
        if (minuteSide != MinuteSide::Unknown) termDayNotice.otherRule = byTime ? TermRule::Day : TermRule::Time;
        termDayNotice.year = otherPillars.year;
        termDayNotice.month = otherPillars.month;
        result.notices.push_back(termDayNotice);
    }
    if (hasMinute) {
        const double deltaT = std::abs(deltaTSeconds(jstDate.year, jstDate.month));
        const long long margin = 2 + static_cast<long long>(std::ceil(deltaT / 60.0));
        if (std::llabs(jst - termAt) <= margin) {
            ChartNotice near = notice(NoticeCode::NearTerm, fromMinutes(termAt));
            near.termMonth = jstDate.month;
            near.minutes = static_cast<int>(margin);
            result.notices.push_back(near);
        }
    }

    // The day pillar: the local clock's date, the next day's from 23:00 when the day changes then.
    CivilDate dayDate = hasMinute ? dayHour.date : entered;
    if (settings.dayChange == DayChange::At23 && result.hourIndex == 13)
        dayDate = civilFromDays(daysFromCivil(dayDate) + 1);
    if (!(dayDate == jstDate)) {
        FourPillars dayPillars;
        computeDatePillars(dayDate.year, dayDate.month, dayDate.day, dayPillars);
        pillars.day = dayPillars.day;
    }
    // From 23:00 on the next day's early 子 period: the same hour pillar as the late one. Where the
    // day changes at 0:00, 当日の子の刻 gives 23:00-23:59 the 子 of the day's own stem, as 0:00-0:59.
    const bool dayMoved = settings.dayChange == DayChange::At23 && result.hourIndex == 13;
    const bool lateZiSameDay = !dayMoved && settings.lateZi == LateZi::SameDay && result.hourIndex == 13;
    computeHourPillar(dayMoved || lateZiSameDay ? 1 : result.hourIndex, pillars);
    computeDerivedValues(pillars, result.chart);
    assignSpecialStars(pillars, result.chart.stars, trace ? &trace->stars : nullptr);
    if (trace) {
        trace->dayHour = hasMinute ? dayHour : CivilMoment{entered, -1};
        trace->dayDate = dayDate;
        trace->dayMovedAt23 = dayMoved;
        trace->lateZiSameDay = lateZiSameDay;
    }
    return result;
}

BirthChart computeBirthChart(const Birth& birth, const ChartSettings& settings, ChartTrace* trace) {
    return computeBirthChart(birth.year, birth.month, birth.day, birth.hourIndex, birth.details, settings, trace);
}

}  // namespace kazane
