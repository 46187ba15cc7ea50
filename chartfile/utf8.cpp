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
    auto put = [&out](unsigned value) { *out++ = static_cast<char>(value); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned unit = text[i];
        if (unit < 0x80) {
            put(unit);
        } else if (unit < 0x800) {
            put(0xC0 | (unit >> 6));
            put(0x80 | (unit & 0x3F));
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
            const unsigned next = i + 1 < text.size() ? text[i + 1] : 0;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                const unsigned code = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
                put(0xF0 | (code >> 18));
                put(0x80 | ((code >> 12) & 0x3F));
                put(0x80 | ((code >> 6) & 0x3F));
                put(0x80 | (code & 0x3F));
                ++i;
            } else {
                put(0xEF), put(0xBF), put(0xBD);  // U+FFFD
            }
        } else {
            put(0xE0 | (unit >> 12));
            put(0x80 | ((unit >> 6) & 0x3F));
            put(0x80 | (unit & 0x3F));
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
}

}  // namespace kazane
