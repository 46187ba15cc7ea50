// SPDX-License-Identifier: GPL-3.0-or-later
// Small text pieces the reading builders share (with decimalText of the engine): a ten-god star as
// the personality and love readings name it ("A星" by default, "食神" in classical notation).
#pragma once

#include <string>
#include <string_view>

#include "engine/notation.h"

namespace kazane {

// 通変星 with its "星" in the default notation; the classical names stand alone.
inline std::u16string starWord(TenGod god, bool classical) {
    std::u16string text(godText(god, classical));
    if (!classical) text += u"星";
    return text;
}

// The dash of every pair and type text: space, U+2015, space.
inline constexpr std::u16string_view PairDash = u" \u2015 ";

}  // namespace kazane
