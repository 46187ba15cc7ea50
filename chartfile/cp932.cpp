// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932 through the generated tables.
#include "chartfile/cp932.h"

#include <algorithm>

#include "chartfile/cp932_table.h"

namespace kazane {
namespace {

// What the code page's conversion gives for a double-byte code that has no character: 中黒 (・).
constexpr char16_t MissingCharacter = 0x30FB;

}  // namespace

// Converts between code page 932 bytes and UTF-16 through generated tables: cp932DoubleByte
// indexes the dense double-byte table, cp932Code binary-searches the character-ordered encoding
// list, and convertCp932 decodes a byte stream piece by piece, carrying a cut lead byte from one
// call to the next in `pending`.
char16_t cp932DoubleByte(unsigned char lead, unsigned char trail) {
    if (!isCp932LeadByte(lead) || trail < cp932::FirstTrail || trail > cp932::LastTrail) return 0;
    // The 31 lead bytes 81-9F take rows 0-30 and E0-FC rows 31-59; lead E0 gives 0xE0 - 0xE0 + 31
    // = 31, so the table holds 60 rows of TrailCount entries.
    const std::size_t leadIndex = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
    return cp932::DoubleBytes[leadIndex * cp932::TrailCount + (trail - static_cast<unsigned>(cp932::FirstTrail))];
}

int cp932Code(char16_t character) {
    if (character < 0x80) return character;
    const cp932::Encoding* end = cp932::Encodings + cp932::EncodingCount;
    // lower_bound relies on Encodings being ordered by character; a hit whose character differs
    // means the code page has no code for it.
    const cp932::Encoding* found =
        std::lower_bound(cp932::Encodings, end, character,
                         [](const cp932::Encoding& entry, char16_t wanted) { return entry.character < wanted; });
    return found != end && found->character == character ? found->code : -1;
}

bool convertCp932(std::string_view piece, std::string& pending, std::u16string& text) {
    // Joining `pending` to `piece` lets a lead byte kept by the previous call pair with this
    // piece's first byte.
    const std::string input = pending + std::string(piece);
    pending.clear();
    // `kept` marks where this call's output starts, so a failure removes only what this call
    // appended.
    const std::size_t kept = text.size();
    for (std::size_t i = 0; i < input.size();) {
        const auto byte = static_cast<unsigned char>(input[i]);
        if (!isCp932LeadByte(byte)) {
            const int character = cp932SingleByte(byte);
            if (character < 0) {
                text.resize(kept);
                return false;
            }
            text += static_cast<char16_t>(character);
            ++i;
            continue;
        }
        // A lead byte as the final byte is held over rather than rejected: input ending in 82
        // leaves "\x82" in `pending`.
        if (i + 1 == input.size()) {
            pending.assign(1, input[i]);
            break;
        }
        const auto trail = static_cast<unsigned char>(input[i + 1]);
        if (const char16_t character = cp932DoubleByte(byte, trail)) {
            text += character;
        } else if (isDoubleByteCode(byte, trail)) {
            text += MissingCharacter;
        } else {
            text.resize(kept);
            return false;
        }
        i += 2;
    }
    return true;
}

}  // namespace kazane
