// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window: a small non-modal window beside the chart that shows where the clicked cell
// comes from; a click on another cell replaces its text, Esc closes it.
#pragma once

#include <QDialog>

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

private:
    QString cellName_;
    QPlainTextEdit* view_;
};

}  // namespace kazane
