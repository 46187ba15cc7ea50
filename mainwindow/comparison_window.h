// SPDX-License-Identifier: GPL-3.0-or-later
// 流派比較: one row's birth under every combination of the conventions that can apply to it, in
// a non-modal window opened from the window menu. The charts that differ stand side by side, one
// column each headed by its conventions, the cells that differ marked with the conventions that
// decide them; the sentences that explain each difference below. A double click on a column
// makes its conventions the settings, after a question.
#pragma once

#include <QString>
#include <QWidget>

#include "engine/convention_comparison.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace kazane {

class CKazaneDlg;

class CComparisonWindow : public QWidget {
    Q_OBJECT

public:
    // The comparison of row 0 (upper) or 1 (lower) of the main window.
    CComparisonWindow(CKazaneDlg* mainWindow, int row);

    int row() const { return row_; }
    const ConventionComparison& comparison() const { return comparison_; }
    QTableWidget* grid() const { return grid_; }
    QPlainTextEdit* sentences() const { return sentences_; }
    QLabel* heading() const { return heading_; }

    // Compared again from the row as the main window holds it, under the saved settings and in
    // the main window's notation.
    void refresh();
    // The question, then the column's conventions as the settings, saved, and the charts and the
    // comparison computed again under them. Nothing happens for a column out of range or a "no".
    void applyColumn(int column);

private:
    CKazaneDlg* mainWindow_;
    int row_;
    ConventionComparison comparison_;
    QLabel* heading_;
    QTableWidget* grid_;
    QPlainTextEdit* sentences_;
};

}  // namespace kazane
