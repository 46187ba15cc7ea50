// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a chart with birth details: summer time, the absolute instant in Japan standard
// time for the year and month, the local clock or solar time for the day and hour.
#include "engine/birth_chart.h"

#include <cmath>
#include <cstdio>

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

std::u16string ascii(const char* text) {
    std::u16string out;
    for (const char* c = text; *c; ++c) out.push_back(static_cast<char16_t>(*c));
    return out;
}

std::u16string number(int value) { return ascii(std::to_string(value).c_str()); }

std::u16string clockText(int minuteOfDay) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return ascii(text);
}

std::u16string dateTimeText(const CivilMoment& clock) {
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02d-%02d ", clock.date.year, clock.date.month, clock.date.day);
    return ascii(text) + clockText(clock.minuteOfDay);
}

std::u16string yearMonthText(const FourPillars& pillars) {
    std::u16string text;
    text += StemNames[static_cast<std::size_t>(pillars.year.stem)];
    text += BranchNames[static_cast<std::size_t>(pillars.year.branch)];
    text += u"年 ";
    text += StemNames[static_cast<std::size_t>(pillars.month.stem)];
    text += BranchNames[static_cast<std::size_t>(pillars.month.branch)];
    text += u"月";
    return text;
}

// Where the birth lies against its month's opening term when the minute decides it.
enum class MinuteSide { Before, After, Unknown };

}  // namespace

