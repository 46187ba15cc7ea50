// SPDX-License-Identifier: GPL-3.0-or-later
// The two notations of every screen and of the chart file: by default element marks and the
// alphabet stars, in classical notation stem kanji and ten-god names.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// "%d" of a number, as UTF-16.
std::u16string decimalText(long long value);

// A number read the way atoi reads it: white space, a sign, then the digits up to the first other
// character; no digits read as 0. Kept within int (a larger magnitude saturates just past it),
// and returned widened so that "value − 1" of the smallest int cannot overflow.
long long leadingInteger(std::u16string_view text);

// Empty for −1, so callers holding an unknown value show nothing.
std::u16string_view stemText(Stem stem, bool classical);
std::u16string_view godText(TenGod god, bool classical);
std::u16string_view branchText(Branch branch);
std::u16string_view stageText(Stage stage);
std::u16string_view specialStarText(SpecialStar star);

// A 干支 of two characters, stem and branch (木子 or 甲子).
std::u16string ganzhiText(Stem stem, Branch branch, bool classical);

// "%s%s%s": stem, branch, hidden stem (木子㊌ or 甲子癸).
std::u16string pillarText(const Pillar& pillar, bool classical);

// The stars of one list, up to its first −1.
int starCount(const StarList& list);

// The text of one star cell of the chart: " " and the names joined by ", ", split over two
// lines ("\n " between them) by the lengths of the names.
std::u16string formatStarList(const StarList& list);

// The sixteen cells of one person's chart as the main window shows them, per pillar (year,
// month, day, hour): 基本欄, the gods, the stage and the stars. An unknown hour (hourIndex 0)
// leaves the four hour cells empty.
struct ChartCells {
    std::array<std::u16string, PillarCount> basic;
    std::array<std::u16string, PillarCount> gods;
    std::array<std::u16string, PillarCount> stages;
    std::array<std::u16string, PillarCount> stars;
};
ChartCells chartCells(const PersonChart& chart, int hourIndex, bool classical);

}  // namespace kazane
