// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of a birth input, shared by the main window's rows and the person book's dialog:
// the years an era or century offers, the days of a month, and the year kept when the era
// changes.
#pragma once

#include <QStringList>

#include "engine/birth.h"

namespace kazane {

// The picks of the era, year, month and day lists: the era list holds EraTable (明治 … 令和, then
// the centuries), the year list that era's years, the month and day lists 1 … 12 and 1 … 31.
struct DateLists {
    int era = 0;
    int year = 0;
    int month = 0;
    int day = 0;
};
// Where the lists stand for a birth: its year in the era it was entered in when that era's list
// offers it, else in the year's century.
DateLists dateListsOf(const Birth& birth);
// The birth the lists pick, its period and details those of `birth`.
Birth birthOfLists(const DateLists& lists, Birth birth);

// "元", "2" … for a Japanese era; "00" … "99" for a century.
QStringList yearListTexts(int eraIndex);
// "1" … "28" to "31", as the month of that Gregorian year has days.
QStringList dayListTexts(int year, int month);
// The year index after the era changes from previousEra to newEra: the same Gregorian year when
// the new era or century offers it; otherwise the same digits (era year N ↔ two-digit year N);
// era to era and century to century keep the index. Clamped to the years offered.
int yearIndexForEra(int previousEra, int yearIndex, int newEra);

}  // namespace kazane
