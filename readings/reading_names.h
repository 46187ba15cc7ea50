// SPDX-License-Identifier: GPL-3.0-or-later
// How a reading names a person: the name as typed, or the row's own name when it is empty.
#pragma once

#include <string>

#include "engine/notation.h"
#include "engine/records.h"

namespace kazane {

inline constexpr int UpperRow = 0;
inline constexpr int LowerRow = 1;

// "上段" or "下段" for an empty name.
inline std::u16string displayName(const ChartRows& rows, int row) {
    const std::u16string& name = rows.inputs[static_cast<std::size_t>(row)].name;
    if (!name.empty()) return name;
    return row == UpperRow ? u"上段" : u"下段";
}

// Which row a person is in, with the name: "上段　山田 花子", or 上段 alone.
inline std::u16string rowTitle(const ChartRows& rows, int row) {
    const std::u16string& name = rows.inputs[static_cast<std::size_t>(row)].name;
    const std::u16string position = row == UpperRow ? u"上段" : u"下段";
    return name.empty() ? position : position + u"　" + name;
}

// "P.%d"
inline std::u16string pageText(int page) { return u"P." + decimalText(page); }

}  // namespace kazane
