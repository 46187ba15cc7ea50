// The window menu: what the system menu holds on Windows (the chart-file commands, the about
// item, move, minimise and close), opened by the "メニュー" button, a right click on the
// window or Alt+Space.
#include "mainwindow/kazane_dlg.h"

#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "app/about_dlg.h"
#include "resources/main_window_template.h"
#include "resources/strings.h"

namespace kazane {

void CKazaneDlg::createWindowMenu() {
    windowMenu_ = new QMenu(this);
    // The chart-file commands go above this separator (addFileCommand); it shows with them.
    fileCommandsEnd_ = windowMenu_->addSeparator();
    fileCommandsEnd_->setVisible(false);

    const QString aboutText = QString::fromStdU16String(std::u16string(resources::AboutItemText));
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

void CKazaneDlg::addChartFileCommands() {
    addFileCommand(QStringLiteral("開く(&O)...\tCtrl+O"), QKeySequence(Qt::CTRL | Qt::Key_O), false,
                   [this] { OpenChartFile(false); });
    addFileCommand(QStringLiteral("名前を付けて保存(&A)...\tCtrl+S"), QKeySequence(Qt::CTRL | Qt::Key_S), false,
                   [this] { SaveChartFile(false); });
    addFileCommand(QStringLiteral("下の段のみ読み込む\tCtrl+Shift+O"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), true,
                   [this] { OpenChartFile(true); });
    addFileCommand(QStringLiteral("下の段のみ保存\tCtrl+Shift+S"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true,
                   [this] { SaveChartFile(true); });
}

QAction* CKazaneDlg::addFileCommand(const QString& text, const QKeySequence& shortcut, bool lowerRowOnly,
                                    std::function<void()> run) {
    auto* action = new QAction(text, this);
    // Alt is never examined for a Ctrl shortcut: Ctrl+Alt+O opens as Ctrl+O does.
    const QKeyCombination keys = shortcut[0];
    action->setShortcuts({shortcut, QKeySequence(QKeyCombination(keys.keyboardModifiers() | Qt::AltModifier, keys.key()))});
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // the shortcut works while the menu is closed, whichever control has the focus
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });

    if (lowerRowOnly) {
        if (!lowerRowMenu_) {
            lowerRowMenu_ = new QMenu(QStringLiteral("下の段のみのファイル操作"), windowMenu_);
            windowMenu_->insertMenu(fileCommandsEnd_, lowerRowMenu_);
        }
        lowerRowMenu_->addAction(action);
        lowerRowCommands_ << action;
        action->setEnabled(!rows_.upperOnly);
    } else {
        windowMenu_->insertAction(lowerRowMenu_ ? lowerRowMenu_->menuAction() : fileCommandsEnd_, action);
    }
    fileCommandsEnd_->setVisible(true);
    return action;
}

void CKazaneDlg::showAboutBox() {
    CAboutDlg about(this);
    about.DoModal();
}

void CKazaneDlg::contextMenuEvent(QContextMenuEvent* event) { windowMenu_->popup(event->globalPos()); }

}  // namespace kazane
