// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed fallback rows of the term lookup, for the years outside the table.
#include "engine/solar_terms.h"

namespace kazane {

const std::array<std::array<std::uint16_t, 12>, 2> FallbackTermRows = {{
    {9194, 7010, 8069, 6881, 7877, 8091, 10127, 10717, 10917, 11894, 10687, 10292},  // leap year
    {8474, 6290, 8788, 7600, 8596, 8809, 10845, 11436, 11635, 12613, 11407, 11012},  // common year
}};

int fallbackTermInstant(int year, int monthIndex) {
    return FallbackTermRows[isGregorianLeapYear(year) ? 0 : 1][static_cast<std::size_t>(monthIndex)];
}

}  // namespace kazane
