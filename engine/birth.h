// SPDX-License-Identifier: GPL-3.0-or-later
// A birth as a value: the date as entered, the period or the clock minute, the details, and the
// era it was entered in, kept only to show the birth as it was entered. Everything a chart, its
// check and its explanation decide comes from the date; the window's lists, a chart-file row
// and a book row each convert to and from it in one place.
#pragma once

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

}  // namespace kazane
