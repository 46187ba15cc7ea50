// SPDX-License-Identifier: GPL-3.0-or-later
// The text maps of a PDF's fonts (their ToUnicode CMaps, which say what text each glyph
// number stands for, and which text extraction reads) rewritten in place: each Type0 font's
// map is read, handed to a function that says what it should be, and written back, the
// cross-reference table following the objects that moved. Made for the files Qt's PDF writer
// writes: one cross-reference table, no object streams, no appended updates.
#pragma once

#include <functional>
#include <map>

#include <QByteArray>
#include <QString>

namespace kazane::print {

// A glyph number of a font and the text it stands for.
using TextMap = std::map<unsigned, QString>;

// The map a font should carry, from its name (BaseFont), the map it carries and its number
// of glyphs (0 when the PDF does not say).
using TextMapFix = std::function<TextMap(const QByteArray& baseFont, const TextMap& written, unsigned glyphCount)>;

// The PDF with every Type0 font's text map as `fix` gives it, written uncompressed; the PDF as
// it was when nothing changes or when it is not built as expected.
QByteArray withTextMaps(const QByteArray& pdf, const TextMapFix& fix);

// The map of a ToUnicode CMap's bfchar and bfrange entries (two-byte codes, UTF-16BE text).
TextMap readTextMap(const QByteArray& cmap);

// A ToUnicode CMap for two-byte codes holding the map, one bfchar entry a number.
QByteArray writeTextMap(const TextMap& map);

}  // namespace kazane::print
