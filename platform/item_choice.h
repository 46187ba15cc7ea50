// SPDX-License-Identifier: GPL-3.0-or-later
// A choice of one item from a list (the book's backups, for one), in a modal dialog. Tests
// answer it through answerItemChoicesWith instead of reaching into a shown dialog.
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

class QInputDialog;
class QWidget;

namespace kazane::platform {

// Shows `items` (the first selected) under `label` over `owner`; the index of the item chosen,
// or −1 when the dialog was cancelled.
int chooseItem(QWidget* owner, const QString& title, const QString& label, const QStringList& items);

// The dialog chooseItem shows: at least as wide as its title needs on a title bar.
std::unique_ptr<QInputDialog> itemChoiceDialog(QWidget* owner, const QString& title, const QString& label,
                                               const QStringList& items);

// Tests: while an answerer is set, no dialog is shown; it gets the items and returns the index
// the user would choose (−1 to cancel). An empty function shows dialogs again.
using ItemChoiceAnswerer = std::function<int(const QStringList& items)>;
void answerItemChoicesWith(ItemChoiceAnswerer answerer);

}  // namespace kazane::platform
