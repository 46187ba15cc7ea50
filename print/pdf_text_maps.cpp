// SPDX-License-Identifier: GPL-3.0-or-later
// Objects are found through the cross-reference table and read as text up to their stream;
// an object runs from its offset to the next object's (or the table's). A changed object is
// written whole in its old place and every later offset moves with it.
#include "print/pdf_text_maps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QRegularExpression>

namespace kazane::print {
namespace {

// The characters PDF syntax counts as white space, NUL among them; every number and token read
// here may be separated by any of them.
bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

// A decimal number at `at` after white space; `at` moves past it.
std::optional<qint64> readNumber(const QByteArray& bytes, qsizetype& at) {
    while (at < bytes.size() && isSpace(bytes[at])) ++at;
    // Only unsigned digits follow; a sign or any other character ends the number where it stands.
    const qsizetype start = at;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') ++at;
    // With no digit the slice is empty, the conversion fails and nothing comes back, though `at`
    // has still moved past the white space.
    bool ok = false;
    const qint64 number = bytes.mid(start, at - start).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// One 20-byte line of the table. The generation stays as its five digit bytes so that the
// rewritten table copies it unchanged.
struct XrefEntry {
    qint64 offset = 0;
    QByteArray generation;
    char kind = 'f';  // n: in use, f: free
};

struct Xref {
    // The subsections are kept in their order so that the new table repeats them exactly.
    std::vector<std::pair<qint64, qint64>> sections;  // first object number, count
    std::map<qint64, XrefEntry> entries;
    // The offset of the "xref" keyword; it is also where the last object in use ends.
    qsizetype at = 0;    // where the table begins
    QByteArray trailer;  // from "trailer" up to "startxref"
};

// Takes the last "startxref", reads the table offset after it and requires "xref" there. Then it
// reads subsection headers (first number, count), each followed by count entries, until the word
// "trailer". Any malformed header or entry gives nothing, so the caller leaves the PDF alone.
std::optional<Xref> readXref(const QByteArray& pdf) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return std::nullopt;
    // Nine is the length of "startxref".
    qsizetype at = startxref + 9;
    const std::optional<qint64> tableAt = readNumber(pdf, at);
    // The table must lie after the file's start and before startxref, and must begin with "xref".
    if (!tableAt || *tableAt <= 0 || *tableAt >= startxref || pdf.mid(*tableAt, 4) != "xref") return std::nullopt;
    Xref xref;
    xref.at = *tableAt;
    at = xref.at + 4;
    for (;;) {
        while (at < startxref && isSpace(pdf[at])) ++at;
        // The loop ends only here; without a trailer, readNumber eventually fails on the bytes
        // left and nothing comes back.
        if (pdf.mid(at, 7) == "trailer") break;
        const std::optional<qint64> first = readNumber(pdf, at);
        const std::optional<qint64> count = readNumber(pdf, at);
        if (!first || !count || *count < 0) return std::nullopt;
        while (at < startxref && isSpace(pdf[at])) ++at;
        xref.sections.emplace_back(*first, *count);
        // Each entry is exactly 20 bytes: ten offset digits, a space, five generation digits, a
        // space, the kind at byte 17 and a two-byte line end. "0000000015 00000 n \n" gives offset
        // 15, generation "00000", kind n.
        for (qint64 i = 0; i < *count; ++i, at += 20) {
            const QByteArray entry = pdf.mid(at, 20);
            bool ok = false;
            const qint64 offset = entry.left(10).toLongLong(&ok);
            if (entry.size() != 20 || !ok || (entry[17] != 'n' && entry[17] != 'f')) return std::nullopt;
            // A number listed twice keeps its later entry.
            xref.entries[*first + i] = {offset, entry.mid(11, 5), entry[17]};
        }
    }
    // Everything from "trailer" up to startxref, written back byte for byte after the new table.
    xref.trailer = pdf.mid(at, startxref - at);
    // /Prev points to an earlier table from an appended update; such a file is refused as a whole.
    if (xref.trailer.contains("/Prev")) return std::nullopt;
    return xref;
}

// The objects in use, each its bytes in the file.
struct Objects {
    // Refers to the caller's bytes, which must outlive this struct.
    const QByteArray& pdf;
    // Half-open byte ranges, filled by withTextMaps from the sorted offsets.
    std::map<qint64, std::pair<qsizetype, qsizetype>> spans;  // number: start, end

