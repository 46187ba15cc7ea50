// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs the pages drew in each face and the characters each glyph stood for, laid out
// again from the texts a TextRecorder kept; with them, a face's glyph-to-text map as a PDF
// should carry it (print/pdf_text_maps.h). A face is known by its PostScript name, the name a
// PDF font carries.
#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>

#include "print/pdf_text_maps.h"
#include "print/text_recorder.h"

namespace kazane::print {

class DrawnGlyphs {
public:
    explicit DrawnGlyphs(const std::vector<PaintedText>& texts);

    // Qt's PDF writer numbers a face's glyphs in the order they are first drawn (0 is the
    // missing glyph) and maps each number to the lowest code point of the Basic Multilingual
    // Plane that the face draws with that glyph: 日 comes back as the Kangxi radical ⽇ that
    // shares its glyph, and a glyph only a character beyond that plane draws gets no text.
    // Given that map (`written`) of the face named `postscriptName`, with `glyphCount`
    // numbers in all (0 when not known), this is the map of what was drawn: each number the
    // character drawn with its glyph (the first drawn, where two shared one glyph); the
    // numbers without text paired in order with the drawn glyphs nobody mapped, when they are
    // as many. A face that drew nothing keeps `written`.
    TextMap unicodeMap(const QByteArray& postscriptName, const TextMap& written, unsigned glyphCount) const;

private:
    struct Face {
        QRawFont font;
        std::vector<quint32> firstUse;                  // the glyphs in the order first drawn
        std::map<quint32, std::vector<QString>> texts;  // what each glyph stood for, in order
    };
    void add(const PaintedText& painted, QHash<QRawFont, QByteArray>& names);

    std::map<QByteArray, Face> faces_;
};

// The PostScript name of a face as FreeType reads it from the face's name table (Windows
// English first, then Macintosh; printable ASCII up to the first other character), which is
// the name Qt's PDF writer gives the face's font; empty for a face without one.
QByteArray postscriptName(const QRawFont& font);

}  // namespace kazane::print
