// SPDX-License-Identifier: GPL-3.0-or-later
// Special stars by table lookup, rule after rule over all pillars.
#include "engine/special_stars.h"

#include <algorithm>
#include <bit>

#include "engine/notation.h"

namespace kazane {
namespace {

enum : SpecialStar {
    AnRoku = 0,    // 暗禄
    BunshoKijin,   // 文昌貴人
    TenotsuKijin,  // 天乙貴人
    Youjin,        // 羊刃
    Kouen,         // 紅艶
    TentokuKijin,  // 天徳貴人
    GettokuKijin,  // 月徳貴人
    Kagai,         // 華蓋
    Kanchi,        // 咸池
    Kakkaku,       // 隔角: named, but no rule assigns it
    Ketsujin,      // 血刃
    Shugoku,       // 囚獄
    Kousatsu,      // 劫殺
    Ekiba,         // 駅馬
    Kaigou,        // 魁罡
    RokubaKijin,   // 禄馬貴人
};

// Per day stem, one branch per column; the column's star is DayStemColumnStars.
constexpr std::array<SpecialStar, 6> DayStemColumnStars = {AnRoku,       BunshoKijin, TenotsuKijin,
                                                           TenotsuKijin, Youjin,      Kouen};
constexpr std::array<std::array<Branch, 6>, StemCount> DayStemStarBranches = {{
    {11, 5, 7, 1, 3, 6},   // 甲: 亥 巳 未 丑 卯 午
    {10, 6, 8, 0, 4, 8},   // 乙: 戌 午 申 子 辰 申
    {8, 8, 9, 11, 6, 2},   // 丙: 申 申 酉 亥 午 寅
    {7, 9, 9, 11, 7, 7},   // 丁: 未 酉 酉 亥 未 未
    {8, 8, 1, 7, 6, 4},    // 戊: 申 申 丑 未 午 辰
    {7, 9, 0, 8, 7, 4},    // 己: 未 酉 子 申 未 辰
    {5, 11, 1, 7, 9, 10},  // 庚: 巳 亥 丑 未 酉 戌
    {4, 0, 2, 6, 10, 9},   // 辛: 辰 子 寅 午 戌 酉
    {2, 2, 3, 5, 0, 0},    // 壬: 寅 寅 卯 巳 子 子
    {1, 3, 3, 5, 1, 8},    // 癸: 丑 卯 卯 巳 丑 申
}};

// An entry of the month-branch table is a branch 0..11, or StemEntry plus a stem.
constexpr int StemEntry = 128;
constexpr std::array<SpecialStar, 3> MonthBranchColumnStars = {TentokuKijin, GettokuKijin, Kagai};
constexpr std::array<std::array<int, 3>, BranchCount> MonthBranchStars = {{
    {5, StemEntry + 8, 4},               // 子: 巳, 壬, 辰
    {StemEntry + 6, StemEntry + 6, 1},   // 丑: 庚, 庚, 丑
    {StemEntry + 3, StemEntry + 2, 10},  // 寅: 丁, 丙, 戌
    {8, StemEntry + 0, 7},               // 卯: 申, 甲, 未
    {StemEntry + 8, StemEntry + 8, 4},   // 辰: 壬, 壬, 辰
    {StemEntry + 7, StemEntry + 6, 1},   // 巳: 辛, 庚, 丑
    {11, StemEntry + 2, 10},             // 午: 亥, 丙, 戌
    {StemEntry + 0, StemEntry + 0, 7},   // 未: 甲, 甲, 未
    {StemEntry + 9, StemEntry + 8, 4},   // 申: 癸, 壬, 辰
    {2, StemEntry + 6, 1},               // 酉: 寅, 庚, 丑
    {StemEntry + 2, StemEntry + 2, 10},  // 戌: 丙, 丙, 戌
    {StemEntry + 1, StemEntry + 0, 7},   // 亥: 乙, 甲, 未
}};

// Per branch (read for the year branch, then for the day branch). The 隔角 column is −1
// everywhere, so star 9 is never assigned.
constexpr std::array<SpecialStar, 6> BranchColumnStars = {Kanchi, Kakkaku, Ketsujin, Shugoku, Kousatsu, Ekiba};
constexpr std::array<std::array<Branch, 6>, BranchCount> BranchStarBranches = {{
    {9, -1, 10, 6, 5, 2},  // 子
    {6, -1, 9, 3, 2, 11},  // 丑
    {3, -1, 8, 0, 11, 8},  // 寅
    {0, -1, 7, 9, 8, 5},   // 卯
    {9, -1, 6, 6, 5, 2},   // 辰
    {6, -1, 5, 3, 2, 11},  // 巳
    {3, -1, 4, 0, 11, 8},  // 午
    {0, -1, 3, 9, 8, 5},   // 未
    {9, -1, 2, 6, 5, 2},   // 申
    {6, -1, 1, 3, 2, 11},  // 酉
    {3, -1, 0, 0, 11, 8},  // 戌
    {0, -1, 11, 9, 8, 5},  // 亥
}};

// Seasonal 咸池 by year branch, for the day pillar only.
constexpr std::array<Branch, BranchCount> SeasonPeachBranch = {3, 3, 6, 6, 6, 9, 9, 9, 0, 0, 0, 3};

struct DayPillarStar {
    Stem stem;
    Branch branch;
    SpecialStar star;
};
constexpr std::array<DayPillarStar, 6> DayPillarStars = {{
    {8, 4, Kaigou},       // 壬辰
    {6, 4, Kaigou},       // 庚辰
    {6, 10, Kaigou},      // 庚戌
    {4, 10, Kaigou},      // 戊戌
    {8, 6, RokubaKijin},  // 壬午
    {9, 5, RokubaKijin},  // 癸巳
}};

constexpr std::size_t DayPillar = 2;

// Per row of a table of branches and per branch, the columns that hold that branch as bits
// (column 0 the lowest): a rule looks its matches up instead of comparing column by column.
template <std::size_t Rows, std::size_t Columns>
constexpr auto columnsHolding(const std::array<std::array<Branch, Columns>, Rows>& table) {
    std::array<std::array<unsigned, BranchCount>, Rows> columns{};
    for (std::size_t row = 0; row < Rows; ++row)
        for (std::size_t column = 0; column < Columns; ++column)
            if (table[row][column] >= 0) columns[row][static_cast<std::size_t>(table[row][column])] |= 1u << column;
    return columns;
}
constexpr auto DayStemColumns = columnsHolding(DayStemStarBranches);
constexpr auto BranchColumns = columnsHolding(BranchStarBranches);

// The month-branch table the same way, its stem entries and its branch entries apart.
template <std::size_t Count>
constexpr auto monthColumnsHolding(int entryBase) {
    std::array<std::array<unsigned, Count>, BranchCount> columns{};
    for (std::size_t row = 0; row < BranchCount; ++row)
        for (std::size_t column = 0; column < MonthBranchColumnStars.size(); ++column) {
            const int value = MonthBranchStars[row][column] - entryBase;
            if (value >= 0 && value < static_cast<int>(Count))
                columns[row][static_cast<std::size_t>(value)] |= 1u << column;
        }
    return columns;
}
constexpr auto MonthStemColumns = monthColumnsHolding<StemCount>(StemEntry);
constexpr auto MonthBranchColumns = monthColumnsHolding<BranchCount>(0);

// The day-pillar star of each day stem and branch (the first matching row), −1 for none.
constexpr auto DayPillarStarOf = [] {
    std::array<std::array<SpecialStar, BranchCount>, StemCount> table{};
    for (auto& row : table) row.fill(-1);
    for (auto it = DayPillarStars.rbegin(); it != DayPillarStars.rend(); ++it)
        table[static_cast<std::size_t>(it->stem)][static_cast<std::size_t>(it->branch)] = it->star;
    return table;
}();

// A pillar's star list as the rules fill it: the first free slot of the first 16 takes the
// next star, and a full list drops it.
// Traced, it also records each star with the rule that placed it; untraced, the recording
// compiles away, so that the charts of a batch pay nothing for it.
template <bool Traced>
class StarFiller {
public:
    // An empty list, the usual one, needs no count.
    explicit StarFiller(StarList& list, std::vector<StarOccurrence>* occurrences, int pillar)
        : list_(list),
          count_(list[0] == -1 ? 0 : std::min(starCount(list), StarsKept)),
          occurrences_(occurrences),
          pillar_(pillar) {}
    // The rule the next stars come from.
    void from(StarRule rule, StarPart part) {
        if constexpr (Traced) {
            rule_ = rule;
            part_ = part;
        }
    }
    void add(SpecialStar star) {
        if (count_ < StarsKept) {
            list_[static_cast<std::size_t>(count_++)] = star;
            if constexpr (Traced) occurrences_->push_back({pillar_, star, rule_, part_});
        }
    }
    // The stars of the columns set in `columns`, in column order.
    template <std::size_t N>
    void addColumns(unsigned columns, const std::array<SpecialStar, N>& columnStars) {
        for (; columns != 0; columns &= columns - 1)
            add(columnStars[static_cast<std::size_t>(std::countr_zero(columns))]);
    }

private:
    StarList& list_;
    int count_;
    std::vector<StarOccurrence>* occurrences_;
    int pillar_;
    StarRule rule_ = StarRule::DayStem;
    StarPart part_ = StarPart::PillarBranch;
};

// Each pillar's list takes the rules in their order; the lists do not depend on one another.
template <bool Traced>
void assignStars(const FourPillars& pillars, std::array<StarList, PillarCount>& stars,
                 std::vector<StarOccurrence>* occurrences) {
    const std::array<const Pillar*, PillarCount> all = {&pillars.year, &pillars.month, &pillars.day, &pillars.hour};
    const auto& dayStemRow = DayStemColumns[static_cast<std::size_t>(pillars.day.stem)];
    const auto month = static_cast<std::size_t>(pillars.month.branch);
    const auto& yearRow = BranchColumns[static_cast<std::size_t>(pillars.year.branch)];
    const auto& dayRow = BranchColumns[static_cast<std::size_t>(pillars.day.branch)];
    // An unknown hour takes part in no rule.
    const std::size_t pillarsTakingPart = pillars.hour.stem >= 0 ? 4 : 3;

    for (std::size_t index = 0; index < pillarsTakingPart; ++index) {
        const Pillar& pillar = *all[index];
        const auto branch = static_cast<std::size_t>(pillar.branch);
        StarFiller<Traced> list(stars[index], occurrences, static_cast<int>(index));

        // 1. Stars of the day stem, matched against the pillar's branch.
        list.from(StarRule::DayStem, StarPart::PillarBranch);
        list.addColumns(dayStemRow[branch], DayStemColumnStars);

        // 2. Stars of the month branch: a stem entry is compared with the stem and, separately,
        // with the hidden stem, so one pillar can take the same star twice.
        const unsigned stemColumns = MonthStemColumns[month][static_cast<std::size_t>(pillar.stem)];
        const unsigned hiddenColumns = MonthStemColumns[month][static_cast<std::size_t>(pillar.hidden)];
        const unsigned branchColumns = MonthBranchColumns[month][branch];
        for (unsigned columns = stemColumns | hiddenColumns | branchColumns; columns != 0; columns &= columns - 1) {
            const unsigned column = columns & -columns;
            const SpecialStar star = MonthBranchColumnStars[static_cast<std::size_t>(std::countr_zero(columns))];
            list.from(StarRule::MonthBranch, StarPart::VisibleStem);
            if (stemColumns & column) list.add(star);
            list.from(StarRule::MonthBranch, StarPart::HiddenStem);
            if (hiddenColumns & column) list.add(star);
            list.from(StarRule::MonthBranch, StarPart::PillarBranch);
            if (branchColumns & column) list.add(star);
        }

        // 3. Stars of the year branch. The day pillar also meets the seasonal 咸池, whose test
        // stands between the 咸池 and 隔角 columns.
        const unsigned yearColumns = yearRow[branch];
        list.from(StarRule::YearBranch, StarPart::PillarBranch);
        if (index != DayPillar) {
            list.addColumns(yearColumns, BranchColumnStars);
        } else {
            list.addColumns(yearColumns & 1u, BranchColumnStars);
            list.from(StarRule::SeasonalPeach, StarPart::PillarBranch);
            if (pillar.branch == SeasonPeachBranch[static_cast<std::size_t>(pillars.year.branch)]) list.add(Kanchi);
            list.from(StarRule::YearBranch, StarPart::PillarBranch);
            list.addColumns(yearColumns & ~1u, BranchColumnStars);
        }

        // 4. Stars of the day branch, the same table without the seasonal test.
        list.from(StarRule::DayBranch, StarPart::PillarBranch);
        list.addColumns(dayRow[branch], BranchColumnStars);

        // 5. The day pillar's own star.
        if (index == DayPillar) {
            list.from(StarRule::DayPillar, StarPart::WholePillar);
            const SpecialStar star = DayPillarStarOf[static_cast<std::size_t>(pillar.stem)][branch];
            if (star >= 0) list.add(star);
        }
    }
}

}  // namespace

void assignSpecialStars(const FourPillars& pillars, std::array<StarList, PillarCount>& stars,
                        std::vector<StarOccurrence>* occurrences) {
    if (occurrences)
        assignStars<true>(pillars, stars, occurrences);
    else
        assignStars<false>(pillars, stars, nullptr);
}

StarTargets starTargets(StarRule rule, int key, SpecialStar star, StarPart part) {
    StarTargets targets;
    const auto row = static_cast<std::size_t>(key);
    const auto addBranches = [&](const auto& branches, const auto& columnStars) {
        for (std::size_t column = 0; column < columnStars.size(); ++column)
            if (columnStars[column] == star && branches[column] >= 0) targets.values.push_back(branches[column]);
    };
    switch (rule) {
        case StarRule::DayStem: addBranches(DayStemStarBranches[row], DayStemColumnStars); break;
        case StarRule::YearBranch:
        case StarRule::DayBranch: addBranches(BranchStarBranches[row], BranchColumnStars); break;
        case StarRule::SeasonalPeach: targets.values.push_back(SeasonPeachBranch[row]); break;
        case StarRule::MonthBranch:
            targets.stems = part != StarPart::PillarBranch;
            for (std::size_t column = 0; column < MonthBranchColumnStars.size(); ++column) {
                const int entry = MonthBranchStars[row][column];
                if (MonthBranchColumnStars[column] != star || (entry >= StemEntry) != targets.stems) continue;
                targets.values.push_back(targets.stems ? entry - StemEntry : entry);
            }
            break;
        case StarRule::DayPillar: break;
    }
    return targets;
}

}  // namespace kazane
