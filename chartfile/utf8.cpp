// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 to UTF-8 and back.
#include "chartfile/utf8.h"

namespace kazane {
namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;

void appendCodePoint(std::u16string& text, char32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        text += static_cast<char16_t>(0xD800 + (code >> 10));
        text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

}  // namespace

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

// UTF-8 to UTF-16. A malformed sequence becomes one U+FFFD per maximal ill-formed part, and the
// reading goes on. The three-byte form of a surrogate (ED A0..BF xx) is taken as that unit: it is
// how the writer stores a lone low surrogate of a name, which must read back as it was saved.
std::u16string decodeUtf8(std::string_view bytes) {
    bool malformed = false;
    return decodeUtf8(bytes, malformed);
}

std::u16string decodeUtf8(std::string_view bytes, bool& malformed) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, low = lead == 0xE0 ? 0xA0 : 0x80;
        else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        std::size_t taken = 1;
        for (; length != 0 && taken < length && i + taken < bytes.size(); ++taken) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + taken]);
            const bool fits = taken == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            if (!fits) break;
            code = (code << 6) | (next & 0x3F);
        }
        if (length != 0 && taken == length) {
            appendCodePoint(text, code);
        } else {
            text += ReplacementCharacter;
            malformed = true;
        }
        i += taken;
    }
    return text;
}

}  // namespace kazane
