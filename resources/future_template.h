// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 130, the future reading (未来): the start-year edit, six columns of year and
// 立春 labels over two rows of symbol frames, and each person's title, star, day stem and page.
#pragma once

#include <array>

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcFutureStartYear = 1061;  // the start-year edit
inline constexpr int IdcFutureApply = 1097;      // "開始年変更"
// Columns 1 … 6, right to left: column 1 is the start year.
inline constexpr std::array<int, 6> IdcFutureYearLabels = {1002, 1003, 1004, 1005, 1006, 1007};
inline constexpr std::array<int, 6> IdcFutureTermLabels = {1062, 1063, 1064, 1065, 1066, 1067};
inline constexpr std::array<int, 6> IdcFutureUpperFrames = {1081, 1082, 1083, 1084, 1085, 1086};
inline constexpr std::array<int, 6> IdcFutureLowerFrames = {1087, 1088, 1089, 1090, 1091, 1092};
inline constexpr int IdcFutureUpperTitle = 1093;
inline constexpr int IdcFutureLowerTitle = 1094;
inline constexpr int IdcFutureUpperStar = 1031;
inline constexpr int IdcFutureLowerStar = 1032;
inline constexpr int IdcFutureUpperDayStem = 1095;
inline constexpr int IdcFutureLowerDayStem = 1096;
inline constexpr int IdcFutureUpperPage = 1098;
inline constexpr int IdcFutureLowerPage = 1099;
inline constexpr int IdcFutureLowerStarLabel = 1125;     // "月柱右" of the lower row
inline constexpr int IdcFutureLowerDayStemLabel = 1126;  // "日柱左" of the lower row
// "年～", "(mtshr使用可)", the upper "月柱右" and "日柱左", "記号の説明　P.185".
inline constexpr int IdcFutureYearSuffix = 1401;
inline constexpr int IdcFutureHint = 1402;
inline constexpr int IdcFutureUpperStarLabel = 1403;
inline constexpr int IdcFutureUpperDayStemLabel = 1404;
inline constexpr int IdcFutureLegend = 1405;

extern const platform::DialogTemplate FutureTemplate;

}  // namespace kazane::resources
