// SPDX-License-Identifier: GPL-3.0-or-later
// CKazaneApp, the application object: prepares the framework, chooses the font faces and
// runs the main window modally; the program ends when the main window closes.
#pragma once

#include <QApplication>

namespace kazane {

class CKazaneApp : public QApplication {
    Q_OBJECT

public:
    CKazaneApp(int& argc, char** argv);

    // Everything before the main window: names for the profile, the font faces, the icon.
    void prepare();
    // prepare(), then the main window, modally. Always false: there is no message loop after it.
    bool InitInstance();
};

}  // namespace kazane
