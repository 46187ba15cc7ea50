// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of the conventions: every applicable combination charted, the charts grouped,
// and each row of the table tried against every combination by changing that row alone.
#include "engine/convention_comparison.h"

#include <algorithm>
#include <string_view>

#include "engine/birth_chart.h"

namespace kazane {
namespace {

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

bool hasMinute(const Birth& birth) {
    return birth.details.clockMinute >= 0 && birth.details.clockMinute < MinutesPerDay;
}
bool hasPlace(const Birth& birth) { return birthLongitude(birth.details).has_value(); }
bool hasSex(const Birth& birth) { return birth.details.sex == 0 || birth.details.sex == 1; }

// What the comparison knows of a row beyond the table, one entry a row that needs one: what it
// needs of the birth, or of the rows before it, for a choice other than its default (beyond
// these, a luck row needs a sex; a row without `applies` takes every choice), and for a row of
// the luck how finely a choice counts the start age (the finest of the rows' counts).
struct ComparedRow {
    std::string_view key;
    bool (*applies)(const Birth& birth, int choice, const ChartSettings& earlier);
    StartAgeUnit (*unit)(int choice);
};
constexpr ComparedRow ComparedRows[] = {
    // Local solar time corrects a clock minute by the birthplace's longitude.
    {"solar-time", [](const Birth& birth, int, const ChartSettings&) { return hasMinute(birth) && hasPlace(birth); },
     nullptr},
    // The late 子 hour's own rule only where the day changes at 0:00.
    {"late-zi",
     [](const Birth&, int, const ChartSettings& earlier) { return earlier.dayChange == DayChange::Midnight; }, nullptr},
    // 分単位 counts from the birth's minute, to the day.
    {"luck-method",
     [](const Birth& birth, int choice, const ChartSettings&) {
         return static_cast<LuckMethod>(choice) != LuckMethod::Minutes || hasMinute(birth);
     },
     [](int choice) {
         return static_cast<LuckMethod>(choice) == LuckMethod::Minutes ? StartAgeUnit::Days : StartAgeUnit::Years;
     }},
    // 日数法's remainder only under 日数法; kept as months it counts to the month.
    {"luck-rounding",
     [](const Birth&, int, const ChartSettings& earlier) { return earlier.luckMethod == LuckMethod::Days; },
     [](int choice) {
         return static_cast<LuckRounding>(choice) == LuckRounding::Months ? StartAgeUnit::Months : StartAgeUnit::Years;
     }},
};

// A row's entry; nullptr for a row without one.
const ComparedRow* entryOf(const Convention& row) {
    for (const ComparedRow& entry : ComparedRows)
        if (entry.key == row.key) return &entry;
    return nullptr;
}

// The charts of the combinations: a chart is computed once for the choices of the rows beyond the
// luck (a luck row changes only the start age, which is computed for each combination from it).
class ChartsOf {
public:
    ChartsOf(const Birth& birth, bool withLuck) : birth_(birth), withLuck_(withLuck) {}

    // The chart of one combination; `error` set when the clock time cannot be used.
    ComparedChart chart(const ChartSettings& settings, std::optional<BirthProblem>& error) {
        ChartSettings beyondLuck = settings;
        for (const Convention& row : Conventions)
            if (row.scope == ConventionScope::Luck) row.choose(beyondLuck, 0);
        if (!(computed_ && beyondLuck == computedFor_)) {
            detailed_ = computeBirthChart(birth_, beyondLuck);
            computedFor_ = beyondLuck;
            computed_ = true;
        }
        ComparedChart compared;
        if (detailed_.error) {
            error = detailed_.error;
            return compared;
        }
        compared.chart = detailed_.chart;
        compared.hourIndex = detailed_.hourIndex;
        if (withLuck_) {
            const LuckCourse course = startOfLuck(birth_, detailed_, settings);
            compared.withStartAge = course.problem == LuckProblem::None;
            compared.start = course.start;
        }
        return compared;
    }

private:
    const Birth& birth_;
    bool withLuck_;
    // The last chart computed: the combinations come in the table's order, where the luck's rows
    // follow the others, so that the combinations of one chart come one after another.
    bool computed_ = false;
    ChartSettings computedFor_;
    BirthChart detailed_;
};

// The combinations of the table, coded as numbers with one digit a row (the first row's the most
// significant), so that a combination with one row changed is found by its code.
class Combinations {
public:
    explicit Combinations(const Birth& birth)
        : birth_(birth), sex_(hasSex(birth)), rows_(Conventions.size()), strides_(rows_), entries_(rows_) {
        std::size_t codes = 1;
        for (std::size_t row = rows_; row-- > 0;) {
            strides_[row] = codes;
            codes *= Conventions[row].choices.size();
            entries_[row] = entryOf(Conventions[row]);
        }
        indexOfCode_.assign(codes, -1);
        settings_.reserve(codes);
        codes_.reserve(codes);
        choices_.reserve(codes * rows_);
        add(0, ChartSettings{}, 0);
    }

