// SPDX-License-Identifier: GPL-3.0-or-later
// The year and day lists and the year kept across an era change.
#include "mainwindow/input_lists.h"

#include <algorithm>

#include "engine/calendar.h"
#include "engine/vocabulary.h"

namespace kazane {

// Starts from the century of the year, clamped to the input range. It then scans only the Japanese
// eras, below FirstCenturyEra. An era replaces the century when its name is the entered one, the
// entered era year is within yearsOffered, and that era year gives the same Gregorian year.
DateLists dateListsOf(const Birth& birth) {
    DateLists lists;
    lists.era = centuryEraOf(std::clamp(birth.year, FirstInputYear, LastInputYear));
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& era = EraTable[static_cast<std::size_t>(index)];
        if (era.name == birth.era.name && birth.era.year >= 1 && birth.era.year <= era.yearsOffered &&
            era.baseYear + birth.era.year - 1 == birth.year)
            lists.era = index;
    }
    // Year index is the offset from the era's baseYear. For a Japanese era this is era year − 1:
    // era year 3 gives birth.year baseYear + 2, so index 2, listed as "3".
    lists.year = birth.year - EraTable[static_cast<std::size_t>(lists.era)].baseYear;
    lists.month = birth.month - 1;
    lists.day = birth.day - 1;
    return lists;
}

Birth birthOfLists(const DateLists& lists, Birth birth) {
    const Era& era = EraTable[static_cast<std::size_t>(lists.era)];
    birth.year = era.baseYear + lists.year;
    // A Japanese era pick records the era's name and era year index + 1. A century pick records
    // westernEra of the Gregorian year.
    birth.era =
        lists.era < FirstCenturyEra ? EnteredEra{std::u16string(era.name), lists.year + 1} : westernEra(birth.year);
    birth.month = lists.month + 1;
    birth.day = lists.day + 1;
    return birth;
}

// Japanese era: index 0 reads "元" and index i reads i + 1. Century: index i reads i in two digits,
// so 7 reads "07".
QStringList yearListTexts(int eraIndex) {
    const bool japanese = eraIndex < FirstCenturyEra;
    const int count = EraTable[static_cast<std::size_t>(eraIndex)].yearsOffered;
    QStringList years;
    for (int i = 0; i < count; ++i) {
        if (japanese)
            years << (i == 0 ? QStringLiteral("元") : QString::number(i + 1));
        else
            years << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return years;
}

QStringList dayListTexts(int year, int month) {
    QStringList days;
    for (int day = 1; day <= daysInMonth(year, month); ++day) days << QString::number(day);
    return days;
}

int yearIndexForEra(int previousEra, int yearIndex, int newEra) {
    const bool wasJapanese = previousEra < FirstCenturyEra;
    const bool isJapanese = newEra < FirstCenturyEra;
    const int count = EraTable[static_cast<std::size_t>(newEra)].yearsOffered;
    const int previousBase = EraTable[static_cast<std::size_t>(previousEra)].baseYear;
    const int newBase = EraTable[static_cast<std::size_t>(newEra)].baseYear;
    // Gregorian year of the old pick, compared with the new era's range.
    const int absolute = previousBase + yearIndex;
    if (wasJapanese && !isJapanese) {
        // Era to century: keeps the Gregorian year if it falls in the century's 100 years.
        // Otherwise index + 1, so era year 5 (index 4) becomes "05" (index 5).
        yearIndex = (absolute >= newBase && absolute <= newBase + 99) ? absolute - newBase : yearIndex + 1;
    } else if (!wasJapanese && isJapanese) {
        // Century to era: keeps the Gregorian year if the era offers it. Otherwise index − 1, so
        // "05" becomes era year 5; index 0 stays 0.
        if (absolute >= newBase && absolute <= newBase + count - 1)
            yearIndex = absolute - newBase;
        else if (yearIndex > 0)
            yearIndex -= 1;
    }
    // The only step for era-to-era and century-to-century changes; it keeps the index inside the
    // new list.
    return std::min(yearIndex, count - 1);
}

}  // namespace kazane
