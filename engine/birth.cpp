// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/birth.h"

#include <algorithm>
#include <cstddef>

#include "engine/records.h"

namespace kazane {

// 西暦 passes the year through. Otherwise only the first FirstCenturyEra entries of EraTable are
// matched by name, and era year n gives baseYear + n − 1, so 元年 is the base year itself.
std::optional<int> gregorianYear(const EnteredEra& era) {
    if (era.name == WesternEraText) return era.year;
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& entry = EraTable[static_cast<std::size_t>(index)];
        if (entry.name == era.name) return entry.baseYear + era.year - 1;
    }
    return std::nullopt;
}

// An era is kept only while the year's offset from its base is below yearsOffered. Past that, or
// with no Japanese era found, the year falls back to 西暦.
EnteredEra enteredEraOf(int year, bool japanese) {
    const int index = japanese ? japaneseEraOfYear(year) : -1;
    if (index >= 0) {
        const Era& era = EraTable[static_cast<std::size_t>(index)];
        if (year - era.baseYear < era.yearsOffered) return {std::u16string(era.name), year - era.baseYear + 1};
    }
    return westernEra(year);
}

Birth withDate(Birth birth, const CivilDate& date, bool japanese) {
    birth.year = date.year;
    birth.month = date.month;
    birth.day = date.day;
    birth.era = enteredEraOf(date.year, japanese);
    return birth;
}

void clampDayToMonth(Birth& birth) { birth.day = std::min(birth.day, daysInMonth(birth.year, birth.month)); }

}  // namespace kazane
