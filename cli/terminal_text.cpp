// SPDX-License-Identifier: GPL-3.0-or-later
// Control characters as visible escapes, and inputs cut short for messages.
#include "cli/terminal_text.h"

#include <cstdio>

namespace kazane::cli {
namespace {

// The length of the UTF-8 character at the start of `bytes`, or 0 when it is none.
std::size_t characterLength(std::string_view bytes, char32_t& code) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i == 1 ? byte(i) >= low && byte(i) <= high : byte(i) >= 0x80 && byte(i) <= 0xBF;
        if (!fits) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// The bidirectional controls: embeddings and overrides (U+202A-202E), isolates (U+2066-2069)
// and the marks (U+061C, U+200E, U+200F). Printed raw, they reorder the rest of the line.
bool bidiControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C ||
           code == 0x200E || code == 0x200F;
}

}  // namespace

std::string terminalText(std::string_view bytes, std::size_t maxCharacters) {
    std::string shown;
    char escape[8];
    for (std::size_t characters = 0; !bytes.empty(); ++characters) {
        if (characters == maxCharacters) {
            shown += "…";
            break;
        }
        char32_t code = 0;
        const std::size_t length = characterLength(bytes, code);
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x",
                          static_cast<unsigned>(static_cast<unsigned char>(bytes[0])));
            shown += escape;
        } else if (code < 0x20 || code == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(code));
            shown += escape;
        } else if ((code >= 0x80 && code <= 0x9F) || bidiControl(code)) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
            shown += escape;
        } else {
            shown += bytes.substr(0, length);
        }
        bytes.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

std::string echoed(std::string_view input) { return "'" + terminalText(input, EchoedCharacters) + "'"; }

}  // namespace kazane::cli
