// SPDX-License-Identifier: GPL-3.0-or-later
// 流派比較: the comparison window driven through the window menu and the grid. The birth is the one
// worked by hand for the comparison itself: 2025-02-03 23:30 in 長崎県, male, on the day of 立春
// (23:10) and in the 23:00 hour. Under the term's day the year is 甲辰, at the term's minute 乙巳;
// the current settings' chart comes first.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "engine/conventions.h"
#include "gui_test_support.h"
#include "mainwindow/comparison_window.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/settings_dlg.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "resources/main_window_template.h"
#include "texts/comparison_text.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

constexpr int Upper = 0;
constexpr int Lower = 1;

Birth birthOf(int year, int month, int day, int minute, int prefecture, int sex) {
    Birth birth{year, month, day, minute >= 0 ? hourIndexOfMinute(minute) : 0, {}, westernEra(year)};
    birth.details.clockMinute = minute;
    birth.details.prefecture = prefecture;
    birth.details.sex = sex;
    return birth;
}

QString conventionTitle(std::string_view key) {
    for (const Convention& convention : Conventions)
        if (convention.key == key) return platform::toQString(convention.title);
    ADD_FAILURE() << "no convention " << key;
    return {};
}

class ComparisonWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(saveChartSettings({}));
        window.show();
    }
    void TearDown() override {
        if (window.comparisonWindow()) window.comparisonWindow()->close();
        QApplication::processEvents();
        saveChartSettings({});
    }

    QAction* menuItem(const QString& text) const {
        for (QAction* action : window.windowMenu()->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // The upper row's comparison as the window menu opens it.
    CComparisonWindow* openUpper(const Birth& birth) {
        window.loadRow(Upper, BirthInput{{}, birth, {}}, 0);
        QAction* item = menuItem(u"流派比較（上段）(&H)..."_s);
        if (!item) return nullptr;
        item->trigger();
        return window.comparisonWindow();
    }
    static int gridRow(const QTableWidget* grid, const QString& label) {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->verticalHeaderItem(row)->text() == label) return row;
        return -1;
    }

    // The first column whose year pillar reads `pillar` under the term's minute alone; −1 for none.
    static int yearColumn(const QTableWidget* grid, const QString& pillar) {
        const int year = gridRow(grid, u"年柱"_s);
        for (int column = 0; year >= 0 && column < grid->columnCount(); ++column) {
            const QString heading = grid->horizontalHeaderItem(column)->text();
            if (grid->item(year, column)->text() == pillar && heading.contains(u"節入り時刻で判定"_s) &&
                !heading.contains(u"節入り日で判定"_s))
                return column;
        }
        return -1;
    }

    CKazaneDlg window;
};

TEST_F(ComparisonWindowTest, ShowsEachChartAsAColumnAndMarksWhatDiffers) {
    window.checkBox(resources::IdcStemNotation)->click();  // the classical notation: 甲辰
    CComparisonWindow* comparison = openUpper(birthOf(2025, 2, 3, 23 * 60 + 30, findPrefecture(u"長崎県"), 0));
    ASSERT_TRUE(comparison);
    EXPECT_EQ(comparison->windowTitle(), u"流派比較"_s);
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_FALSE(comparison->isModal());
    const QTableWidget* grid = comparison->grid();
    ASSERT_GT(grid->columnCount(), 1);
    EXPECT_EQ(grid->columnCount(), static_cast<int>(comparison->comparison().columns.size()));
    // Four pillars of five cells each, then the start age.
    ASSERT_EQ(grid->rowCount(), 21);
    EXPECT_EQ(grid->verticalHeaderItem(20)->text(), u"立運"_s);

    // The year: 甲辰 under the term's day (the current settings, first), 乙巳 at its minute.
    const int year = gridRow(grid, u"年柱"_s);
    ASSERT_GE(year, 0);
    EXPECT_EQ(grid->item(year, 0)->text(), u"甲辰"_s);
    const int byMinute = yearColumn(grid, u"乙巳"_s);
    ASSERT_GT(byMinute, 0);
    // A cell that differs from the current settings' is bold on its colour and names the conventions that decide it:
    // the year by the term rule, never by the luck.
    const QTableWidgetItem* marked = grid->item(year, byMinute);
    EXPECT_TRUE(marked->font().bold());
    EXPECT_NE(marked->background().style(), Qt::NoBrush);
    EXPECT_TRUE(marked->toolTip().contains(conventionTitle("term-rule"))) << marked->toolTip().toStdString();
    EXPECT_FALSE(marked->toolTip().contains(conventionTitle("luck-method"))) << marked->toolTip().toStdString();
    // The start age moves with the term rule and the luck method.
    const QString startTip = grid->item(20, 0)->toolTip();
    EXPECT_TRUE(startTip.contains(conventionTitle("term-rule")) && startTip.contains(conventionTitle("luck-method")))
        << startTip.toStdString();
    // Bold are exactly the rows whose texts differ between the columns, in every column.
    for (int row = 0; row < grid->rowCount(); ++row) {
        bool differs = false;
        for (int column = 1; column < grid->columnCount(); ++column)
            differs = differs || grid->item(row, column)->text() != grid->item(row, 0)->text();
        for (int column = 0; column < grid->columnCount(); ++column) {
            EXPECT_EQ(grid->item(row, column)->font().bold(), differs) << row << " " << column;
            EXPECT_EQ(grid->item(row, column)->toolTip().isEmpty(), !differs) << row << " " << column;
            // The colour: where the value is not the current settings'.
            EXPECT_EQ(grid->item(row, column)->background().style() != Qt::NoBrush,
                      grid->item(row, column)->text() != grid->item(row, 0)->text())
                << row << " " << column;
        }
    }

    // Each column is headed by its conventions: the term's minute where the year is 乙巳.
    const QTableWidgetItem* heading = grid->horizontalHeaderItem(byMinute);
    EXPECT_TRUE(heading->text().contains(u"節入り時刻で判定"_s)) << heading->text().toStdString();
    EXPECT_TRUE(heading->toolTip().contains(conventionTitle("term-rule"))) << heading->toolTip().toStdString();
    EXPECT_TRUE(grid->horizontalHeaderItem(0)->text().contains(u"節入り日で判定"_s));
    // A sentence for each convention that changes the chart, the term rule's first, read-only.
    EXPECT_TRUE(comparison->sentences()->isReadOnly());
    const QStringList sentences = comparison->sentences()->toPlainText().split(u'\n');
    EXPECT_EQ(sentences.size(), static_cast<qsizetype>(comparison->comparison().deciding.size()));
    EXPECT_TRUE(sentences.front().contains(u"乙巳"_s)) << sentences.front().toStdString();
}

