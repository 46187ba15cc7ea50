// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of conventions (流派比較) as kazane-chart writes it: the columns side by side for
// people, the records for scripts, in the notation chosen.
#pragma once

#include <string>

#include "engine/convention_comparison.h"

namespace kazane::cli {

// Under the birth's line: a line of column numbers, a line for each convention that changes
// something with the names of the choices each column holds, then a line a cell (年柱, 年柱の蔵干 …
// 立運) with its value in each column; a cell that differs between the columns is marked "*" and
// ends in the conventions that decide it. Then a blank line and the sentences. LF line ends.
std::string comparisonText(const std::string& birthLine, const Birth& birth, const ConventionComparison& comparison,
                           bool classical);

// The records, UTF-8, CR LF, no byte order mark:
//   流派,G,CONVENTIONS,YP,MP,DP,HP,YH,MH,DH,HH,LUCK,<8 ten gods>,<4 stages>  a combination, by column
//                                                                          then in the table's order
//   差,CELL,VALUES   a cell that differs, VALUES G=VALUE joined by ";"
//   説明,TEXT        a sentence
std::string comparisonCsv(const Birth& birth, const ConventionComparison& comparison, bool classical);

}  // namespace kazane::cli
