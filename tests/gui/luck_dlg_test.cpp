// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's window through its real widgets: the keys, both rows and upper-only mode,
// the sex question and its answer kept in the main window's row, the choices of method and years,
// the notice line and the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/profile.h"
#include "reading_dialog_test_support.h"
#include "readings/dialogs/luck_dlg.h"
#include "readings/dialogs/luck_timeline.h"
#include "resources/main_window_template.h"
#include "tests/readings/reading_rows.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using test::pressKey;

constexpr int LuckIndex = 10;

using test::luckRows;

using test::cell;
using test::find;

TEST(LuckDlg, EnterStaysEscAndBackClose) {
    test::expectOnlyBackAndEscapeClose<CLuckDlg>(luckRows(0));
    // Enter in a year box or on the method does not close it either.
    CLuckDlg dialog(nullptr, luckRows(0));
    dialog.show();
    for (const char* name : {"luckFirstYear", "luckMonthYear"}) {
        QSpinBox* box = find<QSpinBox>(dialog, QString::fromLatin1(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << name;
    }
    QComboBox* method = find<QComboBox>(dialog, QStringLiteral("luckMethod"));
    QTest::keyClick(method, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(LuckDlg, BothRowsAndUpperOnly) {
    ASSERT_EQ(setenv("KAZANE_TODAY", "2026-06-15", 1), 0);
    CLuckDlg dialog(nullptr, luckRows(0));
    dialog.show();
    QTabWidget* persons = find<QTabWidget>(dialog, QStringLiteral("luckPersons"));
    ASSERT_EQ(persons->count(), 2);
    EXPECT_EQ(persons->tabText(0), QStringLiteral("上段"));
    EXPECT_EQ(persons->tabText(1), QStringLiteral("鈴木"));
    const QTableWidget* upper = find<QTableWidget>(dialog, QStringLiteral("luckPillars0"));
    ASSERT_EQ(upper->rowCount(), 11);
    EXPECT_EQ(cell(upper, 0, 0), QStringLiteral("月柱"));
    EXPECT_EQ(cell(upper, 1, 1), QStringLiteral("8～17歳"));
    EXPECT_EQ(cell(upper, 1, 3), QStringLiteral("㊍亥"));
    // The 立運 line's tooltip gives its 根拠: 25 days ÷ 3 = 8, remainder 1 dropped.
    bool explained = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("立運 8歳")))
            explained = label->toolTip().contains(QStringLiteral("日数法: 25 ÷ 3 = 8 余り 1"));
    EXPECT_TRUE(explained);
    // A click on it opens the 根拠 window beside the reading with the whole explanation; Esc closes it.
    auto* startAge = find<QLabel>(dialog, QStringLiteral("luckStartAge0"));
    ASSERT_EQ(dialog.startAgeExplanation(), nullptr);
    QTest::mouseClick(startAge, Qt::LeftButton);
    auto* why = qobject_cast<CExplanationWindow*>(dialog.startAgeExplanation());
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->cellName(), QStringLiteral("上段　立運"));
    EXPECT_TRUE(why->text().contains(QStringLiteral("日数法: 25 ÷ 3 = 8 余り 1"))) << why->text().toStdString();
    QTest::keyClick(why, Qt::Key_Escape);
    EXPECT_FALSE(why->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(upper->item(2, 3)->font().bold());  // 2026 lies in the second luck pillar
    // 1974 甲寅, a yang year: a woman runs backward.
    EXPECT_EQ(dialog.person(1).direction, u"逆行（陽年・女性）");
    EXPECT_EQ(find<QTableWidget>(dialog, QStringLiteral("luckYears1"))->rowCount(), 10);
    EXPECT_EQ(cell(find<QTableWidget>(dialog, QStringLiteral("luckYears0")), 0, 0), QStringLiteral("2026"));

    CLuckDlg single(nullptr, luckRows(0, false, true));
    single.show();
    EXPECT_EQ(find<QTabWidget>(single, QStringLiteral("luckPersons"))->count(), 1);
    ASSERT_EQ(unsetenv("KAZANE_TODAY"), 0);
}

TEST(LuckDlg, TheSexIsAskedForAndGoesBackToTheRow) {
    int answeredRow = -1, answeredSex = -1;
    CLuckDlg dialog(nullptr, luckRows(-1), [&](int row, int sex) {
        answeredRow = row;
        answeredSex = sex;
    });
    dialog.show();
    QPushButton* male = find<QPushButton>(dialog, QStringLiteral("luckSex0_0"));
    ASSERT_TRUE(male->isVisible());
    EXPECT_TRUE(dialog.person(0).pillars.empty());
    // Meanwhile the 年運 and 月運 are shown, the luck pillars are not.
    auto* tables = find<QTableWidget>(dialog, QStringLiteral("luckYears0"))->parentWidget()->parentWidget();
    auto* tabs = qobject_cast<QTabWidget*>(tables);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(find<QTableWidget>(dialog, QStringLiteral("luckYears0"))->rowCount(), 10);
    EXPECT_FALSE(find<QPushButton>(dialog, QStringLiteral("luckSex1_1"))->isVisibleTo(&dialog));  // 鈴木 has one
    male->setFocus();
    QTest::keyClick(male, Qt::Key_Space);
    EXPECT_EQ(answeredRow, 0);
    EXPECT_EQ(answeredSex, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(male->isVisible());
    EXPECT_EQ(dialog.person(0).direction, u"逆行（陰年・男性）");
    EXPECT_EQ(find<QTableWidget>(dialog, QStringLiteral("luckPillars0"))->rowCount(), 11);
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(LuckDlg, TheMainWindowKeepsTheAnsweredSex) {
    CKazaneDlg window;
    window.show();
    QListWidget* readings = window.listBox(resources::IdcReadings);
    ASSERT_EQ(window.rows().inputs[0].birth.details.sex, -1);
    QString caption;
    testing::whileModal([&] { readings->setCurrentRow(LuckIndex); },
                        [&](QWidget* modal) {
                            ASSERT_NE(modal, nullptr);
                            caption = modal->windowTitle();
                            QPushButton* female = modal->findChild<QPushButton*>(QStringLiteral("luckSex0_1"));
                            ASSERT_NE(female, nullptr);
                            female->click();
                        });
    EXPECT_EQ(caption, QStringLiteral("大運…人生の十年ごとの流れ"));
    EXPECT_EQ(window.rows().inputs[0].birth.details.sex, 1);
}

TEST(LuckDlg, MethodYearsAndNotice) {
    ChartRows rows = luckRows(0);
    rows.notices[0] = u"※大雪の時刻から3分以内の生まれです";
    CLuckDlg dialog(nullptr, rows);
    dialog.show();
    // The notice line of the row at the dialog's foot, as every reading shows it; none for the lower row.
    const QList<QLabel*> notices = dialog.findChildren<QLabel*>(QStringLiteral("notice"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0]->text().endsWith(QStringLiteral("※大雪の時刻から3分以内の生まれです")));

    find<QComboBox>(dialog, QStringLiteral("luckMethod"))->setCurrentIndex(1);
    EXPECT_EQ(dialog.choices().method, LuckMethod::Minutes);
    EXPECT_EQ(dialog.person(0).course.start.months, 2);
    EXPECT_FALSE(dialog.person(1).problem.empty());  // the lower row has no minute

    find<QSpinBox>(dialog, QStringLiteral("luckFirstYear"))->setValue(2040);
    find<QSpinBox>(dialog, QStringLiteral("luckLastYear"))->setValue(2042);
    EXPECT_EQ(find<QTableWidget>(dialog, QStringLiteral("luckYears0"))->rowCount(), 3);
    EXPECT_EQ(cell(find<QTableWidget>(dialog, QStringLiteral("luckYears0")), 0, 0), QStringLiteral("2040"));
    // The first year may not pass the last: the last follows it.
    find<QSpinBox>(dialog, QStringLiteral("luckFirstYear"))->setValue(2050);
    EXPECT_EQ(find<QSpinBox>(dialog, QStringLiteral("luckLastYear"))->value(), 2050);
    find<QSpinBox>(dialog, QStringLiteral("luckMonthYear"))->setValue(2030);
    const QTableWidget* months = find<QTableWidget>(dialog, QStringLiteral("luckMonths0"));
    ASSERT_EQ(months->rowCount(), 12);
    EXPECT_EQ(cell(months, 0, 0), QStringLiteral("立春"));
    EXPECT_TRUE(cell(months, 0, 1).startsWith(QStringLiteral("2030-02-0")));
}

// The method chosen stays for the next opening, kept in the profile as Options/luckMethod;
// 日数法 is the method of a profile that never kept one.
TEST(LuckDlg, TheMethodIsKeptForTheNextOpening) {
    ASSERT_TRUE(platform::WriteProfileString(u"Options"_s, u"luckMethod"_s, QString()));
    struct Case {
        int chosen;  // the index chosen in the first dialog: 0 日数法, 1 分単位
        QString kept;
        LuckMethod reopened;
    };
    const Case cases[] = {{1, u"minutes"_s, LuckMethod::Minutes}, {0, u"days"_s, LuckMethod::Days}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        {
            CLuckDlg dialog(nullptr, luckRows(0));
            dialog.show();
            find<QComboBox>(dialog, u"luckMethod"_s)->setCurrentIndex(c.chosen);
            dialog.close();
        }
        EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"luckMethod"_s), c.kept);
        CLuckDlg reopened(nullptr, luckRows(0));
        reopened.show();
        EXPECT_EQ(find<QComboBox>(reopened, u"luckMethod"_s)->currentIndex(), c.chosen);
        EXPECT_EQ(reopened.choices().method, c.reopened);
        // The start age follows the method kept: 分単位 counts the leftover months (two here).
        if (c.reopened == LuckMethod::Minutes) {
            EXPECT_EQ(reopened.person(0).course.start.months, 2);
        }
    }
}

// The picture at device pixel ratio 2: the bands' shades differ by class, and the today mark is red.
TEST(LuckDlg, TimelineDrawsBandsAndTodayCrisply) {
    ASSERT_EQ(setenv("KAZANE_TODAY", "2026-06-15", 1), 0);
    CLuckDlg dialog(nullptr, luckRows(0));
    dialog.show();
    LuckTimeline* timeline = find<LuckTimeline>(dialog, QStringLiteral("luckTimeline0"));
    QImage image(timeline->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    timeline->render(&image);
    ASSERT_EQ(unsetenv("KAZANE_TODAY"), 0);
    int red = 0;
    QSet<QRgb> fills;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 60 && c.blue() < 60) ++red;
            fills.insert(c.rgb());
        }
    EXPECT_GT(red, 40) << "no today mark";
    // Strong (帝旺 of 庚午), middle (墓 of 甲戌) and weak (絶 of 乙亥) shades all appear.
    for (const QColor shade : {QColor(44, 82, 140), QColor(128, 160, 205), QColor(222, 231, 243)})
        EXPECT_TRUE(fills.contains(shade.rgb())) << shade.name().toStdString();
}

}  // namespace
}  // namespace kazane
