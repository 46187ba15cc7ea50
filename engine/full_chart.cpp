// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart from the pillars: the hidden stems by the month table, the palaces, the
// relations by the engine's own predicates, the elements and the stage energies.
#include "engine/full_chart.h"

#include "engine/derived.h"
#include "engine/hidden_stem_table.h"
#include "engine/relations.h"

namespace kazane {

// Indexed by the value of RelationKind, so the names must stay in the enum's order; a new kind
// needs its name at the same place.
const std::array<std::u16string_view, RelationKindCount> RelationKindNames = {
    u"干合", u"支合", u"三合", u"半会", u"方合", u"冲", u"刑", u"自刑", u"害", u"破",
};

// Indexed by EnergyBand's value: 強 for Strong, 中 for Middle, 弱 for Weak.
const std::array<std::u16string_view, 3> EnergyBandNames = {u"強", u"中", u"弱"};

namespace {

//                                              長生 沐浴 冠帯 建禄 帝旺 衰 病 死 墓 絶 胎 養
constexpr std::array<int, StageCount> StageEnergies = {9, 7, 10, 11, 12, 8, 4, 2, 5, 1, 3, 6};

// The eight kinds isPairKind accepts, in enum order, so mutualRelations lists its results grouped
// in kind order.
constexpr std::array<RelationKind, 8> PairKinds = {
    RelationKind::StemCombination,
    RelationKind::BranchCombination,
    RelationKind::HalfHarmony,
    RelationKind::Clash,
    RelationKind::Punishment,
    RelationKind::SelfPunishment,
    RelationKind::Harm,
    RelationKind::Destruction,
};

// Whether two known pillars stand in a relation of two.
bool pairRelates(RelationKind kind, const Pillar& a, const Pillar& b) {
    // Each kind tests `a` against `b` through one lookup or predicate. The 三合 and 方合 kinds fall
    // through to false, so only tripleRelates can report them.
    switch (kind) {
        case RelationKind::StemCombination: return combiningStem(a.stem) == b.stem;
        case RelationKind::BranchCombination: return combiningBranch(a.branch) == b.branch;
        case RelationKind::HalfHarmony: return isHalfHarmony(a.branch, b.branch);
        case RelationKind::Clash: return clashingBranch(a.branch) == b.branch;
        // 刑 between two different branches; the same branch twice is 自刑, and only for 辰午酉亥.
        case RelationKind::Punishment: return a.branch != b.branch && isPunishment(a.branch, b.branch);
        // A branch paired with itself counts only here; the 刑 case above excludes equal branches,
        // so no pair is reported as both kinds.
        case RelationKind::SelfPunishment: return a.branch == b.branch && isSelfPunishing(a.branch);
        case RelationKind::Harm: return harmingBranch(a.branch) == b.branch;
        case RelationKind::Destruction: return destroyingBranch(a.branch) == b.branch;
        case RelationKind::ThreeHarmony:
        case RelationKind::DirectionalHarmony: break;
    }
    return false;
}

// Any kind other than 三合 is read as 方合, so callers must pass only the two kinds that fail
// isPairKind.
bool tripleRelates(RelationKind kind, const Pillar& a, const Pillar& b, const Pillar& c) {
    if (kind == RelationKind::ThreeHarmony) return isThreeHarmony(a.branch, b.branch, c.branch);
    return isDirectionalHarmony(a.branch, b.branch, c.branch);
}

// The hidden stems of a branch with their spans in the month table.
PillarDetail pillarDetail(const Pillar& pillar, Stem dayStem) {
    // A default detail has hiddenCount 0 and nayin −1, which is what an unknown hour keeps.
    PillarDetail detail;
    if (pillar.branch < 0) return detail;
    const HiddenStemRow& row = MonthHiddenStems[static_cast<std::size_t>(pillar.branch)];
    detail.hiddenCount = row.count;
    // Each stem's span starts where the previous stem ended. For 寅, 戊 covers 0–7 and 丙 covers
    // 8–14. 甲 starts at 15, and its toDay stays −1 because its span is open.
    int from = 0;
    for (int i = 0; i < row.count; ++i) {
        const HiddenStemSpan& span = row.spans[static_cast<std::size_t>(i)];
        HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(i)];
        hidden.stem = span.stem;
        hidden.god = tenGod(span.stem, dayStem);
        hidden.fromDay = from;
        hidden.toDay = i + 1 < row.count ? span.endDay - 1 : -1;
        // No row repeats a stem, so at most one stem per branch is marked. None is marked when
        // pillar.hidden matches none of them.
        hidden.chosen = span.stem == pillar.hidden;
        from = span.endDay;
    }
    // The 納音 is read from the pillar's place in the sixty-pair cycle.
    detail.nayin = nayinIndex(sexagenaryIndex(pillar.stem, pillar.branch));
    return detail;
}

// A branch's number counted from 寅 = 1 to 丑 = 12, the order of the months.
constexpr int monthNumber(Branch branch) { return wrapIndex(branch - 2, BranchCount) + 1; }  // [1, 12]
// The inverse of monthNumber: 1 gives 寅, and 12 gives 丑.
constexpr Branch branchOfMonthNumber(int number) { return stepBranch(2, number - 1); }

}  // namespace

