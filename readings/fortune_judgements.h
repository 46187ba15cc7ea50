// SPDX-License-Identifier: GPL-3.0-or-later
// The five judgements of one chart that the fortune reading shows in its rows 補運, 吉凶星,
// 図式強弱, 干合 and 空亡: pure functions of a PersonChart and, where stems are written, of
// the notation.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// 補運: "長生(強),  沐浴(中),  衰(弱),  帝旺(強)"; three items when the hour is unknown.
std::u16string FormatStageStrengths(const PersonChart& chart);

// The strength class of a stage 0..11 as the 補運 row names it: 0 強, 1 中, 2 弱.
int stageClass(Stage stage);

// How many of the known pillars stand in a stage of class "強".
int CountStrongStages(const PersonChart& chart);

// 吉凶星: "文昌貴人(23), 羊刃x2(23), 駅馬(25)", or "なし".
std::u16string FormatSpecialStars(const PersonChart& chart);

// 図式強弱: 身旺 when the day stem is in season in the birth month, else 身弱 with the
// number of strong stages. `rowWord` is what the reading calls the stage row (補運, 十二運).
std::u16string JudgeChartStrength(const PersonChart& chart, bool classical, std::u16string_view rowWord);

// 干合: whether the month pillar's hidden stem finds its partner among the other stems.
std::u16string FormatStemCombination(const PersonChart& chart, bool classical);

// 空亡: the two void branches of the day pillar's decade and the pillars that fall on them.
std::u16string FormatVoidBranches(const PersonChart& chart);

}  // namespace kazane
