// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the profile's and the desktop entry's names, Qt's Japanese texts, the font faces,
// the icon, then the main window.
#include "app/kazane_app.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "mainwindow/kazane_dlg.h"
#include "platform/font_faces.h"
#include "platform/profile.h"
#include "resources/icon.h"

namespace kazane {
namespace {

// Qt's own texts (the file dialogs, the buttons of a question, the menu of an edit) and its
// sizes and dates in Japanese, whatever the system's language: the program speaks Japanese only.
void speakJapanese(QApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        qWarning("Qt's Japanese translation (qtbase_ja.qm) is missing: Qt's own texts stay in English");
}

}  // namespace

CKazaneApp::CKazaneApp(int& argc, char** argv) : QApplication(argc, argv) {}

void CKazaneApp::prepare() {
    // The profile (the remembered chart file) lives under the company key.
    setOrganizationName(QString::fromUtf16(platform::OrganisationName));
    setApplicationName(QString::fromUtf16(platform::ApplicationName));
    // The desktop entry jp.hoshiro.Kazane.desktop: the task bar finds the entry's name and icon
    // through it (the Wayland app id; under X11 the window class "kazane" matches too).
    setDesktopFileName(QStringLiteral("jp.hoshiro.Kazane"));
    speakJapanese(*this);
    resources::initResources();
    setWindowIcon(resources::programIcon());
    platform::installFontSubstitutions();
    platform::chooseFontFaces();
}

bool CKazaneApp::InitInstance() {
    prepare();
    CKazaneDlg mainWindow;
    mainWindow.DoModal();
    return false;
}

}  // namespace kazane
