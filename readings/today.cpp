// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clock.
#include "readings/today.h"

#include <cstdlib>
#include <ctime>

#include "birth/birth_parse.h"

namespace kazane {

CivilDate today() {
    // A KAZANE_TODAY value that parseDate rejects falls through to the system clock.
    if (const char* fixed = std::getenv("KAZANE_TODAY"))
        if (const std::optional<CivilDate> date = parseDate(std::string_view(fixed))) return *date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_year of 124 and a tm_mon of 2 become
    // year 2024, month 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace kazane
