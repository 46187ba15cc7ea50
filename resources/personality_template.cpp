// SPDX-License-Identifier: GPL-3.0-or-later
// The personality reading's template.
#include "resources/personality_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
namespace Style = platform::Style;

const ControlTemplate Controls[] = {
    {platform::IdOk, DefPushButton, {7, 131, 14, 14}, u"OK", Style::Hidden},
    {platform::IdCancel, PushButton, {170, 131, 40, 14}, u"戻　る"},
    {IdcPersonalityUpperTitle, Static, {7, 14, 203, 10}, u"スタティック", Style::EndEllipsis},
    {IdcPersonalityUpperStarLabel, Static, {14, 32, 21, 8}, u"月柱右"},
    {IdcPersonalityUpperStar, Static, {36, 30, 70, 12}, u"スタティック"},
    {IdcPersonalityUpperPage, Static, {108, 32, 21, 8}, u"P.999"},
    {IdcPersonalityUpperType, Static, {14, 46, 196, 12}, u"スタティック"},
    {IdcPersonalityLowerTitle, Static, {7, 74, 203, 10}, u"スタティック", Style::EndEllipsis},
    {IdcPersonalityLowerStarLabel, Static, {14, 92, 21, 8}, u"月柱右"},
    {IdcPersonalityLowerStar, Static, {36, 90, 70, 12}, u"スタティック"},
    {IdcPersonalityLowerPage, Static, {108, 92, 21, 8}, u"P.999"},
    {IdcPersonalityLowerType, Static, {14, 106, 196, 12}, u"スタティック"},
};

}  // namespace

// Template 132 is 217 by 152 dialog units. Its control ids are the ones the topic template also
// uses, from 1093 to 1126.
const platform::DialogTemplate PersonalityTemplate = {
    132, u"性格…あなた自身を支配する本能", 217, 152, 110, u"游明朝", Controls};

}  // namespace kazane::resources