    const std::vector<ChartSettings>& settings() const { return settings_; }
    int indexOf(const ChartSettings& settings) const {
        std::size_t code = 0;
        for (std::size_t row = 0; row < rows_; ++row)
            code += strides_[row] * static_cast<std::size_t>(Conventions[row].choiceOf(settings));
        return indexOfCode_[code];
    }

    // How finely the combination `index` counts the start age: the finest of its rows' counts.
    StartAgeUnit unit(int index) const {
        StartAgeUnit finest = StartAgeUnit::Years;
        for (std::size_t row = 0; row < rows_; ++row)
            if (entries_[row] && entries_[row]->unit)
                finest = std::max(finest, entries_[row]->unit(choices_[at(index) * rows_ + row]));
        return finest;
    }

    // The combination `index` with `row` at `choice` and every later row whose choice then cannot
    // apply at its default; −1 when the choice itself cannot apply there.
    int changed(int index, std::size_t row, int choice) const {
        const int* held = &choices_[at(index) * rows_];
        if (held[row] == choice) return index;
        ChartSettings settings = settings_[at(index)];
        if (!applies(row, choice, settings)) return -1;
        Conventions[row].choose(settings, choice);
        std::size_t code = codes_[at(index)] + strides_[row] * static_cast<std::size_t>(choice) -
                           strides_[row] * static_cast<std::size_t>(held[row]);
        for (std::size_t later = row + 1; later < rows_; ++later) {
            if (held[later] == 0 || applies(later, held[later], settings)) continue;
            Conventions[later].choose(settings, 0);
            code -= strides_[later] * static_cast<std::size_t>(held[later]);
        }
        return indexOfCode_[code];
    }

private:
    const Birth& birth_;
    bool sex_;
    std::size_t rows_;
    std::vector<std::size_t> strides_;
    std::vector<const ComparedRow*> entries_;
    std::vector<int> indexOfCode_;
    std::vector<ChartSettings> settings_;
    std::vector<std::size_t> codes_;
    std::vector<int> choices_;  // a row of the table's choices for each combination

    // choiceApplies with the row's entry looked up once.
    bool applies(std::size_t row, int choice, const ChartSettings& earlier) const {
        if (choice == 0) return true;
        if (Conventions[row].scope == ConventionScope::Luck && !sex_) return false;
        const ComparedRow* entry = entries_[row];
        return !entry || !entry->applies || entry->applies(birth_, choice, earlier);
    }

