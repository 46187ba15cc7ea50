// Term lookup over the generated table, with the fixed fallback rows.
#include "engine/solar_terms.h"

#include <algorithm>

namespace kazane {

const std::array<std::array<std::uint16_t, 12>, 2> FallbackTermRows = {{
    {9194, 7010, 8069, 6881, 7877, 8091, 10127, 10717, 10917, 11894, 10687, 10292},  // leap year
    {8474, 6290, 8788, 7600, 8596, 8809, 10845, 11436, 11635, 12613, 11407, 11012},  // common year
}};

int termInstant(int year, int month) {
    const int monthIndex = std::clamp(month - 1, 0, 11);  // [0, 11]
    if (year >= SolarTermFirstYear && year <= SolarTermLastYear)
        return SolarTermTable[static_cast<std::size_t>((year - SolarTermFirstYear) * 12 + monthIndex)];
    const auto& row = FallbackTermRows[isGregorianLeapYear(year) ? 0 : 1];
    return row[static_cast<std::size_t>(monthIndex)];
}

}  // namespace kazane
