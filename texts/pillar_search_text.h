// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a search from pillars to dates, one for the calendar window's 八字から探す and
// kazane-chart find alike: a date found, and why a query cannot be searched.
#pragma once

#include <string>

#include "engine/almanac.h"
#include "texts/message_language.h"

namespace kazane {

// A date found as a row would show it: its Japanese era where an era list offers the year, the
// western year beside it, "平成元年（1989年）1月5日"; the year alone before 明治 or past the
// era lists, "1867年12月31日".
std::u16string foundDateText(const CivilDate& date);

// The date and, with an hour pillar, its period: "令和6年（2024年）3月9日　午後11時～午前0時".
std::u16string foundMatchText(const PillarMatch& match);

// Why `query` cannot be searched, naming what it refuses: the pillar as written in the notation,
// or the years. The window speaks Japanese; a command line speaks the language of its messages.
// Empty for PillarQueryProblem::None.
std::u16string pillarQueryProblemMessage(const PillarQuery& query, PillarQueryProblem problem,
                                         const ChartSettings& settings, bool classical,
                                         MessageLanguage language = MessageLanguage::Japanese);

// That no date of the query's years has its pillars: not a problem, a search without a match.
std::u16string noMatchMessage(const PillarQuery& query, MessageLanguage language = MessageLanguage::Japanese);

}  // namespace kazane