    void add(std::size_t row, ChartSettings settings, std::size_t code) {
        if (row == rows_) {
            indexOfCode_[code] = static_cast<int>(settings_.size());
            settings_.push_back(settings);
            codes_.push_back(code);
            for (const Convention& convention : Conventions) choices_.push_back(convention.choiceOf(settings));
            return;
        }
        const Convention& convention = Conventions[row];
        for (std::size_t choice = 0; choice < convention.choices.size(); ++choice) {
            if (!applies(row, static_cast<int>(choice), settings)) continue;
            convention.choose(settings, static_cast<int>(choice));
            add(row + 1, settings, code + strides_[row] * choice);
        }
    }
};

// What a cell shows, as one number; a star list by its place among `starLists`, where a list not
// seen yet is added.
long long cellValue(const ComparedChart& compared, ComparedCell cell, std::vector<StarList>& starLists) {
    const PersonChart& chart = compared.chart;
    const FourPillars& p = chart.pillars;
    const std::array<const Pillar*, PillarCount> pillars = {&p.year, &p.month, &p.day, &p.hour};
    // Every value is −1 or more: one more is never negative.
    const auto pair = [](int first, int second) { return (first + 1) * 64LL + second + 1; };
    switch (cell.kind) {
        case ComparedCellKind::Ganzhi: return pair(pillars[at(cell.pillar)]->stem, pillars[at(cell.pillar)]->branch);
        case ComparedCellKind::HiddenStem: return pillars[at(cell.pillar)]->hidden;
        case ComparedCellKind::TenGods: {
            const std::array<TenGod, PillarCount> stemGods = {chart.yearStemGod, chart.monthStemGod, -1,
                                                              chart.hourStemGod};
            const std::array<TenGod, PillarCount> hiddenGods = {chart.yearHiddenGod, chart.monthHiddenGod,
                                                                chart.dayHiddenGod, chart.hourHiddenGod};
            return pair(stemGods[at(cell.pillar)], hiddenGods[at(cell.pillar)]);
        }
        case ComparedCellKind::TwelveStage: {
            const std::array<Stage, PillarCount> stages = {chart.yearStage, chart.monthStage, chart.dayStage,
                                                           chart.hourStage};
            return stages[at(cell.pillar)];
        }
        case ComparedCellKind::Stars: {
            const StarList& list = chart.stars[at(cell.pillar)];
            std::size_t found = 0;
            while (found < starLists.size() && !(starLists[found] == list)) ++found;
            if (found == starLists.size()) starLists.push_back(list);
            return static_cast<long long>(found);
        }
        case ComparedCellKind::StartAge: break;
    }
    if (!compared.withStartAge) return -1;
    return (compared.start.years * 64LL + compared.start.months) * 64LL + compared.start.days;
}

}  // namespace

std::vector<ComparedCell> comparedCells(bool withHour, bool withStartAge) {
    std::vector<ComparedCell> cells;
    for (int pillar = 0; pillar < (withHour ? PillarCount : PillarCount - 1); ++pillar)
        for (const ComparedCellKind kind :
             {ComparedCellKind::Ganzhi, ComparedCellKind::HiddenStem, ComparedCellKind::TenGods,
              ComparedCellKind::TwelveStage, ComparedCellKind::Stars})
            cells.push_back({pillar, kind});
    if (withStartAge) cells.push_back({-1, ComparedCellKind::StartAge});
    return cells;
}

bool sameCell(const ComparedChart& a, const ComparedChart& b, ComparedCell cell) {
    if (cell.kind == ComparedCellKind::StartAge) return a.withStartAge == b.withStartAge && a.start == b.start;
    const auto pillarOf = [&](const FourPillars& pillars) -> const Pillar& {
        const std::array<const Pillar*, PillarCount> all = {&pillars.year, &pillars.month, &pillars.day, &pillars.hour};
        return *all[at(cell.pillar)];
    };
    const Pillar& first = pillarOf(a.chart.pillars);
    const Pillar& second = pillarOf(b.chart.pillars);
    const auto gods = [&](const PersonChart& chart) {
        switch (cell.pillar) {
            case 0: return std::pair(chart.yearStemGod, chart.yearHiddenGod);
            case 1: return std::pair(chart.monthStemGod, chart.monthHiddenGod);
            case 2: return std::pair(-1, chart.dayHiddenGod);
            default: return std::pair(chart.hourStemGod, chart.hourHiddenGod);
        }
    };
    const auto stage = [&](const PersonChart& chart) {
        const std::array<Stage, PillarCount> stages = {chart.yearStage, chart.monthStage, chart.dayStage,
                                                       chart.hourStage};
        return stages[at(cell.pillar)];
    };
    switch (cell.kind) {
        case ComparedCellKind::Ganzhi: return first.stem == second.stem && first.branch == second.branch;
        case ComparedCellKind::HiddenStem: return first.hidden == second.hidden;
        case ComparedCellKind::TenGods: return gods(a.chart) == gods(b.chart);
        case ComparedCellKind::TwelveStage: return stage(a.chart) == stage(b.chart);
        case ComparedCellKind::Stars: return a.chart.stars[at(cell.pillar)] == b.chart.stars[at(cell.pillar)];
        case ComparedCellKind::StartAge: break;
    }
    return true;
}

bool choiceApplies(const Birth& birth, const Convention& row, int choice, const ChartSettings& earlier) {
    if (choice == 0) return true;
    if (row.scope == ConventionScope::Luck && !hasSex(birth)) return false;
    const ComparedRow* entry = entryOf(row);
    return !entry || !entry->applies || entry->applies(birth, choice, earlier);
}

ChartSettings applicableSettings(const Birth& birth, const ChartSettings& settings) {
    ChartSettings applicable = settings;
    for (const Convention& row : Conventions)
        if (!choiceApplies(birth, row, row.choiceOf(applicable), applicable)) row.choose(applicable, 0);
    return applicable;
}

ConventionComparison compareConventions(const Birth& birth, const ChartSettings& current) {
    ConventionComparison comparison;
    const Combinations combinations(birth);
    const std::vector<ChartSettings>& all = combinations.settings();
    const bool withLuck = hasSex(birth);

    // Each combination charted, the charts told apart in the order they first come.
    std::vector<ComparedChart> charts;
    std::vector<int> chartIndex(all.size());
    ChartsOf chartsOf(birth, withLuck);
    for (std::size_t index = 0; index < all.size(); ++index) {
        const ComparedChart chart = chartsOf.chart(all[index], comparison.error);
        if (comparison.error) return comparison;
        std::size_t found = 0;
        while (found < charts.size() && !(charts[found] == chart)) ++found;
        if (found == charts.size()) charts.push_back(chart);
        chartIndex[index] = static_cast<int>(found);
    }

    // The current settings' chart first, the others in their order.
    comparison.current = combinations.indexOf(applicableSettings(birth, current));
    const int first = chartIndex[at(comparison.current)];
    std::vector<int> columnOfChart(charts.size());
    for (std::size_t chart = 0, next = 1; chart < charts.size(); ++chart)
        columnOfChart[chart] = static_cast<int>(chart) == first ? 0 : static_cast<int>(next++);
    comparison.columns.resize(charts.size());
    for (std::size_t chart = 0; chart < charts.size(); ++chart) {
        ComparedColumn& column = comparison.columns[at(columnOfChart[chart])];
        column.chart = charts[chart];
        column.firstCombination = -1;
        column.choices.assign(Conventions.size(), 0);
    }
    comparison.combinations.reserve(all.size());
    for (std::size_t index = 0; index < all.size(); ++index) {
        const int columnIndex = columnOfChart[at(chartIndex[index])];
        comparison.combinations.push_back({all[index], columnIndex, combinations.unit(static_cast<int>(index))});
        ComparedColumn& column = comparison.columns[at(columnIndex)];
        if (column.firstCombination < 0) column.firstCombination = static_cast<int>(index);
        for (std::size_t row = 0; row < Conventions.size(); ++row)
            column.choices[row] |= 1u << Conventions[row].choiceOf(all[index]);
    }

    // Which cells each pair of columns differs in, a bit a cell.
    const std::vector<ComparedCell> cells = comparedCells(charts.front().hourIndex != 0, withLuck);
    const std::size_t columnCount = comparison.columns.size();
    // Each cell of each column as a number first (equal numbers: the cell shows the same), the
    // star lists numbered as they first come.
    std::vector<long long> values(columnCount * cells.size());
    std::vector<StarList> starLists;
    for (std::size_t column = 0; column < columnCount; ++column)
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            values[column * cells.size() + cell] = cellValue(comparison.columns[column].chart, cells[cell], starLists);
    std::vector<std::uint32_t> pairCells(columnCount * columnCount, 0);
    for (std::size_t a = 0; a < columnCount; ++a)
        for (std::size_t b = a + 1; b < columnCount; ++b) {
            std::uint32_t mask = 0;
            for (std::size_t cell = 0; cell < cells.size(); ++cell)
                if (values[a * cells.size() + cell] != values[b * cells.size() + cell]) mask |= 1u << cell;
            pairCells[a * columnCount + b] = pairCells[b * columnCount + a] = mask;
        }
    const auto cellsBetween = [&](int a, int b) {
        return pairCells[at(comparison.combinations[at(a)].column) * columnCount +
                         at(comparison.combinations[at(b)].column)];
    };

    // What each row changes: every combination against the same with that row's choice changed.
    std::vector<std::uint32_t> rowCells(Conventions.size(), 0);
    std::vector<int> firstChanged(Conventions.size(), -1);
    for (std::size_t index = 0; index < all.size(); ++index)
        for (std::size_t row = 0; row < Conventions.size(); ++row)
            for (std::size_t choice = 0; choice < Conventions[row].choices.size(); ++choice) {
                const int other = combinations.changed(static_cast<int>(index), row, static_cast<int>(choice));
                if (other < 0) continue;
                const std::uint32_t changed = cellsBetween(static_cast<int>(index), other);
                rowCells[row] |= changed;
                if (changed != 0 && firstChanged[row] < 0) firstChanged[row] = static_cast<int>(index);
            }

    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        bool differs = false;
        for (std::size_t column = 1; column < columnCount; ++column)
            differs = differs || (pairCells[column] >> cell & 1u);
        if (!differs) continue;
        CellDifference difference{cells[cell], {}};
        for (std::size_t row = 0; row < Conventions.size(); ++row)
            if (rowCells[row] >> cell & 1u) difference.conventions.push_back(static_cast<int>(row));
        comparison.differences.push_back(difference);
    }

