// SPDX-License-Identifier: GPL-3.0-or-later
// カザネ: a Four Pillars chart calculator. The program is its main window; it ends when the
// window closes. `kazane --screenshot DIR` writes pictures of the windows instead, `kazane --pdf` a PDF of
// a chart file's charts.
#include <QString>
#include <QStringList>

#include "app/before_window.h"
#include "app/kazane_app.h"
#include "app/pdf_command.h"
#include "app/screenshots.h"
#include "messages/message_catalogue.h"

int main(int argc, char** argv) {
    kazane::useMessageCatalogue();
    if (const auto status = kazane::runPdfCommand(argc, argv)) return *status;
    if (const std::optional<int> status = kazane::beforeWindow(argc, argv)) return *status;
    kazane::CKazaneApp app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype screenshot = arguments.indexOf(QStringLiteral("--screenshot"));
    if (screenshot > 0) {
        app.prepare();
        const QString directory = arguments.value(screenshot + 1, QStringLiteral("screenshots"));
        return kazane::writeScreenshots(directory);
    }
    app.InitInstance();
    return 0;
}
