// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows meet the desktop: the main window is a normal top-level window that the task
// bar lists with its caption and icon, the readings and the about box are dialogs owned by it,
// and the application names the desktop entry that the package installs.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include "mainwindow/about_dlg.h"
#include "mainwindow/kazane_dlg.h"
#include "readings/dialogs/common_dlg.h"
#include "readings/dialogs/fortune_dlg.h"
#include "readings/dialogs/nenun_dlg.h"

namespace kazane {
namespace {

struct OwnedWindow {
    const char* what;
    std::function<std::unique_ptr<QWidget>(CKazaneDlg&)> open;
};

TEST(DesktopWindowTest, MainWindowIsATopLevelWindowWithCaptionAndIcon) {
    CKazaneDlg window;
    window.show();
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->type(), Qt::Window);  // a dialog type would keep it out of the task bar
    EXPECT_EQ(handle->transientParent(), nullptr);
    EXPECT_EQ(handle->title(), QStringLiteral("カザネ"));
    EXPECT_FALSE(handle->icon().availableSizes().isEmpty());
    EXPECT_EQ(window.windowIconText(), QStringLiteral("カザネ"));
    window.close();
}

TEST(DesktopWindowTest, WindowsOpenedFromTheMainWindowAreItsDialogs) {
    const OwnedWindow windows[] = {
        {"fortune reading", [](CKazaneDlg& w) { return std::make_unique<CFortuneDlg>(&w, w.rows()); }},
        {"future reading", [](CKazaneDlg& w) { return std::make_unique<CNenUnDlg>(&w, w.rows()); }},
        {"topic reading", [](CKazaneDlg& w) { return std::make_unique<CCommonDlg>(&w, w.rows()); }},
        {"about box", [](CKazaneDlg& w) { return std::make_unique<CAboutDlg>(&w); }},
    };
    CKazaneDlg window;
    window.show();
    for (const OwnedWindow& owned : windows) {
        SCOPED_TRACE(owned.what);
        std::unique_ptr<QWidget> dialog = owned.open(window);
        dialog->show();
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->type(), Qt::Dialog);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.windowHandle());
        dialog->close();
    }
    window.close();
}

// The desktop entry that the task bar matches the window with is the one the package installs,
// and it names the icon installed under the same name.
TEST(DesktopWindowTest, DesktopFileNameIsThePackagedDesktopEntry) {
    const QString name = QGuiApplication::desktopFileName();
    ASSERT_FALSE(name.isEmpty());
    const std::filesystem::path entry =
        std::filesystem::path(__FILE__).parent_path() / "../../packaging" / (name.toStdString() + ".desktop");
    std::ifstream file(entry);
    ASSERT_TRUE(file) << entry;
    std::string line;
    std::string icon;
    while (std::getline(file, line))
        if (line.rfind("Icon=", 0) == 0) icon = line.substr(5);
    EXPECT_EQ(icon, name.toStdString());
}

}  // namespace
}  // namespace kazane
