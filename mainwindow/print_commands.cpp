// 印刷…, 印刷プレビュー…, PDFに保存… and 画像として保存… of the window menu: the charts recomputed from
// the controls, as the save command does, then the pages of print/ on a printer, in Qt's print
// preview, in a PDF file or in a PNG picture.
#include "mainwindow/kazane_dlg.h"

#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "print/chart_pages.h"
#include "readings/today.h"

namespace kazane {
namespace {

// The name proposed for a PDF or a picture: the upper name, like a chart file's.
QString proposedName(const ChartRows& rows, const QString& suffix) {
    const QString name = QString::fromStdU16String(rows.inputs[0].name);
    return name.isEmpty() ? QString() : name + QStringLiteral(".") + suffix;
}

}  // namespace

void CKazaneDlg::addPrintCommands() {
    windowMenu_->addAction(windowCommand(QStringLiteral("印刷(&P)...\tCtrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                         [this] { printCharts(false); }));
    windowMenu_->addAction(windowCommand(QStringLiteral("印刷プレビュー(&R)..."), {}, [this] { printCharts(true); }));
    windowMenu_->addAction(windowCommand(QStringLiteral("PDFに保存(&D)..."), {}, [this] { saveChartsAs(true); }));
    windowMenu_->addAction(windowCommand(QStringLiteral("画像として保存(&I)..."), {}, [this] { saveChartsAs(false); }));
}

print::PrintJob CKazaneDlg::printJob() {
    computeCharts();
    return print::PrintJob{rows_, std::nullopt, today()};
}

void CKazaneDlg::printCharts(bool preview) {
    const print::PrintJob job = printJob();
    QPrinter printer(QPrinter::HighResolution);
    print::preparePrinter(printer, print::Paper::A4);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [&job](QPrinter* shown) { print::paintPages(*shown, job); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() == QDialog::Accepted) print::paintPages(printer, job);
}

void CKazaneDlg::saveChartsAs(bool pdf) {
    const print::PrintJob job = printJob();
    platform::FileDialog dialog(
        this, {.title = pdf ? QStringLiteral("PDFに保存") : QStringLiteral("画像として保存"),
               .folder = {},
               .filter = pdf ? QStringLiteral("PDFファイル (*.pdf)") : QStringLiteral("PNG画像 (*.png)"),
               .defaultSuffix = pdf ? QStringLiteral("pdf") : QStringLiteral("png"),
               .proposedName = proposedName(rows_, pdf ? QStringLiteral("pdf") : QStringLiteral("png")),
               .save = true});
    const QString path = dialog.choosePath();
    if (path.isEmpty()) return;
    const bool written = pdf ? print::writePdf(path, job, print::Paper::A4) : print::writeImage(path, job);
    if (!written) platform::messageBox(this, QStringLiteral("ファイルの保存に失敗しました。"));
}

}  // namespace kazane
