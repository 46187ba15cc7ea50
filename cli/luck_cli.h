// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart luck: the direction, the start age, the ten luck pillars and the 年運 of a span
// of years, as a table or as comma-separated lines.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/luck.h"
#include "engine/records.h"

namespace kazane::cli {

struct LuckRun {
    std::optional<int> firstYear;  // --years=FROM-TO; this year to this year + 9 without it
    std::optional<int> lastYear;
    bool classical = false;
    bool csv = false;
};

// "FROM-TO": two years of four digits, FROM not after TO.
bool parseYearSpan(std::string_view text, LuckRun& run, std::string& error);

// Writes the course of the birth under the settings, the method of the start age among them; a
// command line that cannot give one (no sex, no minute for 分単位, a clock time that never existed)
// gets a one-line message naming `what` and status 2.
int writeLuck(const Birth& birth, const ChartSettings& settings, const LuckRun& run, std::string_view what,
              std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
