// SPDX-License-Identifier: GPL-3.0-or-later
// What kazane-chart calendar and find write: a month of days and the dates found for a set of
// pillars, each as comma-separated lines and as readable text, and the reader of a pillar typed
// as two characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/almanac.h"

namespace kazane::cli {

// A 干支 typed as its stem and its branch, the stem in either notation (甲子 or 木子, 乙丑 or ㊍丑):
// its place in the sixty (甲子 = 0), or −1 for anything else, a stem and a branch of different
// polarity (甲丑) among them.
int parsePillar(std::string_view typed);

// `DATE,WEEKDAY,YEAR,MONTH,DAY,TERM,TIME`, one line a day, CR LF: the pillars in the notation,
// TERM and TIME only on the day of the 節.
std::string calendarCsv(const AlmanacMonth& month, bool classical);

// The month for reading: a line for each span of days with one year and month pillar (the solar
// month's with its 節 and instant), then the weeks from Sunday, each day with its day pillar and
// the 節 under the day it falls on. LF line ends.
std::string calendarText(const AlmanacMonth& month, bool classical);

// `DATE,HOUR`, one line a match, CR LF; HOUR empty for a search without an hour pillar.
std::string findCsv(const std::vector<PillarMatch>& matches);

// One line a match, as the calendar window lists it (foundMatchText): the date in its Japanese
// era and its western year, and the period's text.
std::string findText(const std::vector<PillarMatch>& matches);

}  // namespace kazane::cli
