// SPDX-License-Identifier: GPL-3.0-or-later
// Each binding reads or writes one control; the kind of widget behind the id decides how.
#include "platform/data_exchange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/dialog.h"
#include "platform/message_box.h"

namespace kazane::platform {
namespace {

// Checked in order. A check box is a QAbstractButton, so it gives its label, and a combo box gives
// its shown item. Any other widget gives its window title, and a missing control (null) gives an
// empty string.
QString widgetText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return widget ? widget->windowTitle() : QString();
}

// There is no branch for a combo box or any other kind, so such a control keeps its text.
void setWidgetText(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

}  // namespace

QString integerMessage() { return QStringLiteral("整数を入力してください。"); }

QString integerRangeMessage(int minimum, int maximum) {
    return QStringLiteral("%1 から %2 までの整数を入力してください。").arg(minimum).arg(maximum);
}

DataExchange::DataExchange(Dialog& dialog, bool fromControls) : dialog_(dialog), fromControls_(fromControls) {}

// Does nothing once an earlier binding of this pass has failed.
void DataExchange::text(int id, QString& value) {
    if (!proceed()) return;
    QWidget* widget = dialog_.control(id);
    if (fromControls_)
        value = widgetText(widget);
    else
        setWidgetText(widget, value);
}

// Goes through the QString overload. The value is written back only when reading the controls and
// that read did not fail, so a skipped binding leaves it unchanged.
void DataExchange::text(int id, std::u16string& value) {
    QString text = QString::fromStdU16String(value);
    this->text(id, text);
    if (fromControls_ && proceed()) value = text.toStdU16String();
}

void DataExchange::comboIndex(int id, int& value) {
    if (!proceed()) return;
    QComboBox* combo = dialog_.comboBox(id);
    // An id that has no combo box behind it is skipped without failing the exchange.
    if (!combo) return;
    if (fromControls_)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value);
}

void DataExchange::listIndex(int id, int& value) {
    if (!proceed()) return;
    QListWidget* list = dialog_.listBox(id);
    if (!list) return;
    if (fromControls_)
        value = list->currentRow();
    else
        list->setCurrentRow(value);
}

void DataExchange::check(int id, bool& value) {
    if (!proceed()) return;
    auto* button = qobject_cast<QAbstractButton*>(dialog_.control(id));
    if (!button) return;
    if (fromControls_)
        value = button->isChecked();
    else
        button->setChecked(value);
}

void DataExchange::integer(int id, int& value, int minimum, int maximum) {
    if (!proceed()) return;
    QWidget* widget = dialog_.control(id);
    // Writing puts the number in as text, with no range check.
    if (!fromControls_) {
        setWidgetText(widget, QString::number(value));
        return;
    }
    bool isNumber = false;
    // Parsed as long long, so text such as "3000000000" fails the range check rather than the
    // parse, and the later cast to int only sees values in range. Empty text is not a number.
    const long long number = widgetText(widget).trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        fail(id, integerMessage());
        return;
    }
    if (number < minimum || number > maximum) {
        fail(id, integerRangeMessage(minimum, maximum));
        return;
    }
    value = static_cast<int>(number);
}

void DataExchange::fail(int id, const QString& message) {
    // Set first, so every later binding of this pass returns at once.
    failed_ = true;
    messageBox(&dialog_, message);
    if (QWidget* widget = dialog_.control(id)) {
        widget->setFocus(Qt::OtherFocusReason);
        // Selecting the whole text lets the user type straight over the rejected entry.
        if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    }
}

}  // namespace kazane::platform
