// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: names of stems and branches as the Japanese the cases are written in.
#pragma once

#include <string>
#include <string_view>

#include "engine/vocabulary.h"

namespace kazane::test {

// Encodes UTF-16 into a UTF-8 byte string so names written in Japanese can be compared with
// std::string expectations and printed in failure messages. For example, 甲 is 0x7532, below
// 0x10000, so it becomes the three bytes E7 94 B2.
inline std::string utf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = text[i];
        // A high surrogate joins the next unit into one code point, e.g. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A high surrogate at the very end is encoded on its own
        // as three bytes.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

// "甲" → 0 … "癸" → 9; −1 for anything else.
inline int stem(std::u16string_view name) {
    // The name must equal a whole entry, which is why callers pass a one-character substr of a
    // pillar such as "甲子".
    for (int i = 0; i < StemCount; ++i)
        if (StemNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// Returns −1 for an unknown name. Callers that index tables with the result guard it first, as
// vocabulary_test.cpp does with ASSERT_GE.
inline int branch(std::u16string_view name) {
    for (int i = 0; i < BranchCount; ++i)
        if (BranchNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// "比肩" → 0 … "印綬" → 9; −1 for anything else.
inline int god(std::u16string_view name) {
    for (int i = 0; i < TenGodCount; ++i)
        if (TenGodNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace kazane::test
