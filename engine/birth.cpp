// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/birth.h"

#include <algorithm>
#include <cstddef>

#include "engine/records.h"

namespace kazane {

Birth birthOf(const BirthInput& input) {
    Birth birth;
    birth.year = gregorianYear(input);
    birth.month = input.monthIndex + 1;
    birth.day = input.dayIndex + 1;
    birth.hourIndex = input.hourIndex;
    birth.details = input.details;
    if (input.eraIndex < FirstCenturyEra)
        birth.era = {std::u16string(EraTable[static_cast<std::size_t>(input.eraIndex)].name), input.yearIndex + 1};
    else
        birth.era = westernEra(birth.year);
    return birth;
}

void setBirth(BirthInput& input, const Birth& birth) {
    int eraIndex = centuryEraOf(std::clamp(birth.year, FirstInputYear, LastInputYear));
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& era = EraTable[static_cast<std::size_t>(index)];
        if (era.name == birth.era.name && birth.era.year >= 1 && birth.era.year <= era.yearsOffered &&
            era.baseYear + birth.era.year - 1 == birth.year)
            eraIndex = index;
    }
    input.eraIndex = eraIndex;
    input.yearIndex = birth.year - EraTable[static_cast<std::size_t>(eraIndex)].baseYear;
    input.monthIndex = birth.month - 1;
    input.dayIndex = birth.day - 1;
    input.hourIndex = birth.hourIndex;
    input.details = birth.details;
}

}  // namespace kazane
