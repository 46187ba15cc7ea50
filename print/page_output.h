// SPDX-License-Identifier: GPL-3.0-or-later
// The pages written out: on a printer, as a PDF file and as a picture. Every PDF and picture the
// program writes goes through here.
#pragma once

#include <functional>

#include <QString>

#include "print/chart_pages.h"

class QPrinter;

namespace kazane::print {

// The paper, portrait, and the margins every page is laid out in.
void preparePrinter(QPrinter& printer, Paper paper);

// Writes the pages as a PDF file in portrait. The file appears whole or not at all: on failure
// the old file (if any) stays and false comes back. Every PDF the program writes is written
// here: its text, as a reader copies or extracts it, is the text the pages drew, character for
// character (see print/drawn_glyphs.h).
bool writePdf(const QString& path, const PrintJob& job, Paper paper);
bool writePdf(const QString& path, const PrintJob& job, const QPageLayout& layout);

// Pages that `paint` draws onto a device (calling `newPage` between them), as writePdf writes
// them: whole or not at all, their text exact. `paint` runs twice, once to learn the text.
using PagePainter = std::function<void(QPaintDevice& device, const std::function<void()>& newPage)>;
bool writePaintedPdf(const QString& path, const QPageLayout& layout, const QString& title, const PagePainter& paint);

// Prints the pages on a printer from Qt's print dialog; a printer that prints to a PDF file
// gets the file writePdf writes, on the printer's page layout. False: that file could not be
// written.
bool printOrWritePdf(QPrinter& printer, const PrintJob& job);

// contentImage at 2× as a PNG file, whole or not at all, like writePdf.
bool writeImage(const QString& path, const PrintJob& job);

}  // namespace kazane::print
