// SPDX-License-Identifier: GPL-3.0-or-later
// Template controls become widgets placed in pixels from dialog units; buttons 1 and 2 are
// wired to OnOK and OnCancel like the standard buttons of a template dialog.
#include "platform/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace kazane::platform {
namespace {

constexpr int IconPixels = 32;

Qt::Alignment textAlignment(unsigned style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & Style::Centered) horizontal = Qt::AlignHCenter;
    if (style & Style::RightAligned) horizontal = Qt::AlignRight;
    return horizontal | ((style & Style::VCentered) ? Qt::AlignVCenter : Qt::AlignTop);
}

QWidget* makeStatic(const ControlTemplate& control, QWidget* parent) {
    constexpr unsigned OwnLayout = Style::BreakAtSpaces | Style::ShrinkToFit | Style::EndEllipsis;
    QLabel* label = (control.style & OwnLayout) ? new StaticText(toQString(control.text), control.style, parent)
                                                : new QLabel(toQString(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(textAlignment(control.style));
    label->setWordWrap((control.style & Style::WordWrap) != 0);
    if (control.style & Style::SunkenFrame) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (control.style & Style::BlackFrame) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget* makeEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new QLineEdit(toQString(control.text), parent);
    edit->setReadOnly((control.style & Style::ReadOnly) != 0);
    edit->setAlignment(textAlignment(control.style) & Qt::AlignHorizontal_Mask);
    return edit;
}

QWidget* makeFrame(const ControlTemplate& control, QWidget* parent) {
    auto* frame = new QFrame(parent);
    if (control.style & Style::SunkenFrame) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (control.style & Style::BlackFrame) frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    return frame;
}

QStringList itemTexts(const ControlTemplate& control) {
    QStringList texts;
    for (std::u16string_view item : control.items) texts << toQString(item);
    return texts;
}

QWidget* makeControl(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::Static: return makeStatic(control, parent);
        case ControlKind::GroupBox: {
            // The caption sits on the frame's top line, as a template's group box draws it.
            auto* group = new QGroupBox(toQString(control.text), parent);
            group->setStyleSheet(
                QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: 0.5em; padding: 0 0.2em; }"));
            return group;
        }
        case ControlKind::Edit: return makeEdit(control, parent);
        case ControlKind::ComboList: {
            auto* combo = new ComboList(parent);
            combo->addItems(itemTexts(control));
            combo->setCurrentIndex(-1);
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new ListBox(parent);
            list->addItems(itemTexts(control));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return list;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(toQString(control.text), parent);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::CheckBox: return new QCheckBox(toQString(control.text), parent);
        case ControlKind::Icon: {
            auto* label = new QLabel(parent);
            label->setPixmap(QApplication::windowIcon().pixmap(IconPixels, IconPixels));
            return label;
        }
        case ControlKind::Frame: return makeFrame(control, parent);
    }
    return new QWidget(parent);
}

}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent) : QDialog(parent), template_(dialogTemplate) {
    // A dialog without an owner is the program's own window: a normal top-level window, so the
    // task bar lists it with its caption and icon. An owned dialog stays a dialog, transient for
    // its owner.
    Qt::WindowFlags flags = (parent ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (template_.style & DialogStyle::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(toQString(template_.caption));
    if (!parent) setWindowIconText(windowTitle());  // the task bar's text while minimised
    setFont(pointFont(template_.fontTenths, toQString(template_.fontFace)));
    units_ = DialogUnits::ofFont(font());
    setFixedSize(units_.toPixelsX(template_.width), units_.toPixelsY(template_.height));
    buildControls();
}

void Dialog::buildControls() {
    QList<QWidget*> groups;
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = makeControl(control, this);
        QRect rect = units_.toPixels(control.rect);
        if (control.kind == ControlKind::Icon) rect.setSize({IconPixels, IconPixels});
        widget->setGeometry(rect);
        widget->setVisible((control.style & Style::Hidden) == 0);
        widget->setEnabled((control.style & Style::Disabled) == 0);
        if (control.kind == ControlKind::GroupBox) groups << widget;
        if (control.id >= 0) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            controls_.insert(control.id, widget);
        }
    }
    // A group frame surrounds its controls, so it lies behind them whatever the template order.
    for (QWidget* group : groups) group->lower();

    if (QPushButton* ok = button(IdOk)) connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    if (QPushButton* cancel = button(IdCancel)) {
        connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
        // Enter on a focused button 2 ("戻　る", "終　了") goes on to the dialog, which runs OnOK:
        // Enter never closes a window; a click, Space, Esc and the close box do.
        cancel->setAutoDefault(false);
    }
}

int Dialog::DoModal() { return exec(); }

void Dialog::EndDialog(int result) { QDialog::done(result); }

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.failed();
}

QWidget* Dialog::control(int id) const { return controls_.value(id, nullptr); }
QLabel* Dialog::label(int id) const { return controlAs<QLabel>(id); }
QLineEdit* Dialog::edit(int id) const { return controlAs<QLineEdit>(id); }
QComboBox* Dialog::comboBox(int id) const { return controlAs<QComboBox>(id); }
QListWidget* Dialog::listBox(int id) const { return controlAs<QListWidget>(id); }
QPushButton* Dialog::button(int id) const { return controlAs<QPushButton>(id); }
QCheckBox* Dialog::checkBox(int id) const { return controlAs<QCheckBox>(id); }

void Dialog::setControlsFont(std::initializer_list<int> ids, const QFont& font) {
    for (int id : ids)
        if (QWidget* widget = control(id)) widget->setFont(font);
}

void Dialog::showControl(int id, bool visible) {
    if (QWidget* widget = control(id)) widget->setVisible(visible);
}

void Dialog::enableControl(int id, bool enabled) {
    if (QWidget* widget = control(id)) widget->setEnabled(enabled);
}

void Dialog::setVisible(bool visible) {
    if (visible && !initialised_) {
        initialised_ = true;
        OnInitDialog();
        fitListBoxes();
    }
    QDialog::setVisible(visible);
}

// A list box shows whole rows: its height shrinks to the rows that fit in the template's
// rectangle, so no half row shows at the bottom. Runs once the dialog has given its fonts.
void Dialog::fitListBoxes() {
    for (const ControlTemplate& control : template_.controls) {
        if (control.kind != ControlKind::ListBox) continue;
        QListWidget* list = listBox(control.id);
        if (!list || list->count() == 0) continue;
        const int rowHeight = list->sizeHintForRow(0);
        const int frame = 2 * list->frameWidth();
        const int height = units_.toPixelsY(control.rect.height);
        if (rowHeight <= 0 || height <= frame + rowHeight) continue;
        list->resize(list->width(), (height - frame) / rowHeight * rowHeight + frame);
    }
}

void Dialog::accept() { OnOK(); }
void Dialog::reject() { OnCancel(); }

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
    if (UpdateData(true)) EndDialog(IdOk);
}

void Dialog::OnCancel() { EndDialog(IdCancel); }

void Dialog::keyPressEvent(QKeyEvent* event) {
    // A focused push button has already taken Enter for itself; any other control passes it on.
    const bool plainKey = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainKey && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnOK();
        return;
    }
    if (plainKey && event->key() == Qt::Key_Escape) {
        OnCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kazane::platform
