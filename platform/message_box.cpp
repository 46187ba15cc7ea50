// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes with their buttons; one place decides whether a box is shown or answered by a test.
#include "platform/message_box.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QAbstractButton>
#include <QPushButton>

namespace kazane::platform {
namespace {

MessageBoxAnswerer& answerer() {
    static MessageBoxAnswerer current;
    return current;
}

// The button pressed, as a standard button; `clicked`, when given, gets the button itself (none
// from an answerer, which answers with a standard button).
QMessageBox::StandardButton run(QMessageBox& box, QAbstractButton** clicked = nullptr) {
    box.setWindowModality(Qt::ApplicationModal);
    if (answerer()) return answerer()(box);
    box.exec();
    if (clicked != nullptr) *clicked = box.clickedButton();
    return box.standardButton(box.clickedButton());
}

}  // namespace

QString messageCaption() { return QStringLiteral("カザネ"); }

void messageBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, messageCaption(), text, QMessageBox::Ok, owner);
    run(box);
}

void informationBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Information, messageCaption(), text, QMessageBox::Ok, owner);
    run(box);
}

bool askYesNo(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

bool askWhich(QWidget* owner, const QString& text, const QString& first, const QString& second, bool firstIsDefault) {
    QMessageBox box(QMessageBox::Question, messageCaption(), text, QMessageBox::Yes | QMessageBox::No, owner);
    box.button(QMessageBox::Yes)->setText(first);
    box.button(QMessageBox::No)->setText(second);
    box.setDefaultButton(firstIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Esc and the close box keep the default rather than give an answer nobody chose.
    box.setEscapeButton(box.button(firstIsDefault ? QMessageBox::Yes : QMessageBox::No));
    return run(box) == QMessageBox::Yes;
}

std::optional<bool> askWhichOrBack(QWidget* owner, const QString& text, const QString& first, const QString& second,
                                   bool firstIsDefault) {
    QMessageBox box(QMessageBox::Question, messageCaption(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.button(QMessageBox::Yes)->setText(first);
    box.button(QMessageBox::No)->setText(second);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
    box.setDefaultButton(firstIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Esc and the close box give no answer: the question goes back to where it was asked.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (run(box)) {
        case QMessageBox::Yes: return true;
        case QMessageBox::No: return false;
        default: return std::nullopt;
    }
}

int askChoice(QWidget* owner, const QString& text, const QString& details, const QStringList& choices) {
    constexpr QMessageBox::StandardButton Answers[] = {QMessageBox::Yes, QMessageBox::YesToAll, QMessageBox::NoToAll,
                                                       QMessageBox::Cancel};
    QMessageBox box(QMessageBox::Warning, messageCaption(), text, QMessageBox::NoButton, owner);
    const int count = static_cast<int>(std::min<qsizetype>(choices.size(), std::size(Answers)));
    // The choices in the order given, whatever the desktop's button order: each choice is an
    // action, the last (the way back) the rejection, and no style reverses either role.
    QList<QPushButton*> buttons;
    for (int i = 0; i < count; ++i)
        buttons << box.addButton(choices[i], i + 1 < count ? QMessageBox::ActionRole : QMessageBox::RejectRole);
    if (count > 0) {
        box.setDefaultButton(buttons.back());
        box.setEscapeButton(buttons.back());
    }
    if (!details.isEmpty()) box.setDetailedText(details);
    QAbstractButton* clicked = nullptr;
    const QMessageBox::StandardButton answer = run(box, &clicked);
    for (int i = 0; i < count; ++i)
        if (answer == Answers[i] || clicked == buttons[i]) return i;
    return count - 1;
}

void answerMessageBoxesWith(MessageBoxAnswerer answerer) { platform::answerer() = std::move(answerer); }

}  // namespace kazane::platform
