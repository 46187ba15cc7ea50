// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window: a small non-modal window beside the chart that shows where the clicked cell
// comes from; a click on another cell replaces its text, Esc closes it.
#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

namespace kazane {

class CExplanationWindow : public QDialog {
    Q_OBJECT

public:
    explicit CExplanationWindow(QWidget* parent);

    // The cell's name ("上段 年柱 基本欄") and its paragraphs as text.
    void showExplanation(const QString& cellName, const QString& text);
    QString cellName() const { return cellName_; }
    QString text() const;
    // Its size where the screen has room: a placement may make it narrower.
    QSize sizeHint() const override;

    // Shows the window (and raises it) without taking the keyboard from `owner`'s window: the
    // desktop is asked not to activate it, and where a platform activates it on showing all the
    // same, the activation goes back to the owner's window at once.
    void showWithoutFocus(QWidget* owner);

protected:
    bool event(QEvent* event) override;

private:
    QString cellName_;
    QPointer<QWidget> giveActivationBackTo_;  // set from showing until the events it caused are handled
    QPlainTextEdit* view_;
};

}  // namespace kazane
