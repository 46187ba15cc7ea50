// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a chart file's encoding from its bytes (UTF-8 with or without a byte order mark,
// UTF-16LE, or the ANSI code page, which is code page 932 here) and turning the whole file into
// UTF-16 text with CR LF line ends.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chartfile/cp932.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"

namespace kazane {
namespace {

constexpr std::size_t SampleSize = 1000;
// The ANSI file is read like fgets with a 1000-byte buffer: a line, or 999 bytes of one.
constexpr std::size_t AnsiPieceSize = 999;

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// A text-mode read delivers each CR LF as LF; a lone CR stays. Done in place: the text may be
// megabytes long.
template <typename Text>
void deliverCrLfAsLf(Text& text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) text[kept++] = text[i];
    text.resize(kept);
}

// The text as the reader keeps it: every LF written as CR LF.
std::u16string lfAsCrLf(std::u16string_view delivered) {
    std::u16string text;
    text.reserve(delivered.size() + delivered.size() / 16 + 2);
    for (const char16_t unit : delivered) {
        if (unit == u'\n') text += u'\r';
        text += unit;
    }
    return text;
}

std::u16string decodeUtf16Le(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // An odd last byte is half a unit: the read that would complete it fails, and the text ends.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

// The ANSI reading: CR LF delivered as LF, then pieces of a line or of 999 bytes, each converted
// in turn; the first piece that does not convert ends the text.
void decodeAnsi(std::string_view bytes, std::u16string& delivered) {
    std::string lfOnly(bytes);
    deliverCrLfAsLf(lfOnly);

    std::string pending;
    std::string_view rest = lfOnly;
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.substr(0, AnsiPieceSize).find('\n');
        const std::size_t length =
            lineEnd == std::string_view::npos ? std::min(rest.size(), AnsiPieceSize) : lineEnd + 1;
        if (!convertCp932(rest.substr(0, length), pending, delivered)) return;
        rest.remove_prefix(length);
    }
    // A lead byte left at the very end has no character to finish: it is dropped like a piece
    // that fails to convert.
}

}  // namespace

int CCsvFile::DetectTextEncoding(const unsigned char* b, std::size_t n) {
    if (n == 0) return NotText;
    bool asciiOnly = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (b[i] <= 0x03 || b[i] == 0x7F) return NotText;
        if (b[i] > 0x7F) asciiOnly = false;
    }
    if (asciiOnly) return AsciiOnly;

    // UTF-8: every run of bytes ≥ 80 must split into whole sequences. Three- and four-byte
    // sequences one after the other are what Japanese UTF-8 looks like and weigh most.
    long utf8Score = 0;
    bool utf8Valid = true;
    for (std::size_t i = 0; i < n && utf8Valid;) {
        if (b[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t previousLength = 0;
        while (i < n && b[i] >= 0x80) {
            std::size_t length = 0;
            if (b[i] >= 0xC2 && b[i] <= 0xDF)
                length = 2;
            else if (b[i] >= 0xE0 && b[i] <= 0xEF)
                length = 3;
            else if (b[i] >= 0xF0 && b[i] <= 0xF4)
                length = 4;
            for (std::size_t k = 1; k < length && utf8Valid; ++k)
                utf8Valid = i + k < n && b[i + k] >= 0x80 && b[i + k] <= 0xBF;
            if (length == 0 || !utf8Valid) {
                utf8Valid = false;
                break;
            }
            const bool afterLong = previousLength >= 3;
            utf8Score += length == 2 ? (afterLong ? 2 : 6) : length == 3 ? (afterLong ? 8 : 4) : (afterLong ? 12 : 6);
            previousLength = length;
            i += length;
        }
    }

    // Shift_JIS: half-width kana and double-byte characters; runs of the same kind weigh more.
    enum class Kind { None, HalfWidthKana, DoubleByte };
    long sjisScore = 0;
    bool sjisValid = true;
    std::size_t i = 0;
    while (i < n && b[i] < 0x80) ++i;
    for (Kind previous = Kind::None; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            previous = Kind::None;
            ++i;
        } else if (c >= 0xA1 && c <= 0xDF) {
            sjisScore += previous == Kind::HalfWidthKana ? 3 : 1;
            previous = Kind::HalfWidthKana;
            ++i;
        } else {
            if (i + 1 >= n || !isDoubleByteCode(c, b[i + 1])) {
                sjisValid = false;
                break;
            }
            sjisScore += previous == Kind::DoubleByte ? 4 : (c <= 0x98 ? 2 : 0);
            previous = Kind::DoubleByte;
            i += 2;
        }
    }

    if (utf8Valid && utf8Score > 0 && (!sjisValid || utf8Score >= sjisScore)) return Utf8Text;
    return sjisValid ? AnsiText : NotText;
}

