// SPDX-License-Identifier: GPL-3.0-or-later
// What both chart-file fuzzers check: a condition that must hold, rows compared by their six
// inputs, and a name as it comes back from a saved file.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane::fuzz {

inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

inline bool sameInputs(const BirthInput& a, const BirthInput& b) {
    return a.name == b.name && a.birth.era == b.birth.era && a.birth.year == b.birth.year &&
           a.birth.month == b.birth.month && a.birth.day == b.birth.day && a.birth.hourIndex == b.birth.hourIndex;
}

// What a name becomes in UTF-8: a high surrogate without its low half is written as U+FFFD.
inline std::u16string savedName(std::u16string_view name) {
    std::u16string saved;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairs = high && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
        if (pairs) {
            saved += unit;
            saved += name[++i];
        } else {
            saved += high ? char16_t{0xFFFD} : unit;
        }
    }
    return saved;
}

}  // namespace kazane::fuzz
