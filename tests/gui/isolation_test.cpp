// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests leave the user's files alone: each runs in a temporary home, where the
// program's remembered file and Qt's file-dialog history are written, with a fixed language and
// a fixed day on the program's clock.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "birth/birth_parse.h"
#include "platform/file_dialog.h"
#include "readings/today.h"

namespace kazane {
namespace {

TEST(Isolation, TestsRunInTheirOwnHomeWithAFixedLanguageAndDay) {
    const QString home = QDir::homePath();
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_NE(QDir(home).canonicalPath(), QDir(QFile::decodeName(user->pw_dir)).canonicalPath());
    EXPECT_TRUE(home.startsWith(QDir::tempPath())) << home.toStdString();
    EXPECT_TRUE(
        QSettings(QStringLiteral("Hoshiro Applications"), QStringLiteral("Kazane")).fileName().startsWith(home));
    EXPECT_EQ(qgetenv("LANG"), "C.UTF-8");
    ASSERT_TRUE(qEnvironmentVariableIsSet("KAZANE_TODAY"));
    EXPECT_EQ(parseDate(std::string_view(qgetenv("KAZANE_TODAY").toStdString())).has_value(), true);

    // Qt keeps the history of its file dialogs in the home's settings folder.
    platform::FileDialog::answerWith([](QFileDialog&) { return QString(); });
    {
        platform::FileDialogOptions options;
        options.folder = home;
        platform::FileDialog dialog(nullptr, options);
        dialog.choosePath();
    }
    platform::FileDialog::answerWith({});
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/QtProject.conf")));
}

}  // namespace
}  // namespace kazane
