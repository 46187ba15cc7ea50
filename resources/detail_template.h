// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart reading (命式詳細): a frame that the dialog fills with its own layout (a page per
// person, a page for the pair), and the hidden default button and "戻　る".
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcDetailContent = 1801;  // the frame the dialog lays its widgets into

extern const platform::DialogTemplate DetailTemplate;

}  // namespace kazane::resources
