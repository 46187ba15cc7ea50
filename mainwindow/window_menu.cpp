// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu: what the system menu holds on Windows (the chart-file commands, the print
// commands, the about item, move, minimise and close), opened by the "メニュー" button, a right
// click on the window or Alt+Space.
#include "mainwindow/kazane_dlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "mainwindow/about_dlg.h"
#include "mainwindow/settings_dlg.h"
#include "platform/qt_text.h"
#include "platform/shortcuts.h"
#include "resources/main_window_template.h"
#include "resources/strings.h"

namespace kazane {

void CKazaneDlg::createWindowMenu() {
    windowMenu_ = new QMenu(this);
    addCellExplanationCommand();
    addChartFileCommands();
    windowMenu_->addSeparator();
    windowMenu_->addAction(windowCommand(QStringLiteral("名簿(&B)...\tCtrl+B"), QKeySequence(Qt::CTRL | Qt::Key_B),
                                         [this] { showPersonBook(); }));
    windowMenu_->addAction(windowCommand(QStringLiteral("万年暦(&K)...\tCtrl+K"), QKeySequence(Qt::CTRL | Qt::Key_K),
                                         [this] { showAlmanac(); }));
    // 流派比較 of either row; the lower row's is greyed with the lower row's other commands.
    connect(windowMenu_->addAction(QStringLiteral("流派比較（上段）(&H)...")), &QAction::triggered, this,
            [this] { showComparison(0); });
    QAction* lowerComparison = windowMenu_->addAction(QStringLiteral("流派比較（下段）(&L)..."));
    connect(lowerComparison, &QAction::triggered, this, [this] { showComparison(1); });
    lowerComparison->setEnabled(!rows_.upperOnly);
    lowerRowCommands_.append(lowerComparison);
    for (const auto& row : resources::RowControls) passCtrlKToTheWindow(edit(row.name));
    windowMenu_->addSeparator();
    addPrintCommands();
    windowMenu_->addSeparator();
    connect(windowMenu_->addAction(QStringLiteral("設定(&T)...")), &QAction::triggered, this,
            &CKazaneDlg::showSettings);
    windowMenu_->addSeparator();

    const QString aboutText = platform::toQString(resources::AboutItemText);
    if (!aboutText.isEmpty()) {
        connect(windowMenu_->addAction(aboutText), &QAction::triggered, this, &CKazaneDlg::showAboutBox);
        windowMenu_->addSeparator();
    }
    // What the standard menu keeps: move, minimise, close.
    connect(windowMenu_->addAction(QStringLiteral("移動(&M)")), &QAction::triggered, this, [this] {
        if (QWindow* window = windowHandle()) window->startSystemMove();
    });
    connect(windowMenu_->addAction(QStringLiteral("最小化(&N)")), &QAction::triggered, this, &QWidget::showMinimized);
    connect(windowMenu_->addAction(QStringLiteral("閉じる(&C)\tAlt+F4")), &QAction::triggered, this, &QWidget::close);

    QPushButton* menuButton = button(resources::IdcWindowMenu);
    connect(menuButton, &QPushButton::clicked, this,
            [this, menuButton] { windowMenu_->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height()))); });
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this, [this] { windowMenu_->popup(mapToGlobal(QPoint(0, 0))); });
}

// Open and save of the whole chart at the top, then the submenu of the lower-row commands, which
// are greyed (item and shortcut do nothing) while upper-only mode is on.
void CKazaneDlg::addChartFileCommands() {
    windowMenu_->addAction(chartFileCommand(QStringLiteral("開く(&O)...\tCtrl+O"), QKeySequence(Qt::CTRL | Qt::Key_O),
                                            &CKazaneDlg::OpenChartFile, false));
    windowMenu_->addAction(chartFileCommand(QStringLiteral("名前を付けて保存(&A)...\tCtrl+S"),
                                            QKeySequence(Qt::CTRL | Qt::Key_S), &CKazaneDlg::SaveChartFile, false));
    QMenu* lowerRowMenu = windowMenu_->addMenu(QStringLiteral("下の段のみのファイル操作"));
    lowerRowCommands_ = {
        chartFileCommand(QStringLiteral("下の段のみ読み込む\tCtrl+Shift+O"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &CKazaneDlg::OpenChartFile, true),
        chartFileCommand(QStringLiteral("下の段のみ保存\tCtrl+Shift+S"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                         &CKazaneDlg::SaveChartFile, true),
    };
    for (QAction* command : lowerRowCommands_) {
        lowerRowMenu->addAction(command);
        command->setEnabled(!rows_.upperOnly);
    }
}

// One command with a shortcut that works while the menu is closed, whichever control has the
// focus. `text` carries the shortcut after a tab.
QAction* CKazaneDlg::windowCommand(const QString& text, const QKeySequence& shortcut,
                                   const std::function<void()>& run) {
    auto* action = new QAction(text, this);
    action->setShortcuts(platform::ctrlShortcuts(shortcut));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
}

QAction* CKazaneDlg::chartFileCommand(const QString& text, const QKeySequence& shortcut, void (CKazaneDlg::*run)(bool),
                                      bool lowerOnly) {
    return windowCommand(text, shortcut, [this, run, lowerOnly] { (this->*run)(lowerOnly); });
}

void CKazaneDlg::showAboutBox() {
    CAboutDlg about(this);
    about.DoModal();
}

// The settings change how every chart is computed: charts already shown are computed again.
void CKazaneDlg::showSettings() {
    CSettingsDlg settings(this);
    if (settings.exec() == QDialog::Accepted) {
        if (chartComputed_) computeCharts();
        if (comparisonWindow_) comparisonWindow_->refresh();
    }
}

void CKazaneDlg::contextMenuEvent(QContextMenuEvent* event) { windowMenu_->popup(event->globalPos()); }

}  // namespace kazane
