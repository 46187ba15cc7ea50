// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 132, the personality reading (性格): per person a title, the month pillar's
// hidden-stem star with its page, and the type text.
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcPersonalityUpperTitle = 1093;
inline constexpr int IdcPersonalityLowerTitle = 1094;
inline constexpr int IdcPersonalityUpperPage = 1098;  // "P.999" until filled
inline constexpr int IdcPersonalityLowerPage = 1099;
inline constexpr int IdcPersonalityUpperStar = 1119;  // "A星の性格"
inline constexpr int IdcPersonalityLowerStar = 1120;
inline constexpr int IdcPersonalityUpperType = 1121;
inline constexpr int IdcPersonalityLowerType = 1122;
inline constexpr int IdcPersonalityUpperStarLabel = 1125;  // "月柱右"
inline constexpr int IdcPersonalityLowerStarLabel = 1126;

extern const platform::DialogTemplate PersonalityTemplate;

}  // namespace kazane::resources