    // The object's text up to its stream or its end, for reading its dictionary.
    QString dictionary(qint64 number) const {
        // An unknown number gives an empty dictionary, so every lookup on it finds nothing.
        const auto span = spans.find(number);
        if (span == spans.end()) return {};
        const QByteArray object = pdf.mid(span->second.first, span->second.second - span->second.first);
        qsizetype end = object.indexOf("stream");
        if (end < 0) end = object.size();
        // Latin-1 keeps one character per byte, so the dictionary's length is also its byte count;
        // stream() relies on that.
        return QString::fromLatin1(object.left(end));
    }

    // The number of the first "/Key N G R" in the object's dictionary, also as an array's first
    // element: "/DescendantFonts [12 0 R]" gives 12.
    std::optional<qint64> reference(qint64 number, const QString& key) const {
        const auto match =
            QRegularExpression(QStringLiteral("/%1\\s*\\[?\\s*(\\d+)\\s+\\d+\\s+R").arg(key)).match(dictionary(number));
        return match.hasMatch() ? std::optional(match.captured(1).toLongLong()) : std::nullopt;
    }

    // The number right after "obj", for an object that holds a plain integer: "7 0 obj 42 endobj"
    // gives 42.
    std::optional<qint64> integer(qint64 number) const {
        const auto span = spans.find(number);
        if (span == spans.end()) return std::nullopt;
        const QByteArray object = pdf.mid(span->second.first, span->second.second - span->second.first);
        qsizetype at = object.indexOf("obj");
        if (at < 0) return std::nullopt;
        at += 3;
        return readNumber(object, at);
    }

    // The bytes of an unfiltered stream; nothing for a filtered one.
    std::optional<QByteArray> stream(qint64 number) const {
        const QString dict = dictionary(number);
        // Filtered, that is encoded, streams are not decoded here, so their maps are left as they
        // are.
        if (dict.contains(QStringLiteral("/Filter"))) return std::nullopt;
        const auto span = spans.find(number);
        if (span == spans.end()) return std::nullopt;
        const QByteArray object = pdf.mid(span->second.first, span->second.second - span->second.first);
        // The dictionary's length in bytes plus the six bytes of "stream" lands on the line end,
        // which must be CRLF or LF.
        qsizetype start = dict.size() + 6;  // past "stream"
        if (object.mid(start, 2) == "\r\n")
            start += 2;
        else if (object.mid(start, 1) == "\n")
            ++start;
        else
            return std::nullopt;
        std::optional<qint64> length;
        // A direct length such as "/Length 120". The lookahead rejects "/Length 9 0 R", whose
        // length lives in object 9 and is read through integer().
        const auto direct = QRegularExpression(QStringLiteral("/Length\\s+(\\d+)\\b(?!\\s+\\d+\\s+R)")).match(dict);
        if (direct.hasMatch())
            length = direct.captured(1).toLongLong();
        else if (const std::optional<qint64> lengthObject = reference(number, QStringLiteral("Length")))
            length = integer(*lengthObject);
        // A length reaching past the object's span yields nothing.
        if (!length || start + *length > object.size()) return std::nullopt;
        return object.mid(start, *length);
    }
};

// The glyphs a font has, from the CIDSet of its descriptor (one bit a glyph); 0 without one.
unsigned glyphCount(const Objects& objects, qint64 font) {
    // Follows font → DescendantFonts → FontDescriptor → CIDSet. A missing link or a filtered
    // stream gives 0. Counting set bits: bytes F0 01 give 4 + 1 = 5.
    const std::optional<qint64> descendant = objects.reference(font, QStringLiteral("DescendantFonts"));
    const std::optional<qint64> descriptor =
        descendant ? objects.reference(*descendant, QStringLiteral("FontDescriptor")) : std::nullopt;
    const std::optional<qint64> cidSet =
        descriptor ? objects.reference(*descriptor, QStringLiteral("CIDSet")) : std::nullopt;
    const std::optional<QByteArray> bits = cidSet ? objects.stream(*cidSet) : std::nullopt;
    if (!bits) return 0;
    unsigned count = 0;
    for (const char byte : *bits)
        for (int bit = 0; bit < 8; ++bit) count += (static_cast<unsigned char>(byte) >> bit) & 1U;
    return count;
}

// Four upper-case hex digits: 65 gives "0041", 0x3042 gives "3042".
QByteArray hex(unsigned value) { return QByteArray::number(value, 16).toUpper().rightJustified(4, '0'); }

}  // namespace

// Splits the CMap into tokens, then reads its bfchar and bfrange sections; everything else is
// skipped.
TextMap readTextMap(const QByteArray& cmap) {
    // The tokens: hexadecimal strings (as their bytes), brackets and words.
    struct Token {
        QByteArray word;
        std::optional<QByteArray> bytes;
    };
    std::vector<Token> tokens;
    for (qsizetype at = 0; at < cmap.size();) {
        const char c = cmap[at];
        if (isSpace(c)) {
            ++at;
        } else if (c == '%') {
            while (at < cmap.size() && cmap[at] != '\n' && cmap[at] != '\r') ++at;
        } else if (cmap.mid(at, 2) == "<<" || cmap.mid(at, 2) == ">>") {
            tokens.push_back({cmap.mid(at, 2), std::nullopt});
            at += 2;
        } else if (c == '<') {
            const qsizetype end = cmap.indexOf('>', at);
            // An unclosed hex string ends the tokens; the sections read so far are still mapped.
            if (end < 0) break;
            QByteArray digits = cmap.mid(at + 1, end - at - 1);
            // Spaces and line breaks inside the string are dropped before decoding.
            digits.replace(' ', "").replace('\n', "").replace('\r', "");
            tokens.push_back({{}, QByteArray::fromHex(digits)});
            at = end + 1;
        } else if (c == '[' || c == ']') {
            tokens.push_back({QByteArray(1, c), std::nullopt});
            ++at;
        } else {
            const qsizetype start = at;
            while (at < cmap.size() && !isSpace(cmap[at]) && !QByteArrayView("<>[]").contains(cmap[at])) ++at;
            // A lone ">" is one of the stop characters, so it would stay unread; taking it as a
            // one-character word keeps the loop moving.
            if (at == start) ++at;  // a lone ">"
            tokens.push_back({cmap.mid(start, at - start), std::nullopt});
        }
    }
    // Bytes big-endian: 01 2C gives 300.
    const auto code = [](const QByteArray& bytes) {
        unsigned value = 0;
        for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    // UTF-16BE units two bytes at a time, a trailing odd byte dropped: 00 41 30 42 gives "Aあ".
    const auto text = [](const QByteArray& bytes) {
        QString result;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            result += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                                  static_cast<unsigned char>(bytes[i + 1])));
        return result;
    };

