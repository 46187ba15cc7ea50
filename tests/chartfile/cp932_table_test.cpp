// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932 by the program's own tables against the C library's conversion: every single
// byte, every double-byte code and every character of the BMP, both ways; and the reader's
// conversion of byte strings against the same library driven as the reader once drove it.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "chartfile/cp932.h"

namespace kazane {
namespace {

class Conversion {
public:
    Conversion(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Conversion() {
        if (valid()) iconv_close(cd_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

    // What `in` converts to, and the error number when it does not convert whole (0 when it does).
    std::pair<std::string, int> operator()(std::string in) const {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(16, '\0');
        char* inPointer = in.data();
        char* outPointer = out.data();
        std::size_t inLeft = in.size(), outLeft = out.size();
        const bool failed = iconv(cd_, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1);
        const int error = failed ? errno : 0;
        out.resize(out.size() - outLeft);
        return {out, error};
    }

private:
    iconv_t cd_;
};

// The one UTF-16LE unit of `bytes`, or −1 when they are not one.
int oneUnit(const std::string& bytes) {
    if (bytes.size() != 2) return -1;
    return static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
}

std::string hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// Collects the disagreements, so that a broken table fails with a few examples, not thousands.
struct Disagreements {
    int count = 0;
    std::string first;
    void add(const std::string& what) {
        if (count++ < 8) first += what + "\n";
    }
};

TEST(Cp932Table, EverySingleByteAsTheLibraryDecodesIt) {
    const Conversion decode("UTF-16LE", "CP932");
    ASSERT_TRUE(decode.valid()) << "the C library has no CP932";
    Disagreements wrong;
    int leads = 0;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const auto [out, error] = decode(std::string(1, static_cast<char>(byte)));
        const auto b = static_cast<unsigned char>(byte);
        const bool lead = error == EINVAL;
        leads += lead;
        const int expected = error == 0 ? oneUnit(out) : -1;
        if (isCp932LeadByte(b) != lead || (!lead && cp932SingleByte(b) != expected))
            wrong.add(hex(byte) + ": the library gives " +
                      (lead ? "a lead byte" : hex(static_cast<unsigned>(expected))));
    }
    EXPECT_EQ(wrong.count, 0) << wrong.first;
    EXPECT_EQ(leads, 60);
}

TEST(Cp932Table, EveryDoubleByteCodeAsTheLibraryDecodesIt) {
    const Conversion decode("UTF-16LE", "CP932");
    ASSERT_TRUE(decode.valid()) << "the C library has no CP932";
    Disagreements wrong;
    int characters = 0;
    for (unsigned lead = 0x80; lead < 0x100; ++lead) {
        if (!isCp932LeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0; trail < 0x100; ++trail) {
            const auto [out, error] = decode(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            // No character: the library refuses the code as a whole.
            const int expected = error == 0 ? oneUnit(out) : 0;
            ASSERT_TRUE(error == 0 || error == EILSEQ) << hex(lead << 8 | trail);
            characters += expected != 0;
            const char16_t table = cp932DoubleByte(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            if (table != expected)
                wrong.add(hex(lead << 8 | trail) + ": table " + hex(table) + ", library " +
                          hex(static_cast<unsigned>(expected)));
        }
    }
    EXPECT_EQ(wrong.count, 0) << wrong.first;
    // JIS X 0208, the NEC and IBM extensions and the user-defined area.
    EXPECT_GT(characters, 9000);
}

TEST(Cp932Table, EveryCharacterOfTheBmpAsTheLibraryEncodesIt) {
    const Conversion encode("CP932", "UTF-16LE");
    ASSERT_TRUE(encode.valid()) << "the C library has no CP932";
    Disagreements wrong;
    int encoded = 0;
    for (unsigned character = 0; character < 0x10000; ++character) {
        if (character >= 0xD800 && character < 0xE000) continue;
        const auto [out, error] =
            encode(std::string{static_cast<char>(character & 0xFF), static_cast<char>(character >> 8)});
        int expected = -1;
        if (error == 0 && out.size() == 1) expected = static_cast<unsigned char>(out[0]);
        if (error == 0 && out.size() == 2)
            expected = static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]);
        ASSERT_TRUE(error == 0 ? out.size() == 1 || out.size() == 2 : error == EILSEQ) << hex(character);
        encoded += expected >= 0;
        const int table = cp932Code(static_cast<char16_t>(character));
        if (table != expected)
            wrong.add("U+" + hex(character) + ": table " + std::to_string(table) + ", library " +
                      std::to_string(expected));
    }
    EXPECT_EQ(wrong.count, 0) << wrong.first;
    EXPECT_GT(encoded, 9000);
}

// The conversion a reading made before the tables: the library's, with a code that has no
// character turned into ・ and a lead byte at the end kept for the next piece.
bool libraryConvert(const Conversion& decode, std::string_view piece, std::string& pending, std::u16string& text) {
    std::string input = pending + std::string(piece);
    pending.clear();
    std::string output(input.size() * 2 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    iconv(decode.get(), nullptr, nullptr, nullptr, nullptr);
    while (iconv(decode.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno == EILSEQ && inLeft >= 2 &&
            isDoubleByteCode(static_cast<unsigned char>(in[0]), static_cast<unsigned char>(in[1]))) {
            *out++ = '\xFB';
            *out++ = '\x30';
            outLeft -= 2;
            in += 2;
            inLeft -= 2;
            continue;
        }
        if (errno != EINVAL) return false;
        pending.assign(in, inLeft);
        break;
    }
    for (const char* unit = output.data(); unit < out; unit += 2) text += static_cast<char16_t>(oneUnit({unit, 2}));
    return true;
}

TEST(Cp932Table, PiecesConvertAsTheLibraryConvertsThem) {
    const Conversion decode("UTF-16LE", "CP932");
    ASSERT_TRUE(decode.valid()) << "the C library has no CP932";
    // Text of every kind, the commoner the likelier: ASCII and LF, half-width kana, a lead byte
    // and a trail byte (a code with a character or without), and now and then what is no code:
    // a lead byte that starts none, a trail byte out of range, a lone lead byte, a byte that is
    // none; cut into pieces anywhere, a double-byte character too.
    const std::string_view ascii = "a,5\n", kana = "\xB1\xDF\xA1", leads = "\x81\x88\x9F\xE0\xEA\xF0\xFC",
                           unusedLeads = "\x85\x86\xEB\xEC\xEF", trails = "\x40\x7E\x7F\x80\x9F\xA0\xAD\xFC",
                           badTrails = "\xFD\x0A\x3F", bad = "\x80\xA0\xFD\xFE\xFF";
    std::mt19937 random(932);
    const auto pick = [&random](std::string_view from) { return from[random() % from.size()]; };
    Disagreements wrong;
    // What the pieces held, so that the comparison is known to have met every case.
    int converted = 0, refused = 0, cut = 0, missing = 0;
    for (int run = 0; run < 3000; ++run) {
        std::string stream;
        while (stream.size() < 40) {
            const auto draw = random() % 100;
            if (draw < 38) {
                stream += pick(ascii);
            } else if (draw < 48) {
                stream += pick(kana);
            } else if (draw < 95) {
                stream += pick(leads);
                stream += pick(trails);
            } else if (draw < 96) {
                stream += pick(unusedLeads);
                stream += pick(trails);
            } else if (draw < 97) {
                stream += pick(leads);
                stream += pick(badTrails);
            } else if (draw < 99) {
                stream += pick(leads);
            } else {
                stream += pick(bad);
            }
        }
        std::string pending, libraryPending;
        std::u16string text, libraryText;
        for (std::size_t at = 0; at < stream.size();) {
            const std::string_view piece = std::string_view(stream).substr(at, random() % 12);
            at += piece.size();
            const bool done = convertCp932(piece, pending, text);
            const bool libraryDone = libraryConvert(decode, piece, libraryPending, libraryText);
            if (done != libraryDone || pending != libraryPending || text != libraryText) {
                std::string shown;
                for (const char b : piece) shown += hex(static_cast<unsigned char>(b)).substr(2) + " ";
                wrong.add("run " + std::to_string(run) + " at " + std::to_string(at) + ": " + shown);
                break;
            }
            if (!done) {  // a reading ends at a piece that does not convert
                ++refused;
                break;
            }
            ++converted;
            cut += !pending.empty();
        }
        missing += static_cast<int>(std::count(text.begin(), text.end(), u'\u30FB'));
    }
    EXPECT_EQ(wrong.count, 0) << wrong.first;
    EXPECT_GT(converted, 5000);
    EXPECT_GT(refused, 500);
    EXPECT_GT(cut, 1000);
    EXPECT_GT(missing, 1000);
}

}  // namespace
}  // namespace kazane
