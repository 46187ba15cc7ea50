// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune chart judgements: stage strengths, special stars with their pages, the
// strength of the chart, the stem combination of the month pillar and the void branches.
#include "readings/fortune_judgements.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/notation.h"
#include "engine/relations.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// The three strength classes of a stage and which class each 十二運 belongs to.
enum StageClass { Strong, Middle, Weak };
const std::array<std::u16string_view, 3> StageClassNames = {u"強", u"中", u"弱"};
//                                             長生    沐浴    冠帯    建禄    帝旺    衰    病    死    墓      絶 胎
//                                             養
const std::array<StageClass, StageCount> StageClasses = {Strong, Middle, Strong, Strong, Strong, Weak,
                                                         Weak,   Weak,   Middle, Weak,   Middle, Middle};

// Handbook page of each 神殺, by SpecialStar id.
const std::array<int, SpecialStarCount> SpecialStarPages = {23, 23, 23, 23, 23, 23, 23, 23,
                                                            24, 24, 24, 24, 25, 25, 25, 25};
// The handbook lists 禄馬貴人 (15) before 魁罡 (14).
const std::array<SpecialStar, SpecialStarCount> SpecialStarOrder = {0, 1, 2,  3,  4,  5,  6,  7,
                                                                    8, 9, 10, 11, 12, 13, 15, 14};

// 旺相: the month branches in which a day stem of each element is in season, one bit per
// Branch (子 = bit 0).
constexpr unsigned branchBits(std::initializer_list<Branch> branches) {
    unsigned bits = 0;
    for (Branch b : branches) bits |= 1u << b;
    return bits;
}
const std::array<unsigned, 5> SeasonBranches = {
    branchBits({2, 3, 4}),      // 木: 寅 卯 辰
    branchBits({5, 6, 7}),      // 火: 巳 午 未
    branchBits({1, 4, 7, 10}),  // 土: 丑 辰 未 戌 (the four 土用 months)
    branchBits({8, 9, 10}),     // 金: 申 酉 戌
    branchBits({11, 0, 1}),     // 水: 亥 子 丑
};

std::array<Stage, PillarCount> stagesOf(const PersonChart& chart) {
    return {chart.yearStage, chart.monthStage, chart.dayStage, chart.hourStage};
}

bool isStrong(Stage stage) {
    return stage >= 0 && stage < StageCount && StageClasses[static_cast<std::size_t>(stage)] == Strong;
}

// The 干合 pair of a stem, written member 甲…戊 first: 甲 ― 己, 乙 ― 庚 …
std::u16string combinationPair(Stem stem, bool classical) {
    const Stem first = std::min(stem, combiningStem(stem));
    std::u16string text(stemText(first, classical));
    text += PairDash;
    text += stemText(combiningStem(first), classical);
    return text;
}

}  // namespace

int stageClass(Stage stage) { return StageClasses[static_cast<std::size_t>(stage)]; }

std::u16string FormatStageStrengths(const PersonChart& chart) {
    std::u16string text;
    for (Stage stage : stagesOf(chart)) {
        if (stage < 0 || stage >= StageCount) continue;  // only the hour can be unknown
        if (!text.empty()) text += u",  ";
        text += stageText(stage);
        text += u"(";
        text += StageClassNames[static_cast<std::size_t>(StageClasses[static_cast<std::size_t>(stage)])];
        text += u")";
    }
    return text;
}

int CountStrongStages(const PersonChart& chart) {
    int count = 0;
    for (Stage stage : stagesOf(chart)) count += isStrong(stage) ? 1 : 0;
    return count;
}

std::u16string FormatSpecialStars(const PersonChart& chart) {
    std::array<int, SpecialStarCount> counts{};
    for (const StarList& list : chart.stars) {
        for (int slot = 0; slot < starCount(list); ++slot) {
            const SpecialStar star = list[static_cast<std::size_t>(slot)];
            if (star >= 0 && star < SpecialStarCount) ++counts[static_cast<std::size_t>(star)];
        }
    }
    std::u16string text;
    for (SpecialStar star : SpecialStarOrder) {
        const int count = counts[static_cast<std::size_t>(star)];
        if (count == 0) continue;
        if (!text.empty()) text += u", ";
        text += specialStarText(star);
        if (count >= 2) text += u"x" + decimalText(count);
        text += u"(" + decimalText(SpecialStarPages[static_cast<std::size_t>(star)]) + u")";
    }
    return text.empty() ? u"なし" : text;
}

std::u16string JudgeChartStrength(const PersonChart& chart, bool classical, std::u16string_view rowWord) {
    const Stem dayStem = chart.pillars.day.stem;
    const Branch month = chart.pillars.month.branch;
    if (dayStem < 0 || dayStem >= StemCount || month < 0 || month >= BranchCount) return {};
    const bool inSeason = (SeasonBranches[static_cast<std::size_t>(stemElement(dayStem))] >> month) & 1u;
    if (inSeason) {
        // 身旺: the month number counts from 丑 = 1, so 子 is the twelfth month.
        std::u16string text = u"身旺  日柱左 ";
        text += stemText(dayStem, classical);
        text += PairDash;
        text += decimalText(month == 0 ? 12 : month) + u"月(";
        text += branchText(month);
        text += u"月)生";
        return text;
    }
    std::u16string text = u"身弱";
    if (const int strong = CountStrongStages(chart); strong >= 1) {
        text += u"\u3000" + decimalText(strong) + u"個の強い";
        text += rowWord;
        text += u"あり";
    }
    return text;
}

std::u16string FormatStemCombination(const PersonChart& chart, bool classical) {
    const FourPillars& p = chart.pillars;
    const Stem monthHidden = p.month.hidden;
    const Stem partner = combiningStem(monthHidden);
    // The day stem is the self and the month hidden stem the one looking for a partner: neither
    // takes part. An unknown hour (−1) never matches.
    const std::array<Stem, 6> others = {p.year.stem,  p.year.hidden, p.month.stem,
                                        p.day.hidden, p.hour.stem,   p.hour.hidden};
    for (Stem other : others)
        if (other == partner) return u"あり " + combinationPair(monthHidden, classical);
    return u"なし";
}

std::u16string FormatVoidBranches(const PersonChart& chart) {
    const FourPillars& p = chart.pillars;
    const auto [first, second] = voidBranches(p.day.stem, p.day.branch);
    std::u16string text(branchText(first));
    text += u"  ";
    text += branchText(second);
    text += u"\u3000";

    struct Labelled {
        Branch branch;
        std::u16string_view label;
    };
    const Labelled pillars[] = {
        {p.year.branch, u"年柱空亡"}, {p.month.branch, u"月柱空亡"}, {p.hour.branch, u"時柱空亡"}};
    bool labelled = false;
    for (const Labelled& pillar : pillars) {
        if (pillar.branch != first && pillar.branch != second) continue;
        if (labelled) text += u",  ";
        text += pillar.label;
        labelled = true;
    }
    return text;
}

}  // namespace kazane