    TextMap map;
    const auto isBytes = [&](std::size_t i) { return i < tokens.size() && tokens[i].bytes.has_value(); };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].word == "beginbfchar") {
            // Pairs of hex strings until the first other token, normally "endbfchar"; a code met
            // again takes its later text.
            for (++i; isBytes(i) && isBytes(i + 1); i += 2) map[code(*tokens[i].bytes)] = text(*tokens[i + 1].bytes);
        } else if (tokens[i].word == "beginbfrange") {
            for (++i; isBytes(i) && isBytes(i + 1);) {
                const unsigned low = code(*tokens[i].bytes), high = code(*tokens[i + 1].bytes);
                i += 2;
                if (isBytes(i)) {  // consecutive: the last unit counts up
                    const QString first = text(*tokens[i].bytes);
                    // <0010> <0012> <0041> maps 0x10 to "A", 0x11 to "B" and 0x12 to "C". An empty
                    // destination maps nothing.
                    for (unsigned c = low; c <= high && !first.isEmpty(); ++c) {
                        QString mapped = first;
                        mapped.back() = QChar(static_cast<char16_t>(mapped.back().unicode() + (c - low)));
                        map[c] = mapped;
                    }
                    ++i;
                } else if (i < tokens.size() && tokens[i].word == "[") {
                    // The array form gives one text per code from low upward; any extra texts past
                    // high are dropped.
                    unsigned c = low;
                    for (++i; isBytes(i); ++i, ++c)
                        if (c <= high) map[c] = text(*tokens[i].bytes);
                    ++i;  // past "]"
                }
            }
        }
    }
    return map;
}

// Writes the map as bfchar blocks with four-digit codes and the text in UTF-16 units. Numbers
// above 0xFFFF fall outside the single two-byte codespace and are dropped, as are empty texts. {3:
// "A"} gives "1 beginbfchar\n<0003> <0041>\nendbfchar\n".
QByteArray writeTextMap(const TextMap& map) {
    QByteArray entries;
    int inBlock = 0;
    QByteArray block;
    // Writes the pending block with its count; nothing is written while the block is empty.
    const auto flush = [&] {
        if (inBlock == 0) return;
        entries += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        inBlock = 0;
    };
    for (const auto& [number, text] : map) {
        if (number > 0xFFFF || text.isEmpty()) continue;
        block += '<' + hex(number) + "> <";
        for (const QChar unit : text) block += hex(unit.unicode());
        block += ">\n";
        // 250 entries give blocks of 100 and 100 here, and the last 50 at the flush after the
        // loop.
        if (++inBlock == 100) flush();  // at most 100 entries a block
    }
    flush();
    return "/CIDInit /ProcSet findresource begin\n"
           "12 dict begin\n"
           "begincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n"
           "/CMapType 2 def\n"
           "1 begincodespacerange\n"
           "<0000> <FFFF>\n"
           "endcodespacerange\n" +
           entries +
           "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
}

