// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 136, the love reading (恋愛): three framed methods, each with both persons'
// names and values and the judgement of the pair.
#pragma once

#include <array>

#include "platform/dialog_template.h"

namespace kazane::resources {

// The names, once per comparison: year stems, day stems, month branches, stars.
inline constexpr std::array<int, 4> IdcLoveUpperNames = {1105, 1106, 1107, 1108};
inline constexpr std::array<int, 4> IdcLoveLowerNames = {1109, 1110, 1111, 1112};
inline constexpr int IdcLoveUpperYearStem = 1021;
inline constexpr int IdcLoveLowerYearStem = 1022;
inline constexpr int IdcLoveUpperMonthBranch = 1023;
inline constexpr int IdcLoveLowerMonthBranch = 1024;
inline constexpr int IdcLoveUpperDayStem = 1025;
inline constexpr int IdcLoveLowerDayStem = 1026;
inline constexpr int IdcLoveUpperStar = 1031;
inline constexpr int IdcLoveLowerStar = 1032;
inline constexpr int IdcLoveYearStemJudgement = 1113;
inline constexpr int IdcLoveDayStemJudgement = 1114;
inline constexpr int IdcLoveMonthBranchJudgement = 1115;
inline constexpr int IdcLoveStarJudgement = 1116;
// The pillar labels beside the values: upper 1401-1404, lower 1125-1128; the frames 1405-1407.
inline constexpr std::array<int, 4> IdcLoveUpperLabels = {1401, 1402, 1403, 1404};
inline constexpr std::array<int, 4> IdcLoveLowerLabels = {1125, 1126, 1127, 1128};
inline constexpr std::array<int, 3> IdcLoveMethodFrames = {1405, 1406, 1407};

extern const platform::DialogTemplate LoveTemplate;

}  // namespace kazane::resources
