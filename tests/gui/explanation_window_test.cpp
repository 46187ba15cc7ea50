// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window driven as a user drives it: a click on a chart cell opens it beside the chart
// with that cell's paragraphs, further clicks change what it shows, F1 on a focused cell and the
// window menu's "この欄の根拠…" on a right click do the same, Esc closes it; empty cells do nothing.
//
// The window opens on 2001-01-01 with the hour unknown: before 立春, so the year pillar is 2000's
// 庚辰 (the 17th of the cycle: 2000 − 1984 = 16 after 甲子), a 1月 birth; the hour cells are empty.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "resources/main_window_template.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using resources::cellId;

class ExplanationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.checkBox(resources::IdcStemNotation)->click();  // 庚辰, not 金辰
        window.button(resources::IdcCompute)->click();
    }
    QLabel* cell(int column, int pillar, int row = 0) const { return window.label(cellId(row, column, pillar)); }
    QString shownText() const {
        const CExplanationWindow* shown = window.explanationWindow();
        return shown ? shown->text() : QString();
    }
    QString shownCell() const {
        const CExplanationWindow* shown = window.explanationWindow();
        return shown ? shown->cellName() : QString();
    }
    bool open() const {
        const CExplanationWindow* shown = window.explanationWindow();
        return shown && shown->isVisible();
    }
    static void key(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    CKazaneDlg window;
};

TEST_F(ExplanationWindowTest, ClickOpensTheCellsParagraphsAndFollowsFurtherClicks) {
    ASSERT_FALSE(open());
    QTest::mouseClick(cell(resources::BasicColumn, 0), Qt::LeftButton);
    ASSERT_TRUE(open());
    CExplanationWindow* shown = window.explanationWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), u"根拠"_s);
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(shownCell(), u"上段 年柱 基本欄"_s);
    // The 基本欄 holds the pillar and its hidden stem.
    EXPECT_TRUE(shownText().startsWith(u"【年柱】\n"_s)) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(u"→ 2000年の干支 庚辰（60干支の17番目）"_s)) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(u"\n\n【年柱の蔵干】\n立春前の生まれのため前年の年支 辰 の本気 → 戊"_s));
    // Beside the main window, not over it.
    EXPECT_GE(shown->x(), window.frameGeometry().right());

    QTest::mouseClick(cell(resources::GodsColumn, 1), Qt::LeftButton);
    EXPECT_EQ(window.explanationWindow(), shown);
    EXPECT_EQ(shownCell(), u"上段 月柱 通変星"_s);
    EXPECT_TRUE(shownText().startsWith(u"【月柱の通変星】\n月干: 日干 "_s)) << shownText().toStdString();

    // The hour is unknown: its cells are empty and a click on one changes nothing.
    ASSERT_TRUE(cell(resources::BasicColumn, 3)->text().isEmpty());
    QTest::mouseClick(cell(resources::BasicColumn, 3), Qt::LeftButton);
    EXPECT_EQ(shownCell(), u"上段 月柱 通変星"_s);

    // Esc closes it; a click on an empty cell does not open it again.
    key(shown, Qt::Key_Escape);
    EXPECT_FALSE(open());
    QTest::mouseClick(cell(resources::StagesColumn, 3), Qt::LeftButton);
    EXPECT_FALSE(open());
}

TEST_F(ExplanationWindowTest, F1OnAFocusedCellAndTheCellsAfterTheChartButtonInTheTabOrder) {
    EXPECT_EQ(window.button(resources::IdcCompute)->nextInFocusChain(), cell(resources::BasicColumn, 0));
    EXPECT_EQ(cell(resources::BasicColumn, 0)->nextInFocusChain(), cell(resources::GodsColumn, 0));
    QLabel* stage = cell(resources::StagesColumn, 2);
    EXPECT_EQ(stage->focusPolicy(), Qt::StrongFocus);
    // The focused cell is drawn with a frame of its own: a user sees which cell F1 explains.
    const QImage unfocused = stage->grab().toImage();
    window.activateWindow();
    stage->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(stage->hasFocus());
    EXPECT_NE(stage->grab().toImage(), unfocused);
    key(stage, Qt::Key_F1);
    ASSERT_TRUE(open());
    EXPECT_EQ(shownCell(), u"上段 日柱 十二運"_s);
    EXPECT_TRUE(shownText().startsWith(u"【日柱の十二運】\n日干 "_s));
}

TEST_F(ExplanationWindowTest, RightClickOnACellPutsTheItemFirstInTheWindowMenu) {
    QLabel* target = cell(resources::StagesColumn, 1, 1);  // the lower chart's 月柱 十二運
    QContextMenuEvent onCell(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &onCell);
    QMenu* menu = window.windowMenu();
    ASSERT_TRUE(menu->isVisible());
    QAction* first = menu->actions().value(0);
    EXPECT_EQ(first, window.cellExplanationAction());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->text().startsWith(u"この欄の根拠"_s));
    first->trigger();
    menu->hide();
    ASSERT_TRUE(open());
    EXPECT_EQ(shownCell(), u"下段 月柱 十二運"_s);
    EXPECT_TRUE(shownText().startsWith(u"【月柱の十二運】\n"_s));
    QApplication::processEvents();

    // A right click elsewhere on the window opens the same menu without the item.
    QContextMenuEvent onWindow(QContextMenuEvent::Mouse, QPoint(2, 2), window.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&window, &onWindow);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(window.cellExplanationAction()->isVisible());
    menu->hide();
}

TEST_F(ExplanationWindowTest, EachFilledCellHasItsOneLineTooltip) {
    const QString tip = cell(resources::BasicColumn, 0)->toolTip();
    EXPECT_TRUE(tip.startsWith(u"【年柱】"_s)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(u"【年柱の蔵干】"_s));
    EXPECT_FALSE(tip.contains(u'\n'));
    EXPECT_TRUE(cell(resources::StarsColumn, 3)->toolTip().isEmpty());  // the hour's, empty
}

}  // namespace
}  // namespace kazane
