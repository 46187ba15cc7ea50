// SPDX-License-Identifier: GPL-3.0-or-later
// A choice of one item from a list.
#include "platform/item_choice.h"

#include <utility>

#include <QInputDialog>

namespace kazane::platform {
namespace {

ItemChoiceAnswerer& answerer() {
    static ItemChoiceAnswerer current;
    return current;
}

}  // namespace

int chooseItem(QWidget* owner, const QString& title, const QString& label, const QStringList& items) {
    if (answerer()) return answerer()(items);
    bool chosen = false;
    const QString item = QInputDialog::getItem(owner, title, label, items, 0, false, &chosen);
    return chosen ? static_cast<int>(items.indexOf(item)) : -1;
}

void answerItemChoicesWith(ItemChoiceAnswerer answerer) { platform::answerer() = std::move(answerer); }

}  // namespace kazane::platform
