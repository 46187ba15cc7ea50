// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window: the cell's name over its paragraphs, read-only and selectable so that a user
// can copy the instants and counts to check them. The main window shows its cells' in it, the
// luck reading its start age's.
#include "readings/dialogs/explanation_window.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kazane {

namespace {
constexpr int WindowWidth = 460;
constexpr int WindowHeight = 320;
}  // namespace

CExplanationWindow::CExplanationWindow(QWidget* parent) : QDialog(parent), view_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("根拠"));
    setModal(false);
    setObjectName(QStringLiteral("explanationWindow"));
    // It opens beside what it explains without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("cellName"));
    layout->addWidget(heading);
    layout->addWidget(view_);
    resize(WindowWidth, WindowHeight);
}

void CExplanationWindow::showExplanation(const QString& cellName, const QString& text) {
    cellName_ = cellName;
    findChild<QLabel*>(QStringLiteral("cellName"))->setText(cellName);
    view_->setPlainText(text);
}

QString CExplanationWindow::text() const { return view_->toPlainText(); }

QSize CExplanationWindow::sizeHint() const { return {WindowWidth, WindowHeight}; }

void CExplanationWindow::showWithoutFocus(QWidget* owner) {
    const bool ownerActive = owner->isActiveWindow();
    show();
    raise();
    if (!ownerActive) return;
    giveActivationBackTo_ = owner->window();
    // Once the loop has handled what showing queued and waits for the user, an activation is the
    // user's own (a click into the window to select its text) and stays.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { giveActivationBackTo_ = nullptr; },
            Qt::SingleShotConnection);
}

bool CExplanationWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && giveActivationBackTo_) {
        QWidget* owner = giveActivationBackTo_;
        giveActivationBackTo_ = nullptr;
        owner->activateWindow();
    }
    return QDialog::event(event);
}

}  // namespace kazane
