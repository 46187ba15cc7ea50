// SPDX-License-Identifier: GPL-3.0-or-later
// The one calendar of the program: a date of the proleptic Gregorian calendar, a moment on a clock
// to the minute, the day count between them, the length of a month and the day of the week.
// Every date a birth, a term, a luck pillar or the program's clock speaks of is one of these.
#pragma once

#include <array>
#include <compare>
#include <string>

namespace kazane {

inline constexpr int MinutesPerDay = 1440;

// A date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 0;
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    bool operator==(const CivilDate&) const = default;
    auto operator<=>(const CivilDate&) const = default;
};

// A moment on some clock: a date and the minutes since its midnight.
struct CivilMoment {
    CivilDate date;
    int minuteOfDay = 0;  // [0, 1439]
    bool operator==(const CivilMoment&) const = default;
    auto operator<=>(const CivilMoment&) const = default;
};

constexpr bool isGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The days of a month: 28 or 29 for February by the leap-year rule; 0 for a month outside [1, 12].
constexpr int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isGregorianLeapYear(year)) return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

constexpr bool isValidDate(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

// Days since 1970-01-01, and back: the algorithms of Howard Hinnant's "chrono-compatible
// low-level date algorithms", floored so that they hold before 1970 and before year 0.
constexpr long long daysFromCivil(const CivilDate& date) {
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;                                                            // [0, 399]
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;  // [0, 365]
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;             // [0, 146096]
    return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;  // [0, 146096]
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // [0, 365]
    const long long mp = (5 * dayOfYear + 2) / 153;                                                         // [0, 11]
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);                                   // [1, 31]
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                                          // [1, 12]
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

constexpr CivilDate addDays(const CivilDate& date, long long days) { return civilFromDays(daysFromCivil(date) + days); }

// 0 Sunday … 6 Saturday; 1970-01-01 was a Thursday.
constexpr int weekday(const CivilDate& date) {
    const long long rest = (daysFromCivil(date) + 4) % 7;
    return static_cast<int>(rest < 0 ? rest + 7 : rest);
}

// Minutes since 1970-01-01 00:00 of the moment's clock, and back.
constexpr long long toMinutes(const CivilMoment& moment) {
    return daysFromCivil(moment.date) * MinutesPerDay + moment.minuteOfDay;
}
constexpr CivilMoment fromMinutes(long long minutes) {
    const long long days = minutes >= 0 ? minutes / MinutesPerDay : -((-minutes + MinutesPerDay - 1) / MinutesPerDay);
    return {civilFromDays(days), static_cast<int>(minutes - days * MinutesPerDay)};
}

// The calendar's texts: 2025-06-15, 08:15 and 2025-06-15 08:15, as every output and screen writes
// a date, a clock time and a term's instant.
std::u16string dateText(const CivilDate& date);
std::u16string clockFieldText(int minuteOfDay);
std::u16string momentText(const CivilMoment& moment);

}  // namespace kazane
