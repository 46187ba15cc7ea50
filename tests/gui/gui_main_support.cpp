// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of every window test: a home and settings folder of the run's own, a fixed
// language and a fixed day on the program's clock, then the application prepared as start-up
// prepares it (Qt's Japanese texts, icon, font substitutions, font faces), then the tests, on
// the offscreen platform. Nothing a test does reaches the user's own files: the remembered
// chart file and Qt's file-dialog history are written into the temporary home.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "app/kazane_app.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QByteArray homePath = QFile::encodeName(home.path());
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/.config");
    qputenv("XDG_DATA_HOME", homePath + "/.local/share");
    qputenv("XDG_CACHE_HOME", homePath + "/.cache");
    qputenv("XDG_STATE_HOME", homePath + "/.local/state");
    // Qt's own texts must be Japanese whatever the system speaks; the tests run in English.
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
    if (!qEnvironmentVariableIsSet("KAZANE_TODAY")) qputenv("KAZANE_TODAY", "2025-06-15");

    testing::InitGoogleTest(&argc, argv);
    kazane::CKazaneApp app(argc, argv);
    app.prepare();
    return RUN_ALL_TESTS();
}
