// SPDX-License-Identifier: GPL-3.0-or-later
// The love reading (恋愛): the compatibility of the two persons by three methods, the year and
// day stems, the month branches and the month hidden-stem stars.
#pragma once

#include <array>
#include <string>

#include "engine/records.h"

namespace kazane {

// One person's values as the dialog shows them; all empty for a person who is not shown.
struct LovePerson {
    std::u16string name;      // shown once per comparison; 上段 / 下段 when empty
    std::u16string yearStem;  // "木（陽）"
    std::u16string dayStem;
    std::u16string monthBranch;  // "子"
    std::u16string star;         // "C星", "偏財"
};

struct LoveTexts {
    std::array<LovePerson, 2> persons;    // upper, lower
    std::u16string yearStemJudgement;     // method 1, P.133
    std::u16string dayStemJudgement;      // method 1, P.133
    std::u16string monthBranchJudgement;  // method 2, P.134
    std::u16string starJudgement;         // method 3, P.135
    bool lowerLabelsShown = true;         // the four lower pillar labels
};

// Method 1: 干合 is 大吉 with its pair, otherwise yang with yin 吉 and two alike 凶.
std::u16string JudgeStemPair(Stem upper, Stem lower, bool classical);
// Method 2: 六合 is 大吉 and 冲 凶, each with its pair; any other two branches 小吉.
std::u16string JudgeBranchPair(Branch upper, Branch lower);
// Method 3: the star compatibility table, then both stars.
std::u16string JudgeStarPair(TenGod upper, TenGod lower, bool classical);

// Every text of the dialog; all empty unless the readings list stands at the love entry.
LoveTexts buildLoveTexts(const ChartRows& rows);

}  // namespace kazane
