// SPDX-License-Identifier: GPL-3.0-or-later
// Hour pillar, ten gods and twelve stages.
#include "engine/derived.h"

namespace kazane {
namespace {

// Where 長生 stands for each day element: yang stems count forward through the branches from
// it, yin stems backward. Indexed by day stem / 2.
constexpr std::array<int, 5> StageBaseYang = {1, 10, 10, 7, 4};  // 甲 丙 戊 庚 壬
constexpr std::array<int, 5> StageBaseYin = {6, 9, 9, 0, 3};     // 乙 丁 己 辛 癸

// The two rules; the tables below hold their results, looked up for every pillar of every chart.
constexpr TenGod tenGodOf(Stem stem, Stem dayStem) {
    if (isYangStem(dayStem)) return (stem - dayStem + 10) % 10;
    return ((stem - dayStem + 11) % 10) ^ 1;
}

constexpr Stage twelveStageOf(Stem dayStem, Branch branch) {
    const auto element = static_cast<std::size_t>(dayStem / 2);
    if (isYangStem(dayStem)) return (StageBaseYang[element] + branch) % 12;
    return (StageBaseYin[element] - branch + 12) % 12;
}

// A rule's result for every day stem and every stem or branch below `Count`, each row led by
// −1 for an unknown stem or branch: a row is read at index + 1.
template <std::size_t Count, typename Rule>
constexpr auto tableByDayStem(Rule rule) {
    std::array<std::array<int, Count + 1>, StemCount> table{};
    for (std::size_t day = 0; day < table.size(); ++day) {
        table[day][0] = -1;
        for (std::size_t index = 0; index < Count; ++index)
            table[day][index + 1] = rule(static_cast<Stem>(day), static_cast<int>(index));
    }
    return table;
}
constexpr auto TenGods = tableByDayStem<StemCount>([](Stem day, Stem stem) { return tenGodOf(stem, day); });
constexpr auto TwelveStages = tableByDayStem<BranchCount>(twelveStageOf);

}  // namespace

void computeHourPillar(int hourIndex, FourPillars& pillars) {
    if (hourIndex == 0) {
        pillars.hour = Pillar{};
        return;
    }
    // Index 13, the late 子 period, takes the 子 stem of the following day's series; the day
    // pillar itself does not move.
    const Branch branch = (hourIndex - 1) % 12;
    pillars.hour.branch = branch;
    pillars.hour.stem = (ratHourStem(pillars.day.stem) + hourIndex - 1) % StemCount;
    pillars.hour.hidden = MainHiddenStem[static_cast<std::size_t>(branch)];
}

TenGod tenGod(Stem stem, Stem dayStem) {
    return TenGods[static_cast<std::size_t>(dayStem)][static_cast<std::size_t>(stem + 1)];
}

Stage twelveStage(Stem dayStem, Branch branch) {
    return TwelveStages[static_cast<std::size_t>(dayStem)][static_cast<std::size_t>(branch + 1)];
}

void computeDerivedValues(const FourPillars& pillars, PersonChart& chart) {
    const Stem self = pillars.day.stem;
    chart.yearStemGod = tenGod(pillars.year.stem, self);
    chart.yearHiddenGod = tenGod(pillars.year.hidden, self);
    chart.yearStage = twelveStage(self, pillars.year.branch);
    chart.monthStemGod = tenGod(pillars.month.stem, self);
    chart.monthHiddenGod = tenGod(pillars.month.hidden, self);
    chart.monthStage = twelveStage(self, pillars.month.branch);
    chart.dayHiddenGod = tenGod(pillars.day.hidden, self);
    chart.dayStage = twelveStage(self, pillars.day.branch);
    chart.hourStemGod = tenGod(pillars.hour.stem, self);
    chart.hourHiddenGod = tenGod(pillars.hour.hidden, self);
    chart.hourStage = twelveStage(self, pillars.hour.branch);
}

}  // namespace kazane