int CCsvFile::ReadTextBytes(std::string_view bytes, std::u16string& text) {
    return decodeTextBytes(bytes.substr(0, ReadLimit), 2 * MaxLineLength, text);
}

namespace {

enum class Encoding { Utf8, Utf16Le, Ansi };

// The encoding of a sample of the file's start; nothing when it is no text.
std::optional<Encoding> encodingOfSample(std::string_view sample) {
    if (startsWith(sample, "\xEF\xBB\xBF")) return Encoding::Utf8;
    if (startsWith(sample, "\xFF\xFE") || sample.find('\0') != std::string_view::npos) return Encoding::Utf16Le;
    std::size_t n = sample.size();
    // A full sample ends at a line end when there is one in its second half, so that its last
    // character is whole.
    if (n == SampleSize) {
        for (std::size_t i = SampleSize - 1; i >= SampleSize / 2; --i) {
            if (sample[i] == '\r' || sample[i] == '\n') {
                n = i + 1;
                break;
            }
        }
    }
    switch (CCsvFile::DetectTextEncoding(reinterpret_cast<const unsigned char*>(sample.data()), n)) {
        case CCsvFile::AsciiOnly:
        case CCsvFile::Utf8Text: return Encoding::Utf8;
        case CCsvFile::AnsiText: return Encoding::Ansi;
        default: return std::nullopt;
    }
}

// The encoding a reading takes the bytes in, from their first SampleSize bytes; nothing when they
// are no text.
std::optional<Encoding> detectEncoding(std::string_view bytes) { return encodingOfSample(bytes.substr(0, SampleSize)); }

// Calls `take(line)` for each line of `text`, its end left off: CR LF, LF and a lone CR each end
// one. A last line without an end is a line too.
template <typename Text, typename Take>
void eachLine(const Text& text, Take&& take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        take(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(text.substr(start));
}

}  // namespace

namespace {

// The bytes a chart file's text never holds, which make its reading take it for no text: NUL, the
// controls 01-03 and DEL.
bool strayControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x03 || byte == 0x7F;
}

bool holdsStrayControl(std::string_view bytes) { return std::any_of(bytes.begin(), bytes.end(), strayControl); }

// True when the sample reads as UTF-16LE without its byte order mark: a chart line is mostly
// digits and commas, so at least a quarter of its units are ASCII, each a byte and a NUL. A NUL
// or two among UTF-8 or Shift_JIS text, or a run of zero bytes, makes few such units.
bool looksUtf16Le(std::string_view sample) {
    std::size_t ascii = 0;
    for (std::size_t i = 0; i + 1 < sample.size(); i += 2) {
        const auto low = static_cast<unsigned char>(sample[i]);
        if (sample[i + 1] == '\0' && low >= 0x09 && low <= 0x7E) ++ascii;
    }
    return ascii > 0 && ascii * 4 >= sample.size() / 2;
}

// The sample an import tells the encoding from. A stray control byte in one of the first lines
// would make the whole file UTF-16LE (a NUL) or no text (the others), as the window reads it;
// an import tells the encoding from the sample's other lines instead, so that the byte spoils
// its own line only, as long as those lines are at least as many as the spoiled ones. Only whole
// lines count when the sample is cut in the middle of one.
std::string importSample(std::string_view bytes) {
    const std::string_view sample = bytes.substr(0, SampleSize);
    if (startsWith(sample, "\xEF\xBB\xBF") || startsWith(sample, "\xFF\xFE") || !holdsStrayControl(sample) ||
        looksUtf16Le(sample))
        return std::string(sample);
    std::string_view whole = sample;
    if (sample.size() < bytes.size()) {
        const std::size_t lastEnd = sample.find_last_of("\r\n");
        if (lastEnd != std::string_view::npos) whole = sample.substr(0, lastEnd + 1);
    }
    std::string clean;
    std::size_t cleanLines = 0, spoiledLines = 0;
    eachLine(whole, [&](std::string_view line) {
        if (holdsStrayControl(line)) {
            ++spoiledLines;
        } else if (!line.empty()) {
            ++cleanLines;
            clean.append(line).append("\n");
        }
    });
    return cleanLines > 0 && cleanLines >= spoiledLines ? clean : std::string(sample);
}

// The lines of `bytes` in one encoding. In UTF-8 and Shift_JIS a line with a stray control byte
// is as undecodable as one with a byte that is no code.
void decodeLines(std::string_view bytes, Encoding encoding, std::vector<CCsvFile::DecodedLine>& lines) {
    lines.clear();
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    switch (encoding) {
        case Encoding::Utf8:
            if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
            eachLine(bytes, [&lines](std::string_view line) {
                CCsvFile::DecodedLine decoded;
                decoded.text = decodeUtf8(line, decoded.undecodable);
                decoded.undecodable = decoded.undecodable || holdsStrayControl(line);
                if (decoded.undecodable) decoded.text.clear();
                lines.push_back(std::move(decoded));
            });
            return;
        case Encoding::Utf16Le: {
            if (startsWith(bytes, "\xFF\xFE")) bytes.remove_prefix(2);
            const std::u16string text = decodeUtf16Le(bytes);
            // A stray control unit spoils its line here too, so that no person takes one into the
            // book that its own export could not bring back.
            eachLine(std::u16string_view(text), [&lines](std::u16string_view line) {
                const bool stray =
                    std::any_of(line.begin(), line.end(), [](char16_t unit) { return unit <= 0x03 || unit == 0x7F; });
                lines.push_back({stray ? std::u16string() : std::u16string(line), stray});
            });
            return;
        }
        case Encoding::Ansi: {
            eachLine(bytes, [&](std::string_view line) {
                CCsvFile::DecodedLine decoded;
                std::string pending;
                // A byte that is no code, or a lead byte without its trail byte, spoils the line.
                decoded.undecodable =
                    !convertCp932(line, pending, decoded.text) || !pending.empty() || holdsStrayControl(line);
                if (decoded.undecodable) decoded.text.clear();
                lines.push_back(std::move(decoded));
            });
            return;
        }
    }
}

std::size_t undecodableCount(const std::vector<CCsvFile::DecodedLine>& lines) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const CCsvFile::DecodedLine& line) { return line.undecodable; }));
}

}  // namespace

