// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 page: its header lines above the grid that the calendar window paints too.
#include "print/almanac_print.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/font_faces.h"
#include "platform/message_box.h"
#include "print/page_output.h"
#include "print/print_commands.h"

namespace kazane::print {

void paintAlmanacPage(QPaintDevice& device, const AlmanacSheet& sheet) {
    QPainter painter(&device);
    // The last pixel row and column are the grid's closing rules.
    const QRectF page(0, 0, device.width() - 1, device.height() - 1);
    const QString face = platform::fontFaces().displayFace;
    double top = page.top();
    // Sizes in the device's pixels, from the page's width, so that any resolution gets one look.
    auto write = [&](double share, bool bold, const QString& text) {
        if (text.isEmpty()) return;
        QFont font(face);
        font.setPixelSize(std::max(6, static_cast<int>(page.width() * share)));
        font.setBold(bold);
        painter.setFont(font);
        const QRectF box =
            painter.boundingRect(QRectF(page.left(), top, page.width(), page.height()), Qt::TextWordWrap, text);
        painter.drawText(QRectF(page.left(), top, page.width(), box.height()), Qt::TextWordWrap, text);
        top += box.height() + page.width() * 0.012;
    };
    painter.setPen(Qt::black);
    write(0.034, true, sheet.title);
    write(0.017, false, sheet.header);
    write(0.017, false, sheet.person);
    const double height = std::min(page.bottom() - top, page.width() * 0.95);
    paintAlmanacGrid(painter, QRectF(page.left(), top, page.width(), height), sheet, face);
}

void printAlmanac(QWidget* owner, const AlmanacSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, loadPaper());
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() != QDialog::Accepted) return;
    // A printer that prints to a PDF file gets the file whose text is the text drawn.
    const QPaintEngine* engine = printer.paintEngine();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() && engine &&
        engine->type() == QPaintEngine::Pdf) {
        if (!writeAlmanacPdf(printer.outputFileName(), sheet, printer.pageLayout()))
            platform::messageBox(owner, QStringLiteral("ファイルの保存に失敗しました。"));
        return;
    }
    paintAlmanacPage(printer, sheet);
}

bool writeAlmanacPdf(const QString& path, const AlmanacSheet& sheet, const QPageLayout& layout) {
    return writePaintedPdf(
        path, layout, QStringLiteral("万年暦 ") + sheet.title,
        [&sheet](QPaintDevice& device, const std::function<void()>&) { paintAlmanacPage(device, sheet); });
}

}  // namespace kazane::print
