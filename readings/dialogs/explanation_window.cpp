// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window: the cell's name over its paragraphs, read-only and selectable so that a user
// can copy the instants and counts to check them. The main window shows its cells' in it, the
// luck reading its start age's.
#include "readings/dialogs/explanation_window.h"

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

}  // namespace kazane
