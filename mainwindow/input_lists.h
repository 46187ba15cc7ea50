// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of a birth input, shared by the main window's rows and the person book's dialog:
// the years an era or century offers, the days of a month, and the year kept when the era
// changes.
#pragma once

#include <QStringList>

namespace kazane {

// "元", "2" … for a Japanese era; "00" … "99" for a century.
QStringList yearListTexts(int eraIndex);
// "1" … "28" to "31", as the month of that Gregorian year has days.
QStringList dayListTexts(int year, int monthIndex);
// The year index after the era changes from previousEra to newEra: the same Gregorian year when
// the new era or century offers it; otherwise the same digits (era year N ↔ two-digit year N);
// era to era and century to century keep the index. Clamped to the years offered.
int yearIndexForEra(int previousEra, int yearIndex, int newEra);

}  // namespace kazane