bool CCsvFile::ReadAllLines(std::string_view bytes, std::vector<DecodedLine>& lines) {
    const std::string sample = importSample(bytes);
    if (const std::optional<Encoding> encoding = encodingOfSample(sample)) {
        decodeLines(bytes, *encoding, lines);
        return true;
    }
    // A stray byte among the first lines spoils the sample for both encodings. Text without
    // control bytes is then read in the one that leaves fewer lines unread, so that the stray
    // byte still spoils only its own line.
    if (holdsStrayControl(sample) || sample.empty()) return false;
    std::vector<DecodedLine> ansi;
    decodeLines(bytes, Encoding::Ansi, ansi);
    decodeLines(bytes, Encoding::Utf8, lines);
    if (undecodableCount(ansi) < undecodableCount(lines)) lines = std::move(ansi);
    return true;
}

int CCsvFile::decodeTextBytes(std::string_view bytes, std::size_t maxUnits, std::u16string& text) {
    const std::optional<Encoding> encoding = detectEncoding(bytes);
    if (!encoding) return 0;
    std::u16string delivered;
    switch (*encoding) {
        case Encoding::Utf8:
            if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
            delivered = decodeUtf8(bytes);
            deliverCrLfAsLf(delivered);
            break;
        case Encoding::Utf16Le:
            if (startsWith(bytes, "\xFF\xFE")) bytes.remove_prefix(2);
            delivered = decodeUtf16Le(bytes);
            deliverCrLfAsLf(delivered);
            break;
        case Encoding::Ansi: decodeAnsi(bytes, delivered); break;
    }
    // What a reading can take (two lines of the longest for a chart); the rest would only take memory.
    if (delivered.size() > maxUnits) delivered.resize(maxUnits);
    text = lfAsCrLf(delivered);
    return 1;
}

}  // namespace kazane
