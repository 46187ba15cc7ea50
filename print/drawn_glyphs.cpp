// SPDX-License-Identifier: GPL-3.0-or-later
// Each painted text is laid out once more on one unbroken line, which chooses the same faces
// and glyphs as the painting did; a grapheme cluster at a time, its glyphs are read off with
// the face that drew them.
#include "print/drawn_glyphs.h"

#include <algorithm>
#include <set>

#include <QGlyphRun>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtEndian>

namespace kazane::print {

DrawnGlyphs::DrawnGlyphs(const std::vector<PaintedText>& texts) {
    QHash<QRawFont, QByteArray> names;  // the name table is read once a face and size
    for (const PaintedText& painted : texts) add(painted, names);
}

void DrawnGlyphs::add(const PaintedText& painted, QHash<QRawFont, QByteArray>& names) {
    const QString& text = painted.text;
    QTextLayout layout(text, painted.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;

    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > start; end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        bool first = true;  // a cluster of several glyphs stands on its first
        for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(start), static_cast<int>(end - start))) {
            const QRawFont font = run.rawFont();
            auto name = names.find(font);
            if (name == names.end()) name = names.insert(font, postscriptName(font));
            if (name->isEmpty()) continue;
            Face& face = faces_.try_emplace(*name, Face{font, {}, {}}).first->second;
            for (const quint32 glyph : run.glyphIndexes()) {
                auto [texts, added] = face.texts.try_emplace(glyph);
                if (added) face.firstUse.push_back(glyph);
                if (first && std::find(texts->second.begin(), texts->second.end(), cluster) == texts->second.end())
                    texts->second.push_back(cluster);
                first = false;
            }
        }
        start = end;
    }
}

TextMap DrawnGlyphs::unicodeMap(const QByteArray& postscriptName, const TextMap& written, unsigned glyphCount) const {
    TextMap map = written;
    const auto found = faces_.find(postscriptName);
    if (found == faces_.end()) return map;
    const Face& face = found->second;
    const auto drawnText = [&](quint32 glyph) {
        const auto texts = face.texts.find(glyph);
        return texts == face.texts.end() || texts->second.empty() ? QString() : texts->second.front();
    };

    // A mapped number: its code point leads back to its glyph in the face.
    std::set<quint32> mappedGlyphs;
    for (const auto& [number, text] : written) {
        if (number == 0) continue;
        const QList<quint32> glyphs = face.font.glyphIndexesForString(text);
        if (glyphs.size() != 1 || glyphs[0] == 0) continue;
        mappedGlyphs.insert(glyphs[0]);
        if (const QString drawn = drawnText(glyphs[0]); !drawn.isEmpty()) map[number] = drawn;
    }

    // The numbers without text and the drawn glyphs nobody mapped both run in the order of
    // first use.
    std::vector<unsigned> unmappedNumbers;
    for (unsigned number = 1; number < glyphCount; ++number)
        if (!written.contains(number)) unmappedNumbers.push_back(number);
    std::vector<quint32> unmappedGlyphs;
    for (const quint32 glyph : face.firstUse)
        if (glyph != 0 && !mappedGlyphs.contains(glyph)) unmappedGlyphs.push_back(glyph);
    if (unmappedNumbers.size() == unmappedGlyphs.size())
        for (std::size_t i = 0; i < unmappedNumbers.size(); ++i)
            if (const QString drawn = drawnText(unmappedGlyphs[i]); !drawn.isEmpty()) map[unmappedNumbers[i]] = drawn;
    return map;
}

QByteArray postscriptName(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const auto number = [&](qsizetype at) {
        return at >= 0 && at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : -1;
    };
    // Only the printable ASCII of a PostScript name counts, up to the first other character.
    const auto name = [](const QByteArray& characters, int step) {
        QByteArray result;
        for (qsizetype i = step - 1; i < characters.size(); i += step) {
            const char c = characters[i];
            const bool wide = step == 2 && characters[i - 1] != 0;
            if (wide || c < 33 || c > 126 || QByteArrayView("[](){}<>/%").contains(c)) break;
            result += c;
        }
        return result;
    };
    const int count = number(2);
    const int storage = number(4);
    QByteArray windows, macintosh;
    for (int record = 0; record < count; ++record) {
        const qsizetype at = 6 + 12 * record;
        const int platform = number(at), encoding = number(at + 2), language = number(at + 4);
        const int length = number(at + 8), offset = number(at + 10);
        if (number(at + 6) != 6 || length <= 0 || storage + offset + length > table.size()) continue;
        const QByteArray characters = table.mid(storage + offset, length);
        if (platform == 3 && encoding == 1 && language == 0x409) windows = name(characters, 2);
        if (platform == 1 && encoding == 0 && language == 0) macintosh = name(characters, 1);
    }
    return windows.isEmpty() ? macintosh : windows;
}

}  // namespace kazane::print
