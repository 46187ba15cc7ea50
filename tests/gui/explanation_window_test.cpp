// SPDX-License-Identifier: GPL-3.0-or-later
// The 根拠 window driven as a user drives it: a click on a chart cell opens it beside the chart
// with that cell's paragraphs, further clicks change what it shows, F1 on a focused cell and the
// window menu's "この欄の根拠…" on a right click do the same, Esc closes it (and only it, wherever
// the focus is); empty cells open nothing and clear an open window. It opens beside the chart
// without taking the focus from the grid, covering no cell.
//
// The window opens on 2001-01-01 with the hour unknown: before 立春, so the year pillar is 2000's
// 庚辰 (the 17th of the cycle: 2000 − 1984 = 16 after 甲子), a 1月 birth; the hour cells are empty.
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/window_placement.h"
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
    // The chart's cells on the screen.
    std::vector<QRect> cellsOnScreen() const {
        std::vector<QRect> cells;
        for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id)
            cells.emplace_back(window.label(id)->mapToGlobal(QPoint(0, 0)), window.label(id)->size());
        return cells;
    }
    void activate() {
        window.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window.isActiveWindow());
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
    // Beside the chart, over none of its cells.
    for (const QRect& place : cellsOnScreen()) EXPECT_FALSE(shown->frameGeometry().intersects(place));

    QTest::mouseClick(cell(resources::GodsColumn, 1), Qt::LeftButton);
    EXPECT_EQ(window.explanationWindow(), shown);
    EXPECT_EQ(shownCell(), u"上段 月柱 通変星"_s);
    EXPECT_TRUE(shownText().startsWith(u"【月柱の通変星】\n月干: 日干 "_s)) << shownText().toStdString();

    // The hour is unknown: its cells are empty, and a click on one clears the window instead of
    // leaving the month's paragraph beside it.
    ASSERT_TRUE(cell(resources::BasicColumn, 3)->text().isEmpty());
    QTest::mouseClick(cell(resources::BasicColumn, 3), Qt::LeftButton);
    EXPECT_TRUE(open());
    EXPECT_EQ(shownCell(), u"上段 時柱 基本欄"_s);
    EXPECT_TRUE(shownText().isEmpty()) << shownText().toStdString();

    // Esc closes it; a click on an empty cell does not open it again.
    key(shown, Qt::Key_Escape);
    EXPECT_FALSE(open());
    QTest::mouseClick(cell(resources::StagesColumn, 3), Qt::LeftButton);
    EXPECT_FALSE(open());
}

// 根拠 explains the chart on screen: a row changed since 図式作成 (to 2001-03-01, after 立春)
// changes neither the cells nor their explanations until the chart is made again.
TEST_F(ExplanationWindowTest, TheExplanationIsOfTheChartOnScreen) {
    testing::choose(window.comboBox(resources::RowControls[0].month), u"3"_s);
    window.checkBox(resources::IdcStemNotation)->click();  // the notation redraws the cells
    window.checkBox(resources::IdcStemNotation)->click();
    const QString year = u"→ 2000年の干支 庚辰（60干支の17番目）"_s;
    EXPECT_TRUE(cell(resources::BasicColumn, 0)->toolTip().contains(year)) << cell(0, 0)->toolTip().toStdString();
    QTest::mouseClick(cell(resources::BasicColumn, 0), Qt::LeftButton);
    EXPECT_TRUE(shownText().contains(year)) << shownText().toStdString();

    window.button(resources::IdcCompute)->click();
    EXPECT_TRUE(shownText().contains(u"→ 2001年の干支 辛巳（60干支の18番目）"_s)) << shownText().toStdString();
}

