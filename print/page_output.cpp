// SPDX-License-Identifier: GPL-3.0-or-later
// The pages written out: to a printer, to a PDF file whose text is the text drawn, and to a
// picture file.
#include "print/page_output.h"

#include <QBuffer>
#include <QFile>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>

#include "chartfile/save_file.h"
#include "print/drawn_glyphs.h"
#include "print/pdf_text_maps.h"
#include "print/text_recorder.h"

namespace kazane::print {
namespace {

// Pages and pictures are made in memory first, then saved by the rule every file the program
// writes follows (chartfile/save_file.h).
bool saveWhole(const QString& path, const QByteArray& bytes) {
    return saveFileWhole(QFile::encodeName(path).toStdString(),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void preparePrinter(QPrinter& printer, Paper paper) {
    const QPageLayout layout = pageLayout(paper);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(layout.margins(), layout.units());
}

bool writePdf(const QString& path, const PrintJob& job, Paper paper) { return writePdf(path, job, pageLayout(paper)); }

bool writePdf(const QString& path, const PrintJob& job, const QPageLayout& layout) {
    return writePaintedPdf(
        path, layout, QStringLiteral("四柱推命の命式"),
        [&job](QPaintDevice& device, const std::function<void()>& newPage) { paintPagesOn(device, job, newPage); });
}

bool writePaintedPdf(const QString& path, const QPageLayout& layout, const QString& title, const PagePainter& paint) {
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QPdfWriter writer(&written);
    writer.setCreator(QStringLiteral("カザネ"));
    writer.setTitle(title);
    writer.setResolution(1200);
    writer.setPageLayout(layout);
    paint(writer, [&writer] { writer.newPage(); });
    // The same pages once more, to learn what text they drew.
    TextRecorder recorder(writer);
    paint(recorder, [] {});
    const DrawnGlyphs drawn(recorder.texts());
    const QByteArray pdf =
        withTextMaps(written.data(), [&drawn](const QByteArray& font, const TextMap& map, unsigned glyphCount) {
            return drawn.unicodeMap(font, map, glyphCount);
        });
    return saveWhole(path, pdf);
}

bool printOrWritePdf(QPrinter& printer, const PrintJob& job) {
    // (A preview paints on its own engine, even for a printer that prints to a file.)
    const QPaintEngine* engine = printer.paintEngine();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() && engine &&
        engine->type() == QPaintEngine::Pdf)
        return writePdf(printer.outputFileName(), job, printer.pageLayout());
    paintPages(printer, job);
    return true;
}

bool writeImage(const QString& path, const PrintJob& job) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    return contentImage(job).save(&png, "PNG") && saveWhole(path, png.data());
}

}  // namespace kazane::print
