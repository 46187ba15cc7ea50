// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 100, the about box: the icon, three lines of text and the OK button.
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

inline constexpr int IdcAboutVersion = 1501;    // "カザネ Version 1.2.0", the project's version
inline constexpr int IdcAboutCopyright = 1502;  // the second line
inline constexpr int IdcAboutLicence = 1503;    // the licence, GPL-3.0-or-later

extern const platform::DialogTemplate AboutTemplate;

}  // namespace kazane::resources
