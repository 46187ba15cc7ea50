// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of the conventions: every applicable combination charted, the charts grouped,
// and each row of the table tried against every combination by changing that row alone.
#include "engine/convention_comparison.h"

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

// What a row needs of the birth, or of the rows before it, for a choice other than its default;
// beyond these, a luck row needs a sex. A row without an entry takes every choice.
struct ChoiceLimit {
    std::string_view key;
    bool (*applies)(const Birth& birth, int choice, const ChartSettings& earlier);
};
constexpr ChoiceLimit ChoiceLimits[] = {
    // Local solar time corrects a clock minute by the birthplace's longitude.
    {"solar-time", [](const Birth& birth, int, const ChartSettings&) { return hasMinute(birth) && hasPlace(birth); }},
    // 分単位 counts from the birth's minute.
    {"luck-method",
     [](const Birth& birth, int choice, const ChartSettings&) {
         return static_cast<LuckMethod>(choice) != LuckMethod::Minutes || hasMinute(birth);
     }},
};

// How finely the luck rows count the start age.
StartAgeUnit startAgeUnitOf(const ChartSettings& settings) {
    return settings.luckMethod == LuckMethod::Minutes ? StartAgeUnit::Days : StartAgeUnit::Years;
}

// The chart of one combination; `error` set when the clock time cannot be used.
ComparedChart chartOf(const Birth& birth, const ChartSettings& settings, bool withLuck,
                      std::optional<BirthProblem>& error) {
    ComparedChart compared;
    const BirthChart detailed = computeBirthChart(birth, settings);
    if (detailed.error) {
        error = detailed.error;
        return compared;
    }
    compared.chart = detailed.chart;
    compared.hourIndex = detailed.hourIndex;
    if (withLuck) {
        const LuckCourse course = computeLuck(birth, settings);
        compared.withStartAge = course.problem == LuckProblem::None;
        compared.start = course.start;
    }
    return compared;
}

// The combinations of the table, coded as numbers with one digit a row (the first row's the most
// significant), so that a combination with one row changed is found by its code.
class Combinations {
public:
    explicit Combinations(const Birth& birth) : birth_(birth), strides_(Conventions.size()) {
        std::size_t codes = 1;
        for (std::size_t row = Conventions.size(); row-- > 0;) {
            strides_[row] = codes;
            codes *= Conventions[row].choices.size();
        }
        indexOfCode_.assign(codes, -1);
        add(0, ChartSettings{}, 0);
    }

    const std::vector<ChartSettings>& settings() const { return settings_; }
    int indexOf(const ChartSettings& settings) const { return indexOfCode_[codeOf(settings)]; }

    // The combination `index` with `row` at `choice` and every later row whose choice then cannot
    // apply at its default; −1 when the choice itself cannot apply there.
    int changed(int index, std::size_t row, int choice) const {
        ChartSettings settings = settings_[at(index)];
        const Convention& convention = Conventions[row];
        if (!choiceApplies(birth_, convention, choice, settings)) return -1;
        convention.choose(settings, choice);
        for (std::size_t later = row + 1; later < Conventions.size(); ++later) {
            const Convention& next = Conventions[later];
            const int held = next.choiceOf(settings);
            if (held != 0 && !choiceApplies(birth_, next, held, settings)) next.choose(settings, 0);
        }
        return indexOf(settings);
    }

private:
    const Birth& birth_;
    std::vector<std::size_t> strides_;
    std::vector<int> indexOfCode_;
    std::vector<ChartSettings> settings_;

    std::size_t codeOf(const ChartSettings& settings) const {
        std::size_t code = 0;
        for (std::size_t row = 0; row < Conventions.size(); ++row)
            code += strides_[row] * static_cast<std::size_t>(Conventions[row].choiceOf(settings));
        return code;
    }

    void add(std::size_t row, ChartSettings settings, std::size_t code) {
        if (row == Conventions.size()) {
            indexOfCode_[code] = static_cast<int>(settings_.size());
            settings_.push_back(settings);
            return;
        }
        const Convention& convention = Conventions[row];
        for (std::size_t choice = 0; choice < convention.choices.size(); ++choice) {
            if (!choiceApplies(birth_, convention, static_cast<int>(choice), settings)) continue;
            convention.choose(settings, static_cast<int>(choice));
            add(row + 1, settings, code + strides_[row] * choice);
        }
    }
};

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
    const Pillar& first = pillarAt(a.chart.pillars, cell.pillar);
    const Pillar& second = pillarAt(b.chart.pillars, cell.pillar);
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
    for (const ChoiceLimit& limit : ChoiceLimits)
        if (limit.key == row.key) return limit.applies(birth, choice, earlier);
    return true;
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
    for (std::size_t index = 0; index < all.size(); ++index) {
        const ComparedChart chart = chartOf(birth, all[index], withLuck, comparison.error);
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
    for (std::size_t index = 0; index < all.size(); ++index) {
        const int columnIndex = columnOfChart[at(chartIndex[index])];
        comparison.combinations.push_back({all[index], columnIndex, startAgeUnitOf(all[index])});
        ComparedColumn& column = comparison.columns[at(columnIndex)];
        if (column.firstCombination < 0) column.firstCombination = static_cast<int>(index);
        for (std::size_t row = 0; row < Conventions.size(); ++row)
            column.choices[row] |= 1u << Conventions[row].choiceOf(all[index]);
    }

    // Which cells each pair of columns differs in, a bit a cell.
    const std::vector<ComparedCell> cells = comparedCells(charts.front().hourIndex != 0, withLuck);
    const std::size_t columnCount = comparison.columns.size();
    std::vector<std::uint32_t> pairCells(columnCount * columnCount, 0);
    for (std::size_t a = 0; a < columnCount; ++a)
        for (std::size_t b = a + 1; b < columnCount; ++b) {
            std::uint32_t mask = 0;
            for (std::size_t cell = 0; cell < cells.size(); ++cell)
                if (!sameCell(comparison.columns[a].chart, comparison.columns[b].chart, cells[cell]))
                    mask |= 1u << cell;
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
