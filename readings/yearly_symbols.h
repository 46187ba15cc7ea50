// SPDX-License-Identifier: GPL-3.0-or-later
// The yearly symbols of the future reading (年運の記号): the 10 × 10 table of packed codes, the
// six codes of a person from a start year, and the picture one code draws inside its frame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/relations.h"

namespace kazane {

inline constexpr int FutureYearCount = 6;

// Bits 8-11 the strength s (0 ★★★ … 2 ★, 3 ☆ … 5 ☆☆☆), bits 4-7 the diamond (1 ♦, 2 ♢),
// bits 0-3 the heart (1 ♥, 2 ♡); 0 in either of the last two draws nothing.
using YearSymbolCode = int;

// The code of a person without a chart: its picture is empty.
inline constexpr YearSymbolCode NoYearSymbol = -1;

// Row: the person's month star (月柱右, the ten god of the month's hidden stem); column: the
// ten god of the year's stem seen from the person's day stem. Both in TenGod order.
extern const std::array<std::array<YearSymbolCode, TenGodCount>, TenGodCount> YearlySymbolTable;

// Codes of startYear and the five years after it, in that order. A column's year stem is the
// calendar year's (yearStem): the 立春 boundary is shown beside the column but not applied here.
std::array<YearSymbolCode, FutureYearCount> yearSymbolCodes(int startYear, Stem dayStem, TenGod monthStar);

// One symbol of a picture, its top-left corner in pixels of the frame's client area.
struct PlacedSymbol {
    std::u16string_view symbol;
    int x = 0;
    int y = 0;
};

// What drawYearSymbols puts into one frame: the stars as a column on the right (the first one
// 4 pixels above the top edge), then the diamond, then the heart, left of the first star.
std::vector<PlacedSymbol> yearSymbolPicture(YearSymbolCode code);

}  // namespace kazane