std::u16string BirthChart::noticeLine() const {
    if (notices.empty()) return {};
    std::u16string line(NoticeMark);
    for (std::size_t i = 0; i < notices.size(); ++i) {
        if (i > 0) line += u"　";
        line += notices[i];
    }
    return line;
}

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
            case SummerClock::Skipped:
                result.error = clockText(details.clockMinute) + u"は夏時刻の始まりで時計が進められ、存在しない時刻です";
                return result;
            case SummerClock::Repeated:
                if (details.repeatedHourPass != 2) local -= 60;
                if (details.repeatedHourPass == 0)
                    result.notices.push_back(clockText(details.clockMinute) +
                                             u"は夏時刻の終わりで2回あった時刻です。1回目（夏時刻）とみなしました");
                break;
            case SummerClock::Summer: local -= 60; break;
            case SummerClock::Standard: break;
        }
    } else if (inJapan && hourIndex != 0 && summerClockOf(year, month, day, -1) == SummerClock::Summer) {
        result.notices.push_back(u"夏時刻の期間の生まれです。時刻の範囲は夏時刻の時計のままです");
    }

    // A clock moved for summer time says which standard time counted.
    if (hasMinute && local != toMinutes({entered, details.clockMinute}))
        result.notices.push_back(u"夏時刻のため標準時 " + clockFieldText(fromMinutes(local).minuteOfDay) + u" で計算");

    // Local solar time decides the day and hour pillars only.
    long long dayHourClock = local;
    if (settings.solarTime != SolarTime::None) {
        const std::optional<int> longitude = birthLongitude(details);
        // The correction asked for by its name in the settings (地方平均時, 真太陽時).
        const std::u16string_view asked = chosenName("solar-time", settings);
        if (!hasMinute) {
            result.notices.push_back(u"時刻（分）がないため" + std::u16string(asked) + u"の補正はしていません");
        } else if (!longitude) {
            result.notices.push_back(u"出生地がないため" + std::u16string(asked) + u"の補正はしていません");
        } else {
            // (λ − 15 × offset) × 4 minutes, in seconds: 0.01° of longitude is 2.4 seconds.
            double seconds = (*longitude - offset * 25) * 2.4;
            if (settings.solarTime == SolarTime::True)
                seconds += equationOfTimeSeconds(julianDayOfUtcMinutes(local - offset));
            dayHourClock = local + static_cast<long long>(std::floor(seconds / 60.0));
            if (dayHourClock != local)
                result.notices.push_back((settings.solarTime == SolarTime::True ? u"真太陽時 " : u"地方平均時 ") +
                                         clockFieldText(fromMinutes(dayHourClock).minuteOfDay) + u" で計算");
            if (trace) {
                trace->solarApplied = true;
                trace->longitudeHundredths = *longitude;
                trace->longitudeSeconds = (*longitude - offset * 25) * 2.4;
                trace->equationSeconds = seconds - trace->longitudeSeconds;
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
    if (hasMinute && !(dayHour.date == entered))
        result.notices.push_back(u"時刻の補正で日付が変わりました（" + dateTimeText(dayHour) + u"）");
    result.hourIndex = hasMinute ? hourIndexOfMinute(dayHour.minuteOfDay) : hourIndex;

    // The year and month: the absolute instant in Japan standard time.
    const long long jst = local - (offset - JapanUtcOffsetMinutes);
    const CivilDate jstDate = hasMinute ? fromMinutes(jst).date : entered;
    result.jstDate = jstDate;
    result.jstMinute = hasMinute ? fromMinutes(jst).minuteOfDay : -1;
    const int v = termInstant(jstDate.year, jstDate.month);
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
    const TermSide daySide =
        beforeTermByDay(jstDate.year, jstDate.month, jstDate.day) ? TermSide::Before : TermSide::After;
    const TermSide timeSide = minuteSide == MinuteSide::Unknown  ? daySide
                              : minuteSide == MinuteSide::Before ? TermSide::Before
                                                                 : TermSide::After;
    const bool byTime = settings.termRule == TermRule::Time;
    FourPillars& pillars = result.chart.pillars;
    const TermSide side = byTime ? timeSide : TermSide::ByDay;
    computeDatePillars(jstDate.year, jstDate.month, jstDate.day, pillars, side, trace ? &trace->date : nullptr);
    if (trace) {
        trace->side = side;
        trace->termDecision = !byTime || (!hasMinute && jstDate.day != termDay) ? TermDecision::ByDay
                              : hasMinute                                       ? TermDecision::ByMinute
                              : minuteSide != MinuteSide::Unknown               ? TermDecision::ByPeriod
                                                                                : TermDecision::UnknownByDay;
    }

    if (jstDate.day == termDay && (minuteSide == MinuteSide::Unknown || timeSide != daySide)) {
        const TermSide chosen = byTime ? timeSide : daySide;
        const TermSide other = chosen == TermSide::Before ? TermSide::After : TermSide::Before;
        FourPillars otherPillars;
        computeDatePillars(jstDate.year, jstDate.month, jstDate.day, otherPillars, other);
        std::u16string notice(MonthTermNames[static_cast<std::size_t>(jstDate.month - 1)]);
        notice += u"（" + number(jstDate.month) + u"月" + number(termDay) + u"日 ";
        notice += clockText(termMinute) + u"）の日の生まれです。";
        if (minuteSide == MinuteSide::Unknown)
            notice += u"時刻によっては" + yearMonthText(otherPillars);
        else
            notice += (byTime ? u"節入り日で判定すると" : u"節入り時刻で判定すると") + yearMonthText(otherPillars);
        result.notices.push_back(notice);
    }
    if (hasMinute) {
        const double deltaT = std::abs(deltaTSeconds(jstDate.year, jstDate.month));
        const long long margin = 2 + static_cast<long long>(std::ceil(deltaT / 60.0));
        if (std::llabs(jst - termAt) <= margin)
            result.notices.push_back(std::u16string(MonthTermNames[static_cast<std::size_t>(jstDate.month - 1)]) +
                                     u"の時刻から" + number(static_cast<int>(margin)) +
                                     u"分以内の生まれです（節入り時刻の誤差の範囲）");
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
    // From 23:00 on the next day's early 子 period: the same hour pillar as the late one.
    const bool dayMoved = settings.dayChange == DayChange::At23 && result.hourIndex == 13;
    computeHourPillar(dayMoved ? 1 : result.hourIndex, pillars);
    computeDerivedValues(pillars, result.chart);
    assignSpecialStars(pillars, result.chart.stars, trace ? &trace->stars : nullptr);
    if (trace) {
        trace->dayHour = hasMinute ? dayHour : CivilMoment{entered, -1};
        trace->dayDate = dayDate;
        trace->dayMovedAt23 = dayMoved;
    }
    return result;
}

BirthChart computeBirthChart(const Birth& birth, const ChartSettings& settings, ChartTrace* trace) {
    return computeBirthChart(birth.year, birth.month, birth.day, birth.hourIndex, birth.details, settings, trace);
}

}  // namespace kazane
