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

QMessageBox::StandardButton run(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    if (answerer()) return answerer()(box);
    box.exec();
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
    constexpr QMessageBox::StandardButton Buttons[] = {QMessageBox::Yes, QMessageBox::YesToAll, QMessageBox::NoToAll,
                                                       QMessageBox::Cancel};
    QMessageBox box(QMessageBox::Warning, messageCaption(), text, QMessageBox::NoButton, owner);
    const int count = static_cast<int>(std::min<qsizetype>(choices.size(), std::size(Buttons)));
    for (int i = 0; i < count; ++i) box.addButton(Buttons[i])->setText(choices[i]);
    if (count > 0) {
        box.setDefaultButton(Buttons[count - 1]);
        box.setEscapeButton(box.button(Buttons[count - 1]));
    }
    if (!details.isEmpty()) box.setDetailedText(details);
    const QMessageBox::StandardButton answer = run(box);
    for (int i = 0; i < count; ++i)
        if (answer == Buttons[i]) return i;
    return count - 1;
}

void answerMessageBoxesWith(MessageBoxAnswerer answerer) { platform::answerer() = std::move(answerer); }

}  // namespace kazane::platform
