// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 to UTF-8.
#include "chartfile/utf8.h"

namespace kazane {

std::string encodeUtf8(std::u16string_view text) {
    std::string bytes;
    appendUtf8(bytes, text);
    return bytes;
}

void appendUtf8(std::string& bytes, std::u16string_view text) {
    // Room for the longest result first, three bytes a unit (a pair takes four for two units),
    // then bytes written in place and the string cut to what was written.
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size() * 3);
    char* out = bytes.data() + start;
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* next = text.data(); next != end;) {
        const unsigned unit = *next++;
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xC0 | (unit >> 6));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0xD800 || unit > 0xDBFF) {  // a low surrogate alone is written as it is
            *out++ = static_cast<char>(0xE0 | (unit >> 12));
            *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (next != end && *next >= 0xDC00 && *next <= 0xDFFF) {
            const unsigned code = 0x10000 + ((unit - 0xD800) << 10) + (*next++ - 0xDC00u);
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = '\xEF', *out++ = '\xBF', *out++ = '\xBD';  // U+FFFD
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
}

std::u16string wellFormed(std::u16string_view text, bool& replaced) {
    std::u16string units(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0xD800 || unit > 0xDFFF) continue;
        if (unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            ++i;  // a pair
            continue;
        }
        units[i] = 0xFFFD;
        replaced = true;
    }
    return units;
}

}  // namespace kazane
