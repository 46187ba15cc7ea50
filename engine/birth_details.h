// SPDX-License-Identifier: GPL-3.0-or-later
// The details of a birth beyond its date and two-hour period (the clock time to the minute, the
// sex, the birthplace, the UTC offset abroad, the pass of a repeated summer-time hour), the
// prefectures and Japan's summer time 1948-1951.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/conventions.h"

namespace kazane {

inline constexpr int JapanUtcOffsetMinutes = 9 * 60;
inline constexpr int PrefectureCount = 47;

// What can be wrong with a birth, in the order the check (birth/birth_check.h) looks.
enum class BirthProblem {
    DateOutOfRange,          // not a date of 1600-01-01 … 2199-12-31
    ClockUnreadable,         // not HH:MM of 0:00 … 23:59
    ClockOutsidePeriod,      // the clock time lies outside the period chosen
    SkippedHour,             // 0:00-0:59 of the first day of summer time never existed
    LongitudeUnreadable,     // not degrees within ±180 with two decimals at the most
    PlaceAndLongitude,       // a prefecture and a longitude both name the birthplace
    OffsetUnreadable,        // not ±HH:MM within ±14:00
    OffsetWithoutLongitude,  // a UTC offset abroad needs the longitude of the birthplace
    // A choice a file wrote as a text that names none; the check itself takes them as choices.
    SexUnreadable,         // not 男 or 女
    PrefectureUnreadable,  // no prefecture's name
    PassUnreadable,        // not 1 or 2
};

struct BirthDetails {
    int clockMinute = -1;                    // HH:MM as typed, minutes since midnight; −1: none
    int sex = -1;                            // 0 男, 1 女; −1: none
    int prefecture = -1;                     // index into Prefectures; −1: none
    std::optional<int> longitudeHundredths;  // a typed longitude, east positive, in 0.01°
    std::optional<int> utcOffsetMinutes;     // a typed UTC offset; Japan's +09:00 when empty
    int repeatedHourPass = 0;                // 1 the summer-clock pass, 2 the standard one; 0: none

    bool empty() const { return *this == BirthDetails{}; }
    bool operator==(const BirthDetails&) const = default;
};

struct Prefecture {
    std::u16string_view name;  // full name: 北海道, 東京都, 大阪府, 青森県 …
    int longitudeHundredths;   // of the prefectural office, east, in 0.01°
};
extern const std::array<Prefecture, PrefectureCount> Prefectures;

// A prefecture by its full name or its name without 都/府/県 (北海道 has no short form);
// −1 when there is none.
int findPrefecture(std::u16string_view name);

// The longitude the birthplace gives, in 0.01°: the typed one, else the prefecture's.
std::optional<int> birthLongitude(const BirthDetails& details);
int utcOffsetOf(const BirthDetails& details);

// The hour-list index of a clock minute: 0:00-0:59 → 1, 1:00-2:59 → 2, …, 21:00-22:59 → 12,
// 23:00-23:59 → 13.
constexpr int hourIndexOfMinute(int minuteOfDay) {
    const int hour = minuteOfDay / 60;
    if (hour == 0) return 1;
    if (hour >= 23) return 13;
    return (hour + 1) / 2 + 1;
}

// The clock minutes [first, last] of a two-hour period (index 1..13); the whole day for 0.
struct MinuteSpan {
    int first;
    int last;
};
constexpr MinuteSpan periodMinutes(int hourIndex) {
    if (hourIndex == 1) return {0, 59};
    if (hourIndex == 13) return {1380, 1439};
    if (hourIndex >= 2 && hourIndex <= 12) return {(2 * hourIndex - 3) * 60, (2 * hourIndex - 1) * 60 - 1};
    return {0, 1439};
}

// Japan's summer time (the tz database's Asia/Tokyo): clocks went from 0:00 to 1:00 on the
// first day of a span and back from 1:00 to 0:00 on its last day.
struct SummerTimeSpan {
    int year;
    int startMonth, startDay;  // 0:00-0:59 of this day never existed
    int endMonth, endDay;      // 0:00-0:59 of this day came twice
};
inline constexpr std::array<SummerTimeSpan, 4> SummerTimeSpans = {{
    {1948, 5, 2, 9, 12},
    {1949, 4, 3, 9, 11},
    {1950, 5, 7, 9, 10},
    {1951, 5, 6, 9, 9},
}};

enum class SummerClock {
    Standard,  // outside every span
    Summer,    // on the summer clock: one hour ahead of standard time
    Skipped,   // a time that never existed
    Repeated,  // the hour that came twice
};
// Where a clock time of a day in Japan lies; minuteOfDay −1 asks about the day as a whole
// (Summer for every day from a span's first to its last).
SummerClock summerClockOf(int year, int month, int day, int minuteOfDay);

}  // namespace kazane
