// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands: Qt Print Support's dialog and preview, and the PDF and PNG files through the
// program's file dialog and message box.
#include "print/print_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "chartfile/file_name.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/shortcuts.h"
#include "print/page_output.h"

namespace kazane::print {
namespace {

// The name proposed for a PDF or a picture: a chart file's of the same rows, with its own extension.
QString proposedName(const ChartRows& rows, const QString& suffix) {
    // The chart file name helper works on std::u16string, so the suffix and the name pass through
    // UTF-16 conversions.
    return QString::fromStdU16String(proposedFileName(rows, false, suffix.toStdU16String()));
}

using platform::OptionsSection;
const QString PaperEntry = QStringLiteral("paper");
// A word's index is the Paper value, so loadPaper casts the chosen index and savePaper indexes by
// the value.
const QStringList PaperWords = {QStringLiteral("A4"), QStringLiteral("B5")};  // in the order of Paper
const QString SaveFailed = QStringLiteral("ファイルの保存に失敗しました。");

}  // namespace

Paper loadPaper() { return static_cast<Paper>(platform::GetProfileChoice(OptionsSection, PaperEntry, PaperWords)); }

bool savePaper(Paper paper) {
    return platform::WriteProfileString(OptionsSection, PaperEntry, PaperWords[static_cast<int>(paper)]);
}

// Each action belongs to `owner`, and `owner` is the context of its connection. `job` is called
// every time a command runs, so the pages reflect the window as it is at that moment.
QList<QAction*> createPrintCommands(QWidget* owner, std::function<PrintJob()> job) {
    const auto command = [owner](const QString& text, std::function<void()> run) {
        auto* action = new QAction(text, owner);
        QObject::connect(action, &QAction::triggered, owner, std::move(run));
        return action;
    };
    QAction* print = command(QStringLiteral("印刷(&P)...\tCtrl+P"), [owner, job] { printPages(owner, job(), false); });
    // Added to `owner` as well, so Ctrl+P works anywhere in the window even when no menu shows the
    // action.
    print->setShortcuts(platform::ctrlShortcuts(QKeySequence(Qt::CTRL | Qt::Key_P)));
    print->setShortcutContext(Qt::WindowShortcut);
    owner->addAction(print);
    return {print, command(QStringLiteral("印刷プレビュー(&R)..."), [owner, job] { printPages(owner, job(), true); }),
            command(QStringLiteral("PDFに保存(&D)..."), [owner, job] { savePages(owner, job(), true); }),
            command(QStringLiteral("画像として保存(&I)..."), [owner, job] { savePages(owner, job(), false); })};
}

void printPages(QWidget* owner, const PrintJob& job, bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, loadPaper());
    if (preview) {
        QPrintPreviewDialog dialog(&printer, owner);
        dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
        // Runs whenever the preview redraws its pages, for example after the user changes the page
        // setup there; a failure is reported over the preview.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&job, &dialog](QPrinter* shown) {
            if (!printOrWritePdf(*shown, job)) platform::messageBox(&dialog, SaveFailed);
        });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // A job with explanations (the main window's charts) offers them on a page of its own.
    PrintJob chosen = job;
    QCheckBox* explain = nullptr;
    // Only a job whose first explanation has cells gets the extra tab.
    if (!job.explanations[0].cells.empty()) {
        auto* page = new QWidget;
        page->setWindowTitle(QStringLiteral("根拠"));
        page->setObjectName(QStringLiteral("explanationPage"));
        explain = new QCheckBox(QStringLiteral("命式の根拠を添える(&E)"), page);
        explain->setChecked(job.explain);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(explain);
        layout->addStretch();
        dialog.setOptionTabs({page});
    }
    if (dialog.exec() != QDialog::Accepted) return;
    // The choice counts only once the dialog was accepted.
    if (explain) chosen.explain = explain->isChecked();
    if (!printOrWritePdf(printer, chosen)) platform::messageBox(owner, SaveFailed);
}

void savePages(QWidget* owner, const PrintJob& job, bool pdf) {
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("png");
    platform::FileDialog dialog(
        owner, {.title = pdf ? QStringLiteral("PDFに保存") : QStringLiteral("画像として保存"),
                .folder = {},
                .filter = pdf ? QStringLiteral("PDFファイル (*.pdf)") : QStringLiteral("PNG画像 (*.png)"),
                .defaultSuffix = suffix,
                .proposedName = proposedName(job.rows, suffix),
                .save = true});
    const QString path = dialog.choosePath();
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    // The PDF follows the saved paper; the picture takes no paper.
    if (!(pdf ? writePdf(path, job, loadPaper()) : writeImage(path, job))) platform::messageBox(owner, SaveFailed);
}

}  // namespace kazane::print
