// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart reading's template.
#include "resources/detail_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;

const platform::ControlTemplate Controls[] = {
    {IdcDetailContent, Frame, {7, 7, 466, 372}},
    {platform::IdOk, DefPushButton, {7, 384, 14, 14}, u"OK", platform::Style::Hidden},
    {platform::IdCancel, PushButton, {433, 384, 40, 14}, u"戻　る"},
};

}  // namespace

// Id 141. The frame's right edge of 473 and the buttons' bottom of 398 fall inside 480 by 405.
const platform::DialogTemplate DetailTemplate = {141,     u"命式詳細…蔵干・納音・合冲・五行", 480, 405, 110, u"游明朝",
                                                 Controls};

}  // namespace kazane::resources