TEST_F(ComparisonWindowTest, ADoubleClickOnAColumnAsksAndMakesItsConventionsTheSettings) {
    window.checkBox(resources::IdcStemNotation)->click();
    CComparisonWindow* comparison = openUpper(birthOf(2025, 2, 3, 23 * 60 + 30, findPrefecture(u"長崎県"), 0));
    ASSERT_TRUE(comparison);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(comparison));
    QTableWidget* grid = comparison->grid();
    const int columns = grid->columnCount();
    const int byMinute = yearColumn(grid, u"乙巳"_s);
    ASSERT_GT(byMinute, 0);
    EXPECT_EQ(window.rows().charts[Upper].pillars.year.branch, 4);  // 辰

    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::No;
    platform::answerMessageBoxesWith([&](QMessageBox& box) {
        questions << box.text();
        return answer;
    });
    const auto doubleClick = [&](int row, int column) {
        grid->scrollToItem(grid->item(row, column));
        const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
        // A double click as the mouse makes it: the first click, then the second.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    };
    // いいえ leaves everything as it was.
    doubleClick(0, byMinute);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(u"この列の流派を設定にしますか？"_s)) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(u"節入り時刻で判定"_s)) << questions[0].toStdString();
    EXPECT_EQ(loadChartSettings(), ChartSettings{});
    EXPECT_EQ(grid->item(0, 0)->text(), u"甲辰"_s);

    // はい takes the column's conventions: the year at the term's minute, in the profile, in the
    // main window's chart and as the comparison's first column.
    answer = QMessageBox::Yes;
    doubleClick(0, byMinute);
    platform::answerMessageBoxesWith({});
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(loadChartSettings().termRule, TermRule::Time);
    EXPECT_EQ(window.rows().charts[Upper].pillars.year.branch, 5);  // 巳
    EXPECT_EQ(comparison->grid()->item(0, 0)->text(), u"乙巳"_s);
    EXPECT_EQ(comparison->grid()->columnCount(), columns);  // the same charts, in another order
}

TEST_F(ComparisonWindowTest, ABirthNoConventionChangesHasOneColumnAndSaysSo) {
    CComparisonWindow* comparison = openUpper(birthOf(1990, 1, 20, -1, -1, -1));
    ASSERT_TRUE(comparison);
    EXPECT_EQ(comparison->grid()->columnCount(), 1);
    // The hour unknown: the four cells of the hour pillar are not compared, nor the start age.
    EXPECT_EQ(comparison->grid()->rowCount(), 15);
    for (int row = 0; row < comparison->grid()->rowCount(); ++row)
        EXPECT_FALSE(comparison->grid()->item(row, 0)->font().bold()) << row;
    EXPECT_EQ(comparison->sentences()->toPlainText(), platform::toQString(AllAlikeText));
}

TEST_F(ComparisonWindowTest, TheLowerRowsComparisonIsGreyedInUpperOnlyMode) {
    QAction* lower = menuItem(u"流派比較（下段）(&L)..."_s);
    ASSERT_TRUE(lower);
    window.checkBox(resources::IdcUpperOnly)->click();
    EXPECT_FALSE(lower->isEnabled());
    lower->trigger();
    EXPECT_FALSE(window.comparisonWindow());
    window.checkBox(resources::IdcUpperOnly)->click();
    ASSERT_TRUE(lower->isEnabled());
    lower->trigger();
    ASSERT_TRUE(window.comparisonWindow());
    EXPECT_EQ(window.comparisonWindow()->row(), Lower);
}

}  // namespace
}  // namespace kazane