// An unknown stage (−1) adds nothing to a total.
int stageEnergy(Stage stage) { return stage < 0 ? 0 : StageEnergies[static_cast<std::size_t>(stage)]; }

// For example, 帝旺 12, 建禄 11 and 絶 1 sum to 24, which is 強. A total of 15 is 中.
EnergyBand energyBandOf(int total) {
    if (total >= StrongEnergyFrom) return EnergyBand::Strong;
    if (total <= WeakEnergyUpTo) return EnergyBand::Weak;
    return EnergyBand::Middle;
}

// Example: a 丙寅 month gives 丁巳. The stem steps one on and the branch three on.
Pillar conceptionPillar(const Pillar& month) {
    Pillar pillar;
    pillar.stem = stepStem(month.stem, 1);
    pillar.branch = stepBranch(month.branch, 3);
    return pillar;
}

Pillar lifePalace(Stem yearStem, Branch monthBranch, Branch hourBranch) {
    const int sum = monthNumber(monthBranch) + monthNumber(hourBranch);  // [2, 24]
    // The sum counts down from 14, wrapping at 26. A 寅 month (1) and a 子 hour (11) sum to 12,
    // giving 2, which is 卯. A sum of 13 gives 1, 14 gives 12, and 24 gives 2.
    const int number = sum < 14 ? 14 - sum : 26 - sum;                   // [1, 12]
    Pillar pillar;
    pillar.branch = branchOfMonthNumber(number);
    pillar.stem = monthStemOfYear(yearStem, pillar.branch);
    return pillar;
}

Pillar bodyPalace(Stem yearStem, Branch monthBranch, Branch hourBranch) {
    // `hourBranch` must be known (≥ 0). For a 寅 month and a 子 hour the number is 2, which is 卯. An
    // 丑 month with a 亥 hour gives 24, reduced to 12, which is 丑.
    int number = monthNumber(monthBranch) + hourBranch + 1;  // the hour counted from 子 = 1; [2, 24]
    if (number > 12) number -= 12;
    Pillar pillar;
    pillar.branch = branchOfMonthNumber(number);
    pillar.stem = monthStemOfYear(yearStem, pillar.branch);
    return pillar;
}

