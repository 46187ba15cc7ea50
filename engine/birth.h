// SPDX-License-Identifier: GPL-3.0-or-later
// A birth as a value: the date as entered, the period or the clock minute, the details, and the
// era it was entered in, kept only to show the birth as it was entered. Everything a chart, its
// check and its explanation decide comes from the date; the window's lists, a chart-file row
// and a book row each convert to and from it in one place.
#pragma once

#include <optional>
#include <string>

#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/vocabulary.h"

namespace kazane {

// The era a birth year was entered in: 明治 … 令和 with the year in that era (1 for 元年), or
// 西暦 with the western year.
struct EnteredEra {
    std::u16string name{WesternEraText};
    int year = 2001;

    bool operator==(const EnteredEra&) const = default;
};

struct Birth {
    int year = 2001;    // western year, 1600..2199
    int month = 1;      // 1..12
    int day = 1;        // 1..31 as entered: a day past its month's end counts on into the next
                        // month (29 February of a common year has the pillars of 1 March)
    int hourIndex = 0;  // the two-hour period 0..13 (0: unknown); a clock minute decides when given
    BirthDetails details;
    EnteredEra era;  // only for showing the birth as it was entered

    bool operator==(const Birth&) const = default;
};

// The era entry for a western year entered without an era.
inline EnteredEra westernEra(int year) { return {std::u16string(WesternEraText), year}; }

// The western year of a year entered in an era (元年 is year 1) or as 西暦; nothing for a name
// that is no era.
std::optional<int> gregorianYear(const EnteredEra& era);

// True when the year was entered in a Japanese era, not as a western year.
inline bool enteredInJapaneseEra(const Birth& birth) { return birth.era.name != WesternEraText; }

// The era a year is shown in: its Japanese era when `japanese` and that era's list offers the
// year, else 西暦.
EnteredEra enteredEraOf(int year, bool japanese);

// A date given to a birth, the era shown as above; the period and the details kept.
Birth withDate(Birth birth, const CivilDate& date, bool japanese);

// The birth's date as entered (the day may lie past its month's end).
constexpr CivilDate enteredDate(const Birth& birth) { return {birth.year, birth.month, birth.day}; }

// The calendar day the birth falls on: a day past its month's end counts on into the next month.
constexpr CivilDate calendarDate(const Birth& birth) { return addDays({birth.year, birth.month, 1}, birth.day - 1); }

// A day past the end of its month becomes the month's last day, as the day list shows it after
// a month change or a chart file gave the 31st to a month of 30 days.
void clampDayToMonth(Birth& birth);

}  // namespace kazane
