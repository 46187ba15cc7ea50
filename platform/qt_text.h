// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 text of the Qt-free code as a QString, without a copy into a std::u16string first.
#pragma once

#include <string_view>

#include <QString>

namespace kazane::platform {

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kazane::platform