FullChart computeFullChart(const PersonChart& chart) {
    FullChart full;
    full.pillars = chart.pillars;
    const FourPillars& p = chart.pillars;
    // The hour counts as known only with both its stem and its branch.
    full.hourKnown = p.hour.stem >= 0 && p.hour.branch >= 0;
    // The hour is the last entry of the array, so stopping one short leaves it out. Its detail
    // then stays at the default.
    const int known = full.hourKnown ? PillarCount : PillarCount - 1;
    const std::array<const Pillar*, PillarCount> pillars = {&p.year, &p.month, &p.day, &p.hour};

    // Each processed pillar adds one count for its stem's element and one for its branch's
    // element.
    for (int at = 0; at < known; ++at) {
        const auto i = static_cast<std::size_t>(at);
        full.details[i] = pillarDetail(*pillars[i], p.day.stem);
        const Pillar& pillar = *pillars[i];
        ++full.visibleElements[static_cast<std::size_t>(stemElement(pillar.stem))];
        ++full.visibleElements[static_cast<std::size_t>(branchElement(pillar.branch))];
    }
    // The hidden stems are added on top of the visible ones, and they include the 本気. A 寅 branch
    // therefore adds 戊, 丙 and 甲 again. An unknown hour has hiddenCount 0 and adds nothing.
    full.elementsWithHidden = full.visibleElements;
    for (const PillarDetail& detail : full.details)
        for (int h = 0; h < detail.hiddenCount; ++h)
            ++full.elementsWithHidden[static_cast<std::size_t>(
                stemElement(detail.hidden[static_cast<std::size_t>(h)].stem))];

    full.conception = conceptionPillar(p.month);
    // Without an hour the two palaces keep their default values.
    if (full.hourKnown) {
        full.lifePalace = lifePalace(p.year.stem, p.month.branch, p.hour.branch);
        full.bodyPalace = bodyPalace(p.year.stem, p.month.branch, p.hour.branch);
    }

    // Every kind in turn; within a kind the pairs and triples in the order of the pillars. Most
    // charts have a few relations: one allocation holds them.
    full.relations.reserve(8);
    // Kinds are visited by enum value, and pairs use a < b. Each unordered pair is therefore
    // tested once, with its positions ascending.
    for (int k = 0; k < RelationKindCount; ++k) {
        const auto kind = static_cast<RelationKind>(k);
        if (isPairKind(kind)) {
            for (int a = 0; a < known; ++a)
                for (int b = a + 1; b < known; ++b)
                    if (pairRelates(kind, *pillars[static_cast<std::size_t>(a)], *pillars[static_cast<std::size_t>(b)]))
                        full.relations.push_back({kind, 2, {a, b, 0}});
        } else {
            // Three known pillars give only the triple 0-1-2; four give four triples.
            for (int a = 0; a < known; ++a)
                for (int b = a + 1; b < known; ++b)
                    for (int c = b + 1; c < known; ++c)
                        if (tripleRelates(kind, *pillars[static_cast<std::size_t>(a)],
                                          *pillars[static_cast<std::size_t>(b)], *pillars[static_cast<std::size_t>(c)]))
                            full.relations.push_back({kind, 3, {a, b, c}});
        }
    }

    // The hour's stage is forced to −1 without a known hour, whatever the chart holds.
    full.stages = {chart.yearStage, chart.monthStage, chart.dayStage, full.hourKnown ? chart.hourStage : -1};
    for (std::size_t i = 0; i < PillarCount; ++i)
        full.energies[i] = full.stages[i] < 0 ? -1 : stageEnergy(full.stages[i]);
    // The hour is never added, so its −1 for an unknown hour cannot lower the total.
    full.energyTotal = full.energies[0] + full.energies[1] + full.energies[2];
    full.energyBand = energyBandOf(full.energyTotal);
    return full;
}

std::array<HiddenStemChoice, PillarCount> hiddenStemChoices(const DateTrace& trace) {
    using enum HiddenStemChoice;
    // 本気のみ overrides every pillar, including the year and month pillars.
    if (trace.mainStemsOnly) return {Main, Main, Main, Main};
    // Only the year and month pillars vary: each depends on whether the trace fell before its
    // term. The day and hour pillars always show the 本気.
    return {trace.previousYear ? MainBeforeSpring : YearTable, trace.beforeTerm ? MainBeforeTerm : MonthTable, Main,
            Main};
}

std::vector<MutualRelation> mutualRelations(const FourPillars& first, const FourPillars& second) {
    const std::array<const Pillar*, PillarCount> ours = {&first.year, &first.month, &first.day, &first.hour};
    const std::array<const Pillar*, PillarCount> theirs = {&second.year, &second.month, &second.day, &second.hour};
    std::vector<MutualRelation> relations;
    // Kind is the outer loop, so results come by kind, then by this chart's pillar, then by the
    // other's. Same-position pairs such as year with year are included.
    for (const RelationKind kind : PairKinds)
        for (int a = 0; a < PillarCount; ++a) {
            const Pillar& mine = *ours[static_cast<std::size_t>(a)];
            // Only the branch is checked for "unknown". Such a pillar is skipped for every kind,
            // including 干合.
            if (mine.branch < 0) continue;
            for (int b = 0; b < PillarCount; ++b) {
                const Pillar& other = *theirs[static_cast<std::size_t>(b)];
                if (other.branch >= 0 && pairRelates(kind, mine, other)) relations.push_back({kind, a, b});
            }
        }
    return relations;
}

}  // namespace kazane
