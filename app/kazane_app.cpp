// Start-up: the profile's and the desktop entry's names, the font faces, the icon, then the
// main window.
#include "app/kazane_app.h"

#include "mainwindow/kazane_dlg.h"
#include "platform/font_faces.h"
#include "platform/profile.h"
#include "resources/icon.h"

namespace kazane {

CKazaneApp::CKazaneApp(int& argc, char** argv) : QApplication(argc, argv) {}

void CKazaneApp::prepare() {
    // The profile (the remembered chart file) lives under the company key.
    setOrganizationName(QString::fromUtf16(platform::OrganisationName));
    setApplicationName(QString::fromUtf16(platform::ApplicationName));
    // The desktop entry jp.hoshiro.Kazane.desktop: the task bar finds the entry's name and icon
    // through it (the Wayland app id; under X11 the window class "kazane" matches too).
    setDesktopFileName(QStringLiteral("jp.hoshiro.Kazane"));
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
