// SPDX-License-Identifier: GPL-3.0-or-later
// The string table: texts the program loads by number rather than from a template.
#pragma once

#include <string_view>

namespace kazane::resources {

// String 101: the about item of the window menu.
inline constexpr std::u16string_view AboutItemText = u"カザネのバージョン情報(&V)...";

}  // namespace kazane::resources
