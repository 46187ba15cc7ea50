// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the comparison of conventions (流派比較): the cells by the explanations' headings,
// their values in either notation, each column's conventions by the names of their choices, and a
// sentence for each convention that changes the chart, naming the cells it changes and the
// instant or the count behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/convention_comparison.h"

namespace kazane {

// What a birth that no convention changes gets instead of the sentences.
inline constexpr std::u16string_view AllAlikeText = u"どの流派でも同じ命式です";

// A cell's label, as the explanations head it: 年柱, 月柱の蔵干, 日柱の通変星, 時柱の十二運, 年柱の
// 特殊星, 立運.
std::u16string comparedCellLabel(ComparedCell cell);

// A cell's value in a chart, in the notation: the 干支 (庚辰), the hidden stem, the ten gods of the
// stem and of the hidden stem apart by a space (the day pillar's one), the stage, the stars joined
// by "・", the start age by its unit (8歳, 8歳4か月, 8歳4か月10日); empty where the chart has none.
std::u16string comparedCellText(const ComparedChart& chart, ComparedCell cell, StartAgeUnit unit, bool classical);

// The start age as the records write it: Y, Y-M or Y-M-D by its unit.
std::u16string startAgeRecord(const StartAge& age, StartAgeUnit unit);

// The unit a column shows its start age in: its first combination's.
StartAgeUnit columnUnit(const ConventionComparison& comparison, int column);

// One row of a column's heading: a convention that changes something, and the names of its
// choices that the column's combinations hold, joined by "・" (節入り日で判定, 0時・23時).
struct ColumnConvention {
    int row = 0;  // index into Conventions
    std::u16string title;
    std::u16string choices;
};
std::vector<ColumnConvention> columnConventions(const ConventionComparison& comparison, int column);

// The titles of the conventions that decide a cell, joined by "・".
std::u16string decidingTitles(const CellDifference& difference);

// A combination's conventions as the records write them: key=word for every row in the table's
// order, joined by ";".
std::string conventionWords(const ChartSettings& settings);

// One sentence per convention that changes something, in the table's order; AllAlikeText alone
// when none does. The birth is the one compared; `comparison` has no error.
std::vector<std::u16string> comparisonSentences(const Birth& birth, const ConventionComparison& comparison,
                                                bool classical);

}  // namespace kazane
