// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932, Shift_JIS as Windows extends it: the ANSI code page a chart file may come in,
// converted by tables of this program's own, so that every build reads it alike (the web
// edition's C library has no such conversion). tools/cp932gen writes the tables from the C
// library's conversion, and a test holds them to it code by code.
#pragma once

#include <string>
#include <string_view>

namespace kazane {

// The first byte of a double-byte code: 81-9F and E0-FC.
constexpr bool isCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The character of a byte that is no lead byte: 00-7F are ASCII as they are, A1-DF the
// half-width katakana U+FF61-FF9F; −1 for 80, A0 and FD-FF, which are no code.
constexpr int cp932SingleByte(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xA1 && byte <= 0xDF) return 0xFF61 + (byte - 0xA1);
    return -1;
}

// The character of a double-byte code; 0 when the code has none.
char16_t cp932DoubleByte(unsigned char lead, unsigned char trail);

// The code of a character: one byte (below 100 hex) or lead × 100 hex + trail; −1 when the code
// page has none. Of the codes that give one character, the one the C library writes.
int cp932Code(char16_t character);

// A lead byte and its trail byte that the encoding check takes for one double-byte character,
// whether or not the code has a character: any lead byte but those no character starts (80, 85,
// 86, A0, EB, EC, EF, FD-FF), and a trail byte 40-FC.
constexpr bool isDoubleByteCode(unsigned char lead, unsigned char trail) {
    const bool badLead = lead == 0x80 || lead == 0x85 || lead == 0x86 || lead == 0xA0 || lead == 0xEB || lead == 0xEC ||
                         lead == 0xEF || lead >= 0xFD;
    return !badLead && trail >= 0x40 && trail <= 0xFC;
}

// Converts `pending` and then `piece`, appending the text to `text`. A double-byte character cut
// at the end is not an error: its lead byte is left in `pending` for the next piece; nor is a
// double-byte code without a character, which becomes ・ (U+30FB) as the code page's own
// conversion makes it. False, with `text` as it was, when the bytes hold a sequence that is no
// code of the code page.
bool convertCp932(std::string_view piece, std::string& pending, std::u16string& text);

}  // namespace kazane
