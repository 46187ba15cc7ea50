// SPDX-License-Identifier: GPL-3.0-or-later
// cp932gen: writes chartfile/cp932_table.cpp, the tables of code page 932 both ways, from the C
// library's own conversion (glibc's "CP932"). The single bytes follow a rule that chartfile/cp932.h
// states in code: the generator checks the library against it and writes nothing when the two
// differ.
//   cp932gen OUTPUT.cpp
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int FirstTrail = 0x40;
constexpr int LastTrail = 0xFC;

bool isLead(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

class Conversion {
public:
    Conversion(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Conversion() {
        if (valid()) iconv_close(cd_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The bytes `in` convert to, or the error number when they do not convert whole.
    std::pair<std::string, int> operator()(std::string in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(16, '\0');
        char* inPointer = in.data();
        char* outPointer = out.data();
        std::size_t inLeft = in.size(), outLeft = out.size();
        const int error =
            iconv(cd_, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ? errno : 0;
        out.resize(out.size() - outLeft);
        return {out, error};
    }

private:
    iconv_t cd_;
};

// The one UTF-16 unit of a decoding, or nothing.
std::optional<unsigned> oneUnit(const std::string& utf16le) {
    if (utf16le.size() != 2) return std::nullopt;
    return static_cast<unsigned>(static_cast<unsigned char>(utf16le[0]) |
                                 (static_cast<unsigned char>(utf16le[1]) << 8));
}

std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

int fail(const std::string& why) {
    std::cerr << "cp932gen: " << why << "\n";
    return 1;
}

// The single bytes as chartfile/cp932.h has them: 00-7F themselves, A1-DF the half-width
// katakana U+FF61-FF9F, the lead bytes wanting a second byte, 80, A0 and FD-FF no code.
bool singleBytesAsStated(Conversion& decode) {
    for (int byte = 0; byte < 0x100; ++byte) {
        const auto [out, error] = decode(std::string(1, static_cast<char>(byte)));
        const std::optional<unsigned> unit = oneUnit(out);
        bool stated = false;
        if (byte < 0x80)
            stated = error == 0 && unit == static_cast<unsigned>(byte);
        else if (byte >= 0xA1 && byte <= 0xDF)
            stated = error == 0 && unit == 0xFF61u + static_cast<unsigned>(byte - 0xA1);
        else if (isLead(byte))
            stated = error == EINVAL;
        else
            stated = error == EILSEQ;
        if (!stated) {
            fail("the byte " + hex4(static_cast<unsigned>(byte)) + " is not as chartfile/cp932.h states");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cp932gen OUTPUT.cpp\n";
        return 2;
    }
    Conversion decode("UTF-16LE", "CP932");
    Conversion encode("CP932", "UTF-16LE");
    if (!decode.valid() || !encode.valid()) return fail("the C library has no conversion of CP932");
    if (!singleBytesAsStated(decode)) return 1;

    // Every lead byte with every trail byte: a character, or no code at all (the lead byte is
    // refused, never the trail alone).
    std::vector<unsigned> doubleBytes;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(lead)) continue;
        for (int trail = 0; trail < 0x100; ++trail) {
            const auto [out, error] = decode(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            const std::optional<unsigned> unit = oneUnit(out);
            const bool inRange = trail >= FirstTrail && trail <= LastTrail;
            if (error == 0 && (!unit || *unit == 0 || (*unit >= 0xD800 && *unit < 0xE000) || !inRange))
                return fail("the code " + hex4(static_cast<unsigned>(lead << 8 | trail)) + " is not one BMP character");
            if (error != 0 && error != EILSEQ)
                return fail("the code " + hex4(static_cast<unsigned>(lead << 8 | trail)) + " is cut short");
            if (inRange) doubleBytes.push_back(error == 0 ? *unit : 0);
        }
    }

    // Every character of the BMP but ASCII (itself) that the code page has, by the code the
    // library chooses for it: one byte or two.
    std::vector<std::pair<unsigned, unsigned>> codes;
    for (unsigned character = 0; character < 0x10000; ++character) {
        if (character >= 0xD800 && character < 0xE000) continue;
        const auto [out, error] =
            encode(std::string{static_cast<char>(character & 0xFF), static_cast<char>(character >> 8)});
        if (error != 0) continue;
        if (out.empty() || out.size() > 2) return fail("the character " + hex4(character) + " has no one code");
        const unsigned code =
            out.size() == 1
                ? static_cast<unsigned char>(out[0])
                : static_cast<unsigned>(static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]));
        if (character < 0x80) {
            if (code != character) return fail("the ASCII character " + hex4(character) + " is not itself");
            continue;
        }
        codes.emplace_back(character, code);
    }

    std::ostringstream text;
    text << "// Generated by tools/cp932gen from the C library's conversion of code page 932: do not edit.\n"
            "// The characters of the double-byte codes, lead byte by lead byte (81-9F, E0-FC) and trail\n"
            "// byte by trail byte (40-FC), 0 for a code without one; and the code of every character\n"
            "// beyond ASCII that the code page has, in the order of the characters.\n"
            "#include \"chartfile/cp932_table.h\"\n"
            "\n"
            "namespace kazane::cp932 {\n"
            "\n"
            "// clang-format off\n"
            "const std::array<char16_t, DoubleByteCount> DoubleBytes = {\n";
    const int trails = LastTrail - FirstTrail + 1;
    for (std::size_t i = 0; i < doubleBytes.size(); ++i) {
        const int trail = FirstTrail + static_cast<int>(i % static_cast<std::size_t>(trails));
        if (trail % 16 == 0 || trail == FirstTrail) {
            const int leadIndex = static_cast<int>(i / static_cast<std::size_t>(trails));
            const int lead = leadIndex < 31 ? 0x81 + leadIndex : 0xE0 + leadIndex - 31;
            char label[16];
            std::snprintf(label, sizeof label, "    /* %02X%02X */", lead, trail);
            text << label;
        }
        text << ' ' << hex4(doubleBytes[i]) << ',';
        if (trail % 16 == 15 || trail == LastTrail) text << '\n';
    }
    text << "};\n\nconst Encoding Encodings[] = {\n";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i % 8 == 0) text << "   ";
        text << " {" << hex4(codes[i].first) << ", " << hex4(codes[i].second) << "},";
        if (i % 8 == 7 || i + 1 == codes.size()) text << '\n';
    }
    text << "};\n// clang-format on\n\nconst std::size_t EncodingCount = std::size(Encodings);\n\n}  // namespace "
            "kazane::cp932\n";

    if (doubleBytes.size() != 60u * static_cast<unsigned>(trails)) return fail("not 60 lead bytes");
    std::ofstream out(argv[1], std::ios::binary);
    out << text.str();
    out.close();
    return out ? 0 : 1;
}
