// SPDX-License-Identifier: GPL-3.0-or-later
// The topic readings' template.
#include "resources/topic_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
namespace Style = platform::Style;

const ControlTemplate Controls[] = {
    // Enter does nothing: the default button's command is empty.
    {platform::IdOk, DefPushButton, {7, 125, 14, 14}, u"OK", Style::Hidden},
    {platform::IdCancel, PushButton, {100, 125, 40, 14}, u"戻　る"},
    {IdcTopicUpperTitle, Static, {7, 14, 133, 10}, u"スタティック", Style::EndEllipsis},
    {IdcTopicUpperFirstLabel, Static, {14, 32, 21, 8}, u"月柱右"},
    {IdcTopicUpperFirstLine, Static, {36, 30, 70, 12}, u"スタティック"},
    {IdcTopicUpperPage, Static, {108, 32, 21, 8}, u"P.999"},
    {IdcTopicUpperSecondLabel, Static, {14, 48, 21, 8}, u"月柱"},
    {IdcTopicUpperSecondLine, Static, {36, 46, 96, 12}, u"スタティック"},
    {IdcTopicLowerTitle, Static, {7, 70, 133, 10}, u"スタティック", Style::EndEllipsis},
    {IdcTopicLowerFirstLabel, Static, {14, 88, 21, 8}, u"月柱右"},
    {IdcTopicLowerFirstLine, Static, {36, 86, 70, 12}, u"スタティック"},
    {IdcTopicLowerPage, Static, {108, 88, 21, 8}, u"P.999"},
    {IdcTopicLowerSecondLabel, Static, {14, 104, 21, 8}, u"月柱"},
    {IdcTopicLowerSecondLine, Static, {36, 102, 96, 12}, u"スタティック"},
};

}  // namespace

// The template is 147 by 146 dialog units. Its ids 1093 to 1126 overlap the personality
// template's, so code that fills one can address the other by the same numbers.
const platform::DialogTemplate TopicTemplate = {134, u"Dialog", 147, 146, 110, u"游明朝", Controls};

}  // namespace kazane::resources
