// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: modal, owned by the dialog that shows them. Tests answer them through
// answerMessageBoxesWith instead of reaching into a shown box.
#pragma once

#include <functional>
#include <optional>

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kazane::platform {

// The caption of every message box: the application's title, "カザネ".
QString messageCaption();

// Shows `text` with a warning icon and an OK button over `owner`; returns when the user
// closes it.
void messageBox(QWidget* owner, const QString& text);

// Shows `text` with an information icon and an OK button: news of a task that went well.
void informationBox(QWidget* owner, const QString& text);

// Asks `text` with はい and いいえ (いいえ the default) over `owner`; true for はい.
bool askYesNo(QWidget* owner, const QString& caption, const QString& text);

// Asks `text` with two buttons, `first` and `second` (the default: `first` when firstIsDefault);
// true for `first`; Esc and the close box give the default. An answerer presses them as
// QMessageBox::Yes and QMessageBox::No.
bool askWhich(QWidget* owner, const QString& text, const QString& first, const QString& second, bool firstIsDefault);

// The same question with a third button, キャンセル: true for `first`, false for `second`, nothing
// for キャンセル, Esc or the close box, which go back to where the question was asked. An
// answerer presses them as QMessageBox::Yes, QMessageBox::No and QMessageBox::Cancel.
std::optional<bool> askWhichOrBack(QWidget* owner, const QString& text, const QString& first, const QString& second,
                                   bool firstIsDefault);

// Asks `text` with one button for each of `choices` (at most four), shown in that order on every
// desktop, the last the default and the answer of Esc; `details` behind the box's 詳細 button.
// Returns the index of the choice. An answerer presses them as QMessageBox::Yes, YesToAll,
// NoToAll and Cancel in that order.
int askChoice(QWidget* owner, const QString& text, const QString& details, const QStringList& choices);

// Tests: while an answerer is set, no box is shown; each box, fully built, is handed to the
// answerer, which returns the button the user would press. An empty function shows boxes again.
using MessageBoxAnswerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
void answerMessageBoxesWith(MessageBoxAnswerer answerer);

}  // namespace kazane::platform
