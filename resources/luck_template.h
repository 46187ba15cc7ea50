// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading (大運): a frame that the dialog fills with its own layout (the choices, a page
// per person with the timeline and the tables), and the hidden default button and "戻　る".
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcLuckContent = 1701;  // the frame the dialog lays its widgets into

extern const platform::DialogTemplate LuckTemplate;

}  // namespace kazane::resources
