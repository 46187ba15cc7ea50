// SPDX-License-Identifier: GPL-3.0-or-later
// One birth under every combination of the conventions that can apply to it (流派比較): the
// combinations that give the same chart grouped into columns, the cells that differ between the
// columns and, for each such cell, the conventions whose choice alone changes it. Generic over
// the table of conventions: a new row of the table joins the comparison by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/birth.h"
#include "engine/birth_details.h"
#include "engine/conventions.h"
#include "engine/luck.h"
#include "engine/records.h"

namespace kazane {

// The cells the comparison looks at, in the order of the grid: each pillar's 干支, its chosen
// hidden stem, its ten gods (the stem's and the hidden stem's), its twelve stage and its stars;
// after the four pillars, with a sex, the start age (立運).
enum class ComparedCellKind { Ganzhi, HiddenStem, TenGods, TwelveStage, Stars, StartAge };

struct ComparedCell {
    int pillar = -1;  // 0..3 (year, month, day, hour); −1 for the start age
    ComparedCellKind kind = ComparedCellKind::Ganzhi;

    bool operator==(const ComparedCell&) const = default;
};

// The cells of a chart in grid order: the hour's only with a known hour, the start age only with
// a sex.
std::vector<ComparedCell> comparedCells(bool withHour, bool withStartAge);

// How finely a combination counts the start age: whole years, or to the month, or to the day.
enum class StartAgeUnit { Years, Months, Days };

// What a combination of conventions makes of the birth: the chart and, with a sex, the start age.
struct ComparedChart {
    PersonChart chart;
    int hourIndex = 0;  // the period of the hour pillar; 0: the hour is unknown
    bool withStartAge = false;
    StartAge start;

    // The same chart: the same values in every cell (the period aside, which the hour pillar shows).
    bool operator==(const ComparedChart& other) const {
        return chart == other.chart && withStartAge == other.withStartAge && start == other.start;
    }
};

// Whether a cell shows the same in two charts.
bool sameCell(const ComparedChart& a, const ComparedChart& b, ComparedCell cell);

// One combination: a choice of every row.
struct ComparedCombination {
    ChartSettings settings;
    int column = 0;  // its column, 0-based: column 0 holds the current settings
    StartAgeUnit unit = StartAgeUnit::Years;
};

struct ComparedColumn {
    ComparedChart chart;
    int firstCombination = 0;  // the first of its combinations in the table's order
    // For each row of the table: bit k set when one of the column's combinations holds choice k.
    std::vector<std::uint32_t> choices;
};

// A cell that is not the same in every column, and the rows of the table (indices into
// Conventions, in the table's order) whose choice alone changes it somewhere: two combinations that
// differ in that row only give it different values.
struct CellDifference {
    ComparedCell cell;
    std::vector<int> conventions;
};

// A row of the table that changes something, and the combinations that show it best: `base`, the
// current settings' own combination when a choice of the row changes its chart there, else the
// first combination in the table's order where one does; and for each of the row's choices the
// combination with that choice and base's others (a later row whose choice then cannot apply back
// at its default), −1 for a choice that cannot apply there.
struct DecidingConvention {
    int row = 0;
    int base = 0;
    std::vector<int> combinations;
    std::vector<ComparedCell> cells;  // the cells the row changes anywhere, in grid order
};

struct ConventionComparison {
    std::optional<BirthProblem> error;  // the chart cannot be computed (the clock time never existed)
    // Every combination that can apply to the birth, in the table's order: the first row's choice
    // changes slowest, each row's choices in their order.
    std::vector<ComparedCombination> combinations;
    int current = 0;  // the combination of the current settings
    // Column 0 the current settings', the others in the order of their first combinations.
    std::vector<ComparedColumn> columns;
    std::vector<CellDifference> differences;   // in grid order
    std::vector<DecidingConvention> deciding;  // in the table's order

    // No convention changes anything: one column.
    bool allAlike() const { return columns.size() == 1; }
};

// Whether a choice of a row can apply to a birth: the solar-time choices other than none only
// with a birthplace and a clock minute; the luck rows only with a sex, 分単位 only with a clock
// minute. `earlier` holds the choices of the rows before it (a row may depend on one of those).
bool choiceApplies(const Birth& birth, const Convention& row, int choice, const ChartSettings& earlier);

// The settings with every row whose choice cannot apply to the birth at its default: the
// combination the current settings stand for.
ChartSettings applicableSettings(const Birth& birth, const ChartSettings& settings);

// The comparison of a birth with `current` as the current settings.
ConventionComparison compareConventions(const Birth& birth, const ChartSettings& current);

// The settings that give a column's chart as near as can be to `current`, the settings the
// comparison was made with: of the column's combinations the one that differs from the current
// settings' own in the fewest rows (the first in the table's order among equals), its choices
// taken where they differ, every other row as `current` holds it.
ChartSettings columnSettings(const ConventionComparison& comparison, int column, const ChartSettings& current);

}  // namespace kazane