// Reads the table, works out each object's span, asks `fix` for every Type0 font's map, and
// rebuilds the file only if some map changed.
QByteArray withTextMaps(const QByteArray& pdf, const TextMapFix& fix) {
    const std::optional<Xref> xref = readXref(pdf);
    if (!xref) return pdf;

    // Every object in use spans from its offset to the next one's, the last to the table.
    std::vector<std::pair<qint64, qint64>> byOffset;  // offset, number
    for (const auto& [number, entry] : xref->entries)
        if (entry.kind == 'n') byOffset.emplace_back(entry.offset, number);
    // Sorting by offset makes each object's end the next object's start.
    std::sort(byOffset.begin(), byOffset.end());
    Objects objects{pdf, {}};
    for (std::size_t i = 0; i < byOffset.size(); ++i) {
        const qsizetype start = byOffset[i].first;
        const qsizetype end = i + 1 < byOffset.size() ? byOffset[i + 1].first : xref->at;
        const QByteArray heading = QByteArray::number(byOffset[i].second) + ' ';
        // Each span must be non-empty, end by the table and open with its own number and a space
        // ("12 " for object 12). Otherwise the spans cannot be trusted to cut the file, so the PDF
        // comes back untouched.
        if (start >= end || end > xref->at || !pdf.mid(start, end - start).startsWith(heading)) return pdf;
        objects.spans[byOffset[i].second] = {start, end};
    }

    // The new text maps, each object written whole.
    std::map<qint64, QByteArray> replaced;
    for (const auto& [number, span] : objects.spans) {
        const QString dict = objects.dictionary(number);
        if (!dict.contains(QRegularExpression(QStringLiteral("/Subtype\\s*/Type0\\b")))) continue;
        // The name up to the first delimiter: "/BaseFont /Sans" gives "Sans".
        const auto baseFont = QRegularExpression(QStringLiteral("/BaseFont\\s*/([^\\s/\\[\\]<>(){}%]+)")).match(dict);
        const std::optional<qint64> toUnicode = objects.reference(number, QStringLiteral("ToUnicode"));
        // Once one font has replaced a shared map, later fonts using it are skipped.
        if (!baseFont.hasMatch() || !toUnicode || replaced.contains(*toUnicode)) continue;
        const std::optional<QByteArray> cmap = objects.stream(*toUnicode);
        if (!cmap) continue;
        const TextMap written = readTextMap(*cmap);
        const TextMap map = fix(baseFont.captured(1).toLatin1(), written, glyphCount(objects, number));
        // An unchanged map is not rewritten, so a PDF needing nothing comes back as the same
        // bytes.
        if (map == written) continue;
        const QByteArray stream = writeTextMap(map);
        const QByteArray generation = xref->entries.at(*toUnicode).generation;
        // The new object keeps its number and generation (digits "00000" become 0) and carries an
        // unfiltered stream with a direct length, so its size differs from the old one.
        replaced[*toUnicode] = QByteArray::number(*toUnicode) + ' ' + QByteArray::number(generation.toInt()) +
                               " obj\n<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream +
                               "\nendstream\nendobj\n";
    }
    if (replaced.empty()) return pdf;

    // The header before the first object is kept as it is.
    QByteArray out = pdf.left(byOffset.front().first);
    std::map<qint64, qint64> moved;  // number: new offset
    for (const auto& [offset, number] : byOffset) {
        // Each object's new offset is the length written so far; untouched objects are copied byte
        // for byte.
        moved[number] = out.size();
        const auto [start, end] = objects.spans.at(number);
        const auto replacement = replaced.find(number);
        out += replacement != replaced.end() ? replacement->second : pdf.mid(start, end - start);
    }
    const qsizetype tableAt = out.size();
    out += "xref\n";
    for (const auto& [first, count] : xref->sections) {
        out += QByteArray::number(first) + ' ' + QByteArray::number(count) + '\n';
        for (qint64 number = first; number < first + count; ++number) {
            const XrefEntry& entry = xref->entries.at(number);
            // Free entries keep their stored field; objects in use point to where they now begin.
            const qint64 offset = entry.kind == 'n' ? moved.at(number) : entry.offset;
            out +=
                QByteArray::number(offset).rightJustified(10, '0') + ' ' + entry.generation + ' ' + entry.kind + " \n";
        }
    }
    // The trailer is reused unchanged, which holds because the object numbers did not change. Only
    // startxref points to the new table.
    out += xref->trailer + "startxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    return out;
}

}  // namespace kazane::print