TEST_F(ExplanationWindowTest, F1OnAFocusedCellAndTheCellsAfterTheChartButtonInTheTabOrder) {
    EXPECT_EQ(window.button(resources::IdcCompute)->nextInFocusChain(), cell(resources::BasicColumn, 0));
    EXPECT_EQ(cell(resources::BasicColumn, 0)->nextInFocusChain(), cell(resources::GodsColumn, 0));
    QLabel* stage = cell(resources::StagesColumn, 2);
    EXPECT_EQ(stage->focusPolicy(), Qt::StrongFocus);
    // The focused cell is drawn with a frame of its own: a user sees which cell F1 explains.
    const QImage unfocused = window.grab(stage->geometry()).toImage();
    window.activateWindow();
    stage->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(stage->hasFocus());
    EXPECT_NE(window.grab(stage->geometry()).toImage(), unfocused);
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

// A 特殊星 cell that had the focus is drawn as before, in its own face and size: the focus frame
// is the window's, not the cell's style.
TEST_F(ExplanationWindowTest, AStarCellKeepsItsFontAfterItHadTheFocus) {
    activate();
    QLabel* stars = nullptr;  // the first star cell with stars of either chart
    for (int place = 0; place < 8 && !stars; ++place)
        if (!cell(resources::StarsColumn, place % 4, place / 4)->text().isEmpty())
            stars = cell(resources::StarsColumn, place % 4, place / 4);
    ASSERT_NE(stars, nullptr);
    const QFont font = stars->font();
    const QImage before = stars->grab().toImage();
    QTest::mouseClick(stars, Qt::LeftButton);
    ASSERT_TRUE(stars->hasFocus());
    QTest::keyClick(stars, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(stars->hasFocus());
    EXPECT_EQ(stars->font(), font);
    EXPECT_EQ(stars->font().family(), font.family());
    EXPECT_EQ(stars->grab().toImage(), before);
}

// Esc with the 根拠 window open closes that window and nothing else, wherever the focus is in
// the main window (after a click on another cell, after 図式作成, in a name edit or the readings
// list); with none open, Esc closes the main window as it always has.
TEST_F(ExplanationWindowTest, EscClosesTheExplanationFirstWhereverTheFocusIs) {
    activate();
    const struct Case {
        const char* where;
        std::function<QWidget*()> focus;
    } cases[] = {
        {"another cell",
         [this] {
             QTest::mouseClick(cell(resources::StagesColumn, 2), Qt::LeftButton);
             return static_cast<QWidget*>(cell(resources::StagesColumn, 2));
         }},
        {"図式作成",
         [this] {
             QPushButton* compute = window.button(resources::IdcCompute);
             compute->setFocus(Qt::TabFocusReason);
             QTest::keyClick(compute, Qt::Key_Space);
             return static_cast<QWidget*>(compute);
         }},
        {"a name edit",
         [this] {
             QLineEdit* name = window.edit(resources::RowControls[0].name);
             name->setFocus(Qt::TabFocusReason);
             return static_cast<QWidget*>(name);
         }},
        {"the readings list",
         [this] {
             QListWidget* readings = window.listBox(resources::IdcReadings);
             readings->setFocus(Qt::TabFocusReason);
             return static_cast<QWidget*>(readings);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QTest::mouseClick(cell(resources::BasicColumn, 1), Qt::LeftButton);
        ASSERT_TRUE(open());
        QWidget* focused = c.focus();
        QApplication::processEvents();
        ASSERT_TRUE(focused->hasFocus());
        ASSERT_TRUE(open());
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(open());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.result(), 0);
    }
    // None open: Esc ends the main window.
    QTest::keyClick(cell(resources::StagesColumn, 2), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Opening it leaves the main window active and the clicked cell focused, the first time too.
TEST_F(ExplanationWindowTest, OpeningLeavesTheFocusInTheGrid) {
    activate();
    for (const int pillar : {0, 1}) {
        QLabel* clicked = cell(resources::GodsColumn, pillar);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(open());
        EXPECT_EQ(QApplication::activeWindow(), &window) << pillar;
        EXPECT_TRUE(clicked->hasFocus()) << pillar;
    }
    // Closed and opened again: the same.
    QTest::keyClick(cell(resources::GodsColumn, 1), Qt::Key_Escape);
    ASSERT_FALSE(open());
    QTest::mouseClick(cell(resources::StagesColumn, 0), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(open());
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_TRUE(cell(resources::StagesColumn, 0)->hasFocus());
}

// Where the window goes, on the screens of a desktop and of a laptop, beside a main window of
// 826 × 580 whose chart spans x 215 to 810 of it: on the side with room, narrowed when neither
// side holds it whole, and over the input panel only when neither holds even the narrowest.
TEST(ExplanationPlacement, BesideTheChartOnEveryScreen) {
    const QSize owner(826, 580);
    const QSize preferred(460, 320);
    constexpr int Narrowest = 240;
    constexpr int Gap = 8;
    const struct Case {
        const char* what;
        QRect screen;
        QPoint ownerAt;
        QRect expected;
    } cases[] = {
        {"1920: right, whole", {0, 0, 1920, 1040}, {547, 240}, {1381, 240, 460, 320}},
        {"1366, centred: right, narrowed", {0, 0, 1366, 738}, {270, 89}, {1104, 89, 262, 320}},
        {"1366, at the right edge: left, whole", {0, 0, 1366, 738}, {540, 89}, {72, 89, 460, 320}},
        {"1366, low: moved up onto the screen", {0, 0, 1366, 738}, {0, 600}, {834, 418, 460, 320}},
        {"1024: over the input panel", {0, 0, 1024, 738}, {99, 89}, {0, 89, 306, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect frame(c.ownerAt, owner);
        const QRect chart = QRect(215, 10, 595, 400).translated(c.ownerAt);
        const QRect placed = platform::placeBeside(frame, chart, c.screen, preferred, Narrowest, Gap);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.screen.contains(placed));
        EXPECT_FALSE(placed.intersects(chart));
    }
}

}  // namespace
}  // namespace kazane
