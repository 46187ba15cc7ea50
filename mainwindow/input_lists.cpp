// SPDX-License-Identifier: GPL-3.0-or-later
// The year and day lists and the year kept across an era change.
#include "mainwindow/input_lists.h"

#include "engine/calendar.h"
#include "engine/vocabulary.h"

namespace kazane {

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

QStringList dayListTexts(int year, int monthIndex) {
    QStringList days;
    for (int day = 1; day <= daysInMonth(year, monthIndex + 1); ++day) days << QString::number(day);
    return days;
}

int yearIndexForEra(int previousEra, int yearIndex, int newEra) {
    const bool wasJapanese = previousEra < FirstCenturyEra;
    const bool isJapanese = newEra < FirstCenturyEra;
    const int count = EraTable[static_cast<std::size_t>(newEra)].yearsOffered;
    const int previousBase = EraTable[static_cast<std::size_t>(previousEra)].baseYear;
    const int newBase = EraTable[static_cast<std::size_t>(newEra)].baseYear;
    const int absolute = previousBase + yearIndex;
    if (wasJapanese && !isJapanese) {
        yearIndex = (absolute >= newBase && absolute <= newBase + 99) ? absolute - newBase : yearIndex + 1;
    } else if (!wasJapanese && isJapanese) {
        if (absolute >= newBase && absolute <= newBase + count - 1)
            yearIndex = absolute - newBase;
        else if (yearIndex > 0)
            yearIndex -= 1;
    }
    return std::min(yearIndex, count - 1);
}

}  // namespace kazane
