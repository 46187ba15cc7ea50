// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers for the personality, fortune and love windows: a real pair of births as the
// readings list hands it over, the text a control shows, and a key pressed in a window.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "engine/chart.h"
#include "engine/records.h"
#include "platform/dialog.h"

namespace kazane::test {

// Upper: 2000-01-01 11:00, 己卯 丙子 戊午 戊午, month stars 正財 (hidden) and 偏印, no name.
// Lower: 1974-03-15 7:00, 甲寅 丁卯 乙卯 庚辰, month stars 劫財 (hidden) and 食神, "鈴木".
inline ChartRows samplePair(int readingIndex, bool classical = false, bool upperOnly = false) {
    ChartRows rows;
    rows.inputs[1].name = u"鈴木";
    rows.charts[0] = computeChart(2000, 1, 1, 7);
    rows.charts[1] = computeChart(1974, 3, 15, 5);
    rows.readingIndex = readingIndex;
    rows.stemNotation = classical;
    rows.upperOnly = upperOnly;
    return rows;
}

// A static's text or a group box's caption.
inline QString shownText(const platform::Dialog& dialog, int id) {
    if (auto* frame = dialog.controlAs<QGroupBox>(id)) return frame->title();
    return dialog.label(id)->text();
}

inline void pressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A named child of a reading, which the test expects to be there.
template <class Widget>
Widget* find(const QWidget& dialog, const QString& name) {
    Widget* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// The text of a table's cell; empty where there is none.
inline QString cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// Enter leaves a reading open; Esc closes it, and so does "戻　る" in a fresh one.
template <class ReadingDialog>
void expectOnlyBackAndEscapeClose(const ChartRows& rows) {
    ReadingDialog dialog(nullptr, rows);
    dialog.show();
    pressKey(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter closed the reading";
    pressKey(&dialog, Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible()) << "keypad Enter closed the reading";
    pressKey(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "Esc left the reading open";

    ReadingDialog again(nullptr, rows);
    again.show();
    EXPECT_EQ(again.button(platform::IdCancel)->text(), QStringLiteral("戻　る"));
    EXPECT_FALSE(again.button(platform::IdOk)->isVisible());
    again.button(platform::IdCancel)->click();
    EXPECT_FALSE(again.isVisible()) << "戻　る left the reading open";

    // With the focus on "戻　る" (where a reading opens), Enter leaves it open and Space closes it.
    ReadingDialog focused(nullptr, rows);
    focused.show();
    focused.activateWindow();
    QPushButton* back = focused.button(platform::IdCancel);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    QTest::keyClick(back, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(focused.isVisible()) << "Enter on 戻　る closed the reading";
    QTest::keyClick(back, Qt::Key_Space);
    EXPECT_FALSE(focused.isVisible()) << "Space on 戻　る left the reading open";
}

}  // namespace kazane::test