    for (std::size_t row = 0; row < Conventions.size(); ++row) {
        if (rowCells[row] == 0) continue;
        DecidingConvention deciding;
        deciding.row = static_cast<int>(row);
        deciding.base = firstChanged[row];
        for (std::size_t choice = 0; choice < Conventions[row].choices.size(); ++choice) {
            const int other = combinations.changed(comparison.current, row, static_cast<int>(choice));
            if (other >= 0 && cellsBetween(comparison.current, other) != 0) deciding.base = comparison.current;
        }
        for (std::size_t choice = 0; choice < Conventions[row].choices.size(); ++choice)
            deciding.combinations.push_back(combinations.changed(deciding.base, row, static_cast<int>(choice)));
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            if (rowCells[row] >> cell & 1u) deciding.cells.push_back(cells[cell]);
        comparison.deciding.push_back(deciding);
    }
    return comparison;
}

ChartSettings columnSettings(const ConventionComparison& comparison, int column, const ChartSettings& current) {
    const ChartSettings& own = comparison.combinations[at(comparison.current)].settings;
    const auto rowsApart = [&](const ChartSettings& settings) {
        int apart = 0;
        for (const Convention& row : Conventions) apart += row.choiceOf(settings) != row.choiceOf(own) ? 1 : 0;
        return apart;
    };
    const ChartSettings* nearest = nullptr;
    int fewest = 0;
    for (const ComparedCombination& combination : comparison.combinations) {
        if (combination.column != column) continue;
        const int apart = rowsApart(combination.settings);
        if (!nearest || apart < fewest) {
            nearest = &combination.settings;
            fewest = apart;
        }
    }
    ChartSettings settings = current;
    if (!nearest) return settings;
    for (const Convention& row : Conventions)
        if (row.choiceOf(*nearest) != row.choiceOf(own)) row.choose(settings, row.choiceOf(*nearest));
    return settings;
}

}  // namespace kazane
