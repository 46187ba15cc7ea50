// SPDX-License-Identifier: GPL-3.0-or-later
// The three compatibility judgements of the love reading and the texts of its dialog.
#include "readings/love.h"

#include <algorithm>

#include "engine/notation.h"
#include "engine/relations.h"
#include "readings/catalogue.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

enum Judgement { Excellent, Good, FairlyGood, FairlyBad, Bad };
const std::array<std::u16string_view, 5> JudgementNames = {u"大吉", u"吉", u"小吉", u"小凶", u"凶"};

// Star compatibility, upper person's month hidden-stem star by the lower's; symmetric.
constexpr Judgement E = Excellent, G = Good, g = FairlyGood, b = FairlyBad, B = Bad;
const std::array<std::array<Judgement, TenGodCount>, TenGodCount> StarCompatibility = {{
    //   比肩 劫財 食神 傷官 偏財 正財 偏官 正官 偏印 印綬
    {g, b, E, g, B, E, b, E, g, G},  // 比肩
    {b, B, E, B, g, b, G, b, b, g},  // 劫財
    {E, E, g, g, E, E, b, E, B, G},  // 食神
    {g, B, g, B, G, E, b, B, b, b},  // 傷官
    {B, g, E, G, g, G, g, E, G, G},  // 偏財
    {E, b, E, E, G, g, G, E, E, B},  // 正財
    {b, G, b, b, g, G, b, B, g, E},  // 偏官
    {E, b, E, B, E, E, B, G, g, E},  // 正官
    {g, b, B, b, G, E, g, g, B, g},  // 偏印
    {G, g, G, b, G, B, E, E, g, g},  // 印綬
}};

std::u16string judged(Judgement judgement) { return std::u16string(JudgementNames[judgement]); }

// A judgement that names its pair: "大吉　木 ― ㊏".
std::u16string judgedPair(Judgement judgement, std::u16string_view first, std::u16string_view second) {
    std::u16string text = judged(judgement) + u"\u3000";
    text += first;
    text += PairDash;
    text += second;
    return text;
}

// "木（陽）", "㊍（陰）"
std::u16string stemValue(Stem stem, bool classical) {
    std::u16string text(stemText(stem, classical));
    text += isYangStem(stem) ? u"（陽）" : u"（陰）";
    return text;
}

LovePerson lovePerson(const ChartRows& rows, int row) {
    const PersonChart& chart = rows.charts[static_cast<std::size_t>(row)];
    if (neverComputed(chart)) return {};
    const bool classical = rows.stemNotation;
    return {displayName(rows, row), stemValue(chart.pillars.year.stem, classical),
            stemValue(chart.pillars.day.stem, classical), std::u16string(branchText(chart.pillars.month.branch)),
            starWord(chart.monthHiddenGod, classical)};
}

}  // namespace

std::u16string JudgeStemPair(Stem upper, Stem lower, bool classical) {
    // 干合 is always one yang and one yin stem; the pair is written yang first (庚 ― 乙).
    if (combiningStem(upper) == lower) {
        const Stem yang = isYangStem(upper) ? upper : lower;
        const Stem yin = isYangStem(upper) ? lower : upper;
        return judgedPair(Excellent, stemText(yang, classical), stemText(yin, classical));
    }
    return judged(isYangStem(upper) != isYangStem(lower) ? Good : Bad);
}

std::u16string JudgeBranchPair(Branch upper, Branch lower) {
    // 六合 or 冲, the pair written in branch order.
    const Branch first = std::min(upper, lower);
    const Branch second = std::max(upper, lower);
    if (combiningBranch(first) == second) return judgedPair(Excellent, branchText(first), branchText(second));
    if (clashingBranch(first) == second) return judgedPair(Bad, branchText(first), branchText(second));
    return judged(FairlyGood);
}

std::u16string JudgeStarPair(TenGod upper, TenGod lower, bool classical) {
    if (upper < 0 || upper >= TenGodCount || lower < 0 || lower >= TenGodCount) return {};
    const Judgement judgement = StarCompatibility[static_cast<std::size_t>(upper)][static_cast<std::size_t>(lower)];
    return judgedPair(judgement, starWord(upper, classical), starWord(lower, classical));
}

LoveTexts buildLoveTexts(const ChartRows& rows) {
    LoveTexts texts;
    if (!readingShows(rows.readingIndex, ReadingDialogKind::Love)) return texts;
    texts.persons[UpperRow] = lovePerson(rows, UpperRow);
    if (rows.upperOnly) {
        texts.lowerLabelsShown = false;
        return texts;
    }
    texts.persons[LowerRow] = lovePerson(rows, LowerRow);
    const PersonChart& upper = rows.charts[UpperRow];
    const PersonChart& lower = rows.charts[LowerRow];
    if (neverComputed(upper) || neverComputed(lower)) return texts;  // a comparison needs both
    const bool classical = rows.stemNotation;
    texts.yearStemJudgement = JudgeStemPair(upper.pillars.year.stem, lower.pillars.year.stem, classical);
    texts.dayStemJudgement = JudgeStemPair(upper.pillars.day.stem, lower.pillars.day.stem, classical);
    texts.monthBranchJudgement = JudgeBranchPair(upper.pillars.month.branch, lower.pillars.month.branch);
    texts.starJudgement = JudgeStarPair(upper.monthHiddenGod, lower.monthHiddenGod, classical);
    return texts;
}

}  // namespace kazane
