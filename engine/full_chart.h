// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart (命式の詳細) of a computed chart: every hidden stem of each branch with its span
// of days, the 納音, 胎元, 命宮 and 身宮, the relations between the pillars and with another
// person's, the count of the five elements and the energy of the twelve stages.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/records.h"

namespace kazane {

// One stem hidden in a pillar's branch, in the order of the month table (余気 first, 本気 last).
struct HiddenStemDetail {
    Stem stem = -1;
    TenGod god = -1;      // against the day stem
    int fromDay = 0;      // the first day since the month's 節 (its own day 0) in the month table
    int toDay = -1;       // the last such day; −1 for the last stem, whose span is open
    bool chosen = false;  // the stem the chart shows for the pillar (Pillar::hidden)
};

struct PillarDetail {
    int hiddenCount = 0;  // [0, 4]; 0 for an unknown hour
    std::array<HiddenStemDetail, 4> hidden;
    int nayin = -1;  // index into NayinNames; −1 for an unknown hour
};

// The relations a full chart lists, in the order it lists them.
enum class RelationKind {
    StemCombination,     // 干合
    BranchCombination,   // 支合 (六合)
    ThreeHarmony,        // 三合
    HalfHarmony,         // 半会
    DirectionalHarmony,  // 方合
    Clash,               // 冲
    Punishment,          // 刑
    SelfPunishment,      // 自刑
    Harm,                // 害
    Destruction,         // 破
};
inline constexpr int RelationKindCount = 10;
extern const std::array<std::u16string_view, RelationKindCount> RelationKindNames;

// Whether the kind joins two pillars (otherwise three: 三合 and 方合).
constexpr bool isPairKind(RelationKind kind) {
    return kind != RelationKind::ThreeHarmony && kind != RelationKind::DirectionalHarmony;
}

// The relation of two or three natal pillars, named by their positions 0..3 (year, month, day,
// hour) in ascending order.
struct PillarRelation {
    RelationKind kind = RelationKind::StemCombination;
    int count = 2;  // 2 or 3
    std::array<int, 3> pillars{};
};

// A relation between a pillar of one person's chart and a pillar of another's.
struct MutualRelation {
    RelationKind kind = RelationKind::StemCombination;
    int first = 0;   // the first chart's pillar, 0..3
    int second = 0;  // the other chart's pillar, 0..3
};

// The energy of the twelve stages: a number per stage, the year, month and day added up.
enum class EnergyBand { Strong, Middle, Weak };  // 強, 中, 弱
extern const std::array<std::u16string_view, 3> EnergyBandNames;
inline constexpr int StrongEnergyFrom = 20;  // a total of 20 and above is 強
inline constexpr int WeakEnergyUpTo = 10;    // a total of 10 and below is 弱
int stageEnergy(Stage stage);                // 帝旺 12 … 絶 1; 0 for −1
EnergyBand energyBandOf(int total);

using ElementCounts = std::array<int, 5>;  // 木 火 土 金 水

struct FullChart {
    FourPillars pillars;
    bool hourKnown = false;
    std::array<PillarDetail, PillarCount> details;
    Pillar conception;                        // 胎元 (stem and branch)
    Pillar lifePalace;                        // 命宮; −1 without an hour
    Pillar bodyPalace;                        // 身宮; −1 without an hour
    std::vector<PillarRelation> relations;    // in kind order, then by pillars
    ElementCounts visibleElements{};          // the stems and branches of the chart
    ElementCounts elementsWithHidden{};       // the same and every hidden stem of the branches
    std::array<Stage, PillarCount> stages{};  // the day stem's twelve stage per pillar; −1 for an unknown hour
    std::array<int, PillarCount> energies{};  // per pillar; −1 for an unknown hour
    int energyTotal = 0;                      // year + month + day
    EnergyBand energyBand = EnergyBand::Middle;
};

FullChart computeFullChart(const PersonChart& chart);

// 干合 支合 半会 冲 刑 自刑 害 破 between every pillar of `first` and every pillar of `second`,
// in kind order, then by the first chart's pillar, then by the other's. An unknown hour takes no part.
std::vector<MutualRelation> mutualRelations(const FourPillars& first, const FourPillars& second);

// What chose the stem a pillar shows among the hidden stems of its branch.
enum class HiddenStemChoice {
    YearTable,         // the year pillar: the year table's pair the birth date falls in
    MonthTable,        // the month pillar: the month table by the days since the 節
    MainBeforeSpring,  // the year pillar of a birth before 立春: the previous year's branch's 本気
    MainBeforeTerm,    // the month pillar of a birth before its month's 節: 本気
    Main,              // the day and hour pillars, and every pillar under 蔵干 本気のみ: 本気
};

// The choice for each pillar (year, month, day, hour) of a chart whose date pillars `trace`
// recorded.
std::array<HiddenStemChoice, PillarCount> hiddenStemChoices(const DateTrace& trace);

// 胎元: the month stem one on, the month branch three on.
Pillar conceptionPillar(const Pillar& month);
// 命宮 and 身宮 from the year stem, the month branch and the hour branch.
Pillar lifePalace(Stem yearStem, Branch monthBranch, Branch hourBranch);
Pillar bodyPalace(Stem yearStem, Branch monthBranch, Branch hourBranch);

}  // namespace kazane
