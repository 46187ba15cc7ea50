// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's template.
#include "resources/luck_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;

const platform::ControlTemplate Controls[] = {
    {IdcLuckContent, Frame, {7, 7, 426, 342}},
    {platform::IdOk, DefPushButton, {7, 354, 14, 14}, u"OK", platform::Style::Hidden},
    {platform::IdCancel, PushButton, {393, 354, 40, 14}, u"戻　る"},
};

}  // namespace

// Template 140 is 440 by 375 dialog units, with the same 110 and font as the other templates.
const platform::DialogTemplate LuckTemplate = {140, u"大運…人生の十年ごとの流れ", 440, 375, 110, u"游明朝", Controls};

}  // namespace kazane::resources
