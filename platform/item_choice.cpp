// SPDX-License-Identifier: GPL-3.0-or-later
// A choice of one item from a list.
#include "platform/item_choice.h"

#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>

namespace kazane::platform {
namespace {

ItemChoiceAnswerer& answerer() {
    static ItemChoiceAnswerer current;
    return current;
}

// What a title bar takes beside its title: the icon and the window buttons, with room to spare.
constexpr int TitleBarAllowance = 180;

}  // namespace

std::unique_ptr<QInputDialog> itemChoiceDialog(QWidget* owner, const QString& title, const QString& label,
                                               const QStringList& items) {
    auto dialog = std::make_unique<QInputDialog>(owner);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    if (!items.isEmpty()) dialog->setTextValue(items.front());
    // A dialog as narrow as its list would cut its own title on the title bar. Its layout sets
    // the dialog's own minimum from its contents: the list is made wide enough.
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    if (auto* list = dialog->findChild<QComboBox*>())
        list->setMinimumWidth(titleMetrics.horizontalAdvance(title) + TitleBarAllowance);
    return dialog;
}

int chooseItem(QWidget* owner, const QString& title, const QString& label, const QStringList& items) {
    if (answerer()) return answerer()(items);
    const std::unique_ptr<QInputDialog> dialog = itemChoiceDialog(owner, title, label, items);
    if (dialog->exec() != QDialog::Accepted) return -1;
    // By its place in the list: two items may read alike.
    const auto* list = dialog->findChild<QComboBox*>();
    return list != nullptr ? list->currentIndex() : static_cast<int>(items.indexOf(dialog->textValue()));
}

void answerItemChoicesWith(ItemChoiceAnswerer answerer) { platform::answerer() = std::move(answerer); }

}  // namespace kazane::platform
