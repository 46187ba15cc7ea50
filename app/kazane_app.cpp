// Start-up: the profile's names, the font faces, the icon, then the main window.
#include "app/kazane_app.h"

#include "mainwindow/kazane_dlg.h"
#include "platform/font_faces.h"
#include "resources/icon.h"

namespace kazane {

CKazaneApp::CKazaneApp(int& argc, char** argv) : QApplication(argc, argv) {}

void CKazaneApp::prepare() {
    // The profile (the remembered chart file) lives under the company key.
    setOrganizationName(QStringLiteral("Hoshiro Applications"));
    setApplicationName(QStringLiteral("Kazane"));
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
