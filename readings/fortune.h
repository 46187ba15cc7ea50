// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune reading (運勢): for each person the type of the two month-pillar stars with its
// handbook pages, and the five chart judgements.
#pragma once

#include <array>
#include <string>

#include "engine/records.h"

namespace kazane {

// One person's block; all empty for a block that is not shown.
struct FortuneBlock {
    std::u16string title;            // the name, or 上段 / 下段
    std::u16string starLabel;        // "A → Cの運勢"
    std::u16string combinationPage;  // "P.53"
    std::u16string caption;          // "Aタイプの吉凶判断　P.59"
    std::u16string stageRow;         // 補運
    std::u16string specialStarRow;   // 吉凶星
    std::u16string strengthRow;      // 図式強弱
    std::u16string combinationRow;   // 干合
    std::u16string voidRow;          // 空亡
};

struct FortuneTexts {
    std::array<FortuneBlock, 2> blocks;  // upper, lower
    std::u16string stageLabel;           // the grid's headings: 補運, or 十二運 in classical notation
    std::u16string specialStarLabel;     // 吉凶星, or 特殊星[神殺]
    bool lowerBlockShown = true;         // the lower frame, its labels and its fixed page references
};

// Handbook pages: the combination of the month hidden-stem star (row) and the month-stem star
// (column), and the good-and-bad judgement of the row's type.
int fortuneCombinationPage(TenGod monthHiddenGod, TenGod monthStemGod);
int fortuneTypePage(TenGod monthHiddenGod);

// Every text of the dialog; all empty, with the template's labels, unless the readings list
// stands at the fortune entry.
FortuneTexts buildFortuneTexts(const ChartRows& rows);

}  // namespace kazane
