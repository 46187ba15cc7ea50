// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 134, the topic readings (結婚, SEX, 適業, 財運, 健康, 人間関係): per person a
// title, two labelled lines and a page. Its caption is replaced by the topic's title.
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcTopicUpperTitle = 1093;
inline constexpr int IdcTopicLowerTitle = 1094;
inline constexpr int IdcTopicUpperPage = 1098;
inline constexpr int IdcTopicLowerPage = 1099;
inline constexpr int IdcTopicUpperFirstLine = 1119;
inline constexpr int IdcTopicLowerFirstLine = 1120;
inline constexpr int IdcTopicUpperSecondLine = 1121;
inline constexpr int IdcTopicLowerSecondLine = 1122;
inline constexpr int IdcTopicUpperFirstLabel = 1125;   // "月柱右" until a topic renames it
inline constexpr int IdcTopicUpperSecondLabel = 1126;  // "月柱"
inline constexpr int IdcTopicLowerFirstLabel = 1127;
inline constexpr int IdcTopicLowerSecondLabel = 1128;

extern const platform::DialogTemplate TopicTemplate;

}  // namespace kazane::resources
