// The pages written out: to a printer, to a PDF file whose text is the text drawn, and to a
// picture file.
#include "print/page_output.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "print/drawn_glyphs.h"
#include "print/pdf_text_maps.h"
#include "print/text_recorder.h"

namespace kazane::print {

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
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
    return file.write(pdf) == pdf.size() && file.commit();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!contentImage(job).save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace kazane::print
