// SPDX-License-Identifier: GPL-3.0-or-later
// The birth details in the window, driven as a user drives them: the "詳細…" button and its
// dialog, the summary on the row, the hour list that follows a clock time, summer time refused
// or asked through the message-box seam, the notice line under a chart and in the readings,
// and a chart file saved and opened through the window.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include "../cli/tool_run.h"
#include "engine/chart.h"
#include "gui_test_support.h"
#include "mainwindow/birth_details_dlg.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "readings/catalogue.h"
#include "readings/dialogs/open_reading.h"
#include "resources/main_window_template.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using resources::RowControls;
using testing::choose;
using testing::whileModal;

constexpr int Hokkaido = 0;
constexpr int Upper = 0;
constexpr int Lower = 1;
constexpr int TypedLongitudeEntry = PrefectureCount + 1;  // after なし and the 47 prefectures

// What the dialog's user types and chooses.
struct Entries {
    QString clock = {};
    int sex = 0;    // 指定しない, 男, 女
    int place = 0;  // 指定しない, 北海道 … 沖縄県, 経度で指定
    QString longitude = {};
    QString utcOffset = u"+09:00"_s;
};

void fill(CBirthDetailsDlg& dialog, const Entries& entries) {
    dialog.clockEdit()->setText(entries.clock);
    dialog.sexList()->setCurrentIndex(entries.sex);
    dialog.placeList()->setCurrentIndex(entries.place);
    dialog.longitudeEdit()->setText(entries.longitude);
    dialog.utcOffsetEdit()->setText(entries.utcOffset);
}

// Message boxes are read and answered through the program's seam while this lives.
struct MessageBoxes {
    explicit MessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok) {
        platform::answerMessageBoxesWith([this, answer](QMessageBox& box) {
            texts << box.text();
            buttons << (box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes)->text() : QString())
                    << (box.button(QMessageBox::No) ? box.button(QMessageBox::No)->text() : QString());
            return answer;
        });
    }
    ~MessageBoxes() { platform::answerMessageBoxesWith({}); }
    QStringList texts;
    QStringList buttons;
};

class BirthDetailsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    QComboBox* combo(int id) const { return window.comboBox(id); }
    QLabel* summary(int row) const { return window.label(RowControls[row].summary); }
    QLabel* notice(int row) const { return window.label(RowControls[row].notice); }

    void enter(int row, const QString& era, const QString& year, const QString& month, const QString& day) {
        const auto& ids = RowControls[row];
        choose(combo(ids.era), era);
        choose(combo(ids.year), year);
        choose(combo(ids.month), month);
        choose(combo(ids.day), day);
    }
    // Clicks the row's "詳細…", fills the dialog that opens and presses OK.
    void giveDetails(int row, const Entries& entries) {
        whileModal([&] { window.button(RowControls[row].details)->click(); },
                   [&](QWidget* modal) {
                       auto* dialog = qobject_cast<CBirthDetailsDlg*>(modal);
                       ASSERT_NE(dialog, nullptr) << "詳細… opened no details dialog";
                       fill(*dialog, entries);
                       dialog->accept();
                   });
    }
    BirthDetails details(int row) const { return window.rows().inputs[static_cast<std::size_t>(row)].birth.details; }

    CKazaneDlg window;
};

TEST_F(BirthDetailsWindowTest, DetailsButtonSitsRightOfTheTimeLabelAndNewControlsOverlapNothing) {
    for (int row = Upper; row <= Lower; ++row) {
        QWidget* button = window.control(RowControls[row].details);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(window.button(RowControls[row].details)->text(), u"詳細…"_s);
        EXPECT_TRUE(window.control(RowControls[row].group)->geometry().contains(button->geometry()));
        const QRect timeLabel = window.control(row == Upper ? 1406 : 1411)->geometry();
        EXPECT_GE(button->geometry().left(), timeLabel.right());
        EXPECT_LT(button->geometry().top(), timeLabel.bottom());
    }
    giveDetails(Upper, {u"08:15"_s, 2, 1 + Hokkaido});
    enter(Upper, u"令和"_s, u"6"_s, u"2"_s, u"4"_s);  // a term's day: a notice
    window.button(resources::IdcCompute)->click();
    ASSERT_TRUE(notice(Upper)->isVisible());
    ASSERT_TRUE(summary(Upper)->isVisible());
    // The new controls lie on no other control (the summary on its group's frame only).
    for (int added : {RowControls[Upper].details, RowControls[Upper].summary, RowControls[Upper].notice,
                      RowControls[Lower].details}) {
        const QRect area = window.control(added)->geometry();
        for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == window.control(added) || !other->isVisible()) continue;
            if (other == window.control(RowControls[Upper].group) || other == window.control(RowControls[Lower].group))
                continue;
            EXPECT_FALSE(area.intersects(other->geometry()))
                << added << " overlaps " << other->objectName().toStdString();
        }
    }
}

// A long summary (the first pass of a repeated hour, a sex and a prefecture) stops short of the
// group's title: 上段 is drawn as it was without a summary, and the brackets are full-width.
TEST_F(BirthDetailsWindowTest, TheSummaryLeavesTheGroupsTitleWhole) {
    auto* group = qobject_cast<QGroupBox*>(window.control(RowControls[Upper].group));
    ASSERT_NE(group, nullptr);
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()
                            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
                            .translated(group->pos());
    ASSERT_GE(title.width(), group->fontMetrics().horizontalAdvance(group->title()));
    const QImage bare = window.grab(title).toImage();

    enter(Upper, u"昭和"_s, u"24"_s, u"9"_s, u"11"_s);
    {
        MessageBoxes boxes(QMessageBox::Yes);
        giveDetails(Upper, {u"00:30"_s, 2, 1 + Hokkaido});
    }
    ASSERT_EQ(summary(Upper)->text(), u"00:30（夏時刻） 女 北海道"_s);
    ASSERT_TRUE(summary(Upper)->isVisible());
    EXPECT_GT(summary(Upper)->geometry().left(), title.right());
    EXPECT_EQ(window.grab(title).toImage(), bare);
}

TEST_F(BirthDetailsWindowTest, DetailsDialogSetsTheRowItsSummaryAndItsPeriod) {
    struct Case {
        Entries entries;
        QString summary;
        int hourIndex;  // the period the clock time chose; 0 when no time was given
    };
    const Case cases[] = {
        {{u"08:15"_s, 2, 1 + Hokkaido}, u"08:15 女 北海道"_s, 5},
        {{u"０:３０"_s, 1}, u"00:30 男"_s, 1},  // full-width digits; 0:00-0:59 the early 子
        {{u"23:10"_s}, u"23:10"_s, 13},         // 23:00-23:59 the late 子
        {{u"22:59"_s}, u"22:59"_s, 12},
        {{{}, 0, TypedLongitudeEntry, u"-74.01"_s, u"-05:00"_s}, u"西経74.01° UTC-05:00"_s, 0},
        {{{}, 0, TypedLongitudeEntry, u"135.5"_s}, u"東経135.50°"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary.toStdString());
        combo(RowControls[Lower].hour)->setCurrentIndex(0);
        window.UpdateData(true);
        giveDetails(Lower, c.entries);
        EXPECT_EQ(summary(Lower)->text(), c.summary);
        EXPECT_TRUE(summary(Lower)->isVisible());
        EXPECT_EQ(combo(RowControls[Lower].hour)->currentIndex(), c.hourIndex);
    }
    EXPECT_EQ(details(Lower).longitudeHundredths, 13550);
    EXPECT_FALSE(details(Lower).utcOffsetMinutes.has_value());  // +09:00 is Japan's, kept as none
    EXPECT_EQ(details(Upper), BirthDetails{});
    EXPECT_FALSE(summary(Upper)->isVisible());

    // Esc closes the dialog and changes nothing.
    const BirthDetails before = details(Lower);
    whileModal([&] { window.button(RowControls[Lower].details)->click(); },
               [&](QWidget* modal) {
                   ASSERT_NE(modal, nullptr);
                   qobject_cast<CBirthDetailsDlg*>(modal)->clockEdit()->setText(u"12:00"_s);
                   QTest::keyClick(modal, Qt::Key_Escape);
                   EXPECT_FALSE(modal->isVisible());
               });
    EXPECT_EQ(details(Lower), before);

    // Emptied again: nothing to show.
    giveDetails(Lower, {});
    EXPECT_TRUE(details(Lower).empty());
    EXPECT_FALSE(summary(Lower)->isVisible());
}

TEST_F(BirthDetailsWindowTest, BadEntriesAreNamedAndKeepTheDialogOpen) {
    struct Case {
        Entries entries;
        QString named;  // a phrase of the message
    };
    const Case cases[] = {
        {{u"24:00"_s}, u"時刻「"_s},
        {{u"8時15分"_s}, u"時刻「"_s},
        {{u"08:60"_s}, u"時刻「"_s},
        {{{}, 0, TypedLongitudeEntry, {}}, u"経度「"_s},
        {{{}, 0, TypedLongitudeEntry, u"181"_s}, u"経度「"_s},
        {{{}, 0, TypedLongitudeEntry, u"東経139"_s}, u"経度「"_s},
        {{{}, 0, TypedLongitudeEntry, u"139.69"_s, u"9:00"_s}, u"UTCとの時差「"_s},
        {{{}, 0, TypedLongitudeEntry, u"139.69"_s, u"+15:00"_s}, u"UTCとの時差「"_s},
    };
    BirthDetails given;
    given.sex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.clock.toStdString() + " " + c.entries.longitude.toStdString());
        CBirthDetailsDlg dialog(&window, given, 2000, 1, 1);
        dialog.show();
        fill(dialog, c.entries);
        MessageBoxes boxes;
        dialog.accept();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(c.named)) << boxes.texts[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.details(), given);
    }
}

TEST_F(BirthDetailsWindowTest, AnotherPeriodClearsTheMinuteAndTheSummaryFollowsAtOnce) {
    giveDetails(Upper, {u"08:15"_s, 2, 1 + Hokkaido});
    ASSERT_EQ(combo(RowControls[Upper].hour)->currentIndex(), 5);
    choose(combo(RowControls[Upper].hour), combo(RowControls[Upper].hour)->itemText(5));  // the same period
    EXPECT_EQ(details(Upper).clockMinute, 8 * 60 + 15);
    EXPECT_EQ(summary(Upper)->text(), u"08:15 女 北海道"_s);

    choose(combo(RowControls[Upper].hour), combo(RowControls[Upper].hour)->itemText(6));
    EXPECT_EQ(details(Upper).clockMinute, -1);
    EXPECT_EQ(details(Upper).sex, 1);
    EXPECT_EQ(summary(Upper)->text(), u"女 北海道"_s);
}

TEST_F(BirthDetailsWindowTest, SkippedSummerTimeHourIsRefused) {
    // 1949-04-03: the clocks went from 0:00 to 1:00.
    enter(Upper, u"昭和"_s, u"24"_s, u"4"_s, u"3"_s);
    MessageBoxes boxes;
    whileModal([&] { window.button(RowControls[Upper].details)->click(); },
               [&](QWidget* modal) {
                   auto* dialog = qobject_cast<CBirthDetailsDlg*>(modal);
                   ASSERT_NE(dialog, nullptr);
                   fill(*dialog, {u"00:30"_s});
                   dialog->accept();
                   EXPECT_TRUE(dialog->isVisible()) << "a time that never existed was taken";
                   ASSERT_EQ(boxes.texts.size(), 1);
                   EXPECT_TRUE(boxes.texts[0].contains(u"1949年4月3日の 00:30"_s)) << boxes.texts[0].toStdString();
                   EXPECT_TRUE(boxes.texts[0].contains(u"存在しない時刻"_s));
                   fill(*dialog, {u"01:00"_s});  // the first minute of summer time
                   dialog->accept();
                   EXPECT_FALSE(dialog->isVisible());
               });
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(details(Upper).clockMinute, 60);
    EXPECT_EQ(details(Upper).repeatedHourPass, 0);
}

TEST_F(BirthDetailsWindowTest, RepeatedSummerTimeHourAsksWhichPassAndTheChartFollows) {
    // 1949-09-11: the clocks went back from 1:00 to 0:00, so 0:30 came twice. The first pass is
    // 1949-09-10 23:30 in standard time (late 子 of the 10th), the second 0:30 of the 11th.
    struct Case {
        QMessageBox::StandardButton answer;
        int pass;
        PersonChart expected;
        QString summary;
    };
    const Case cases[] = {
        {QMessageBox::Yes, 1, computeChart(1949, 9, 10, 13), u"00:30（夏時刻）"_s},
        {QMessageBox::No, 2, computeChart(1949, 9, 11, 1), u"00:30（標準時）"_s},
    };
    enter(Upper, u"昭和"_s, u"24"_s, u"9"_s, u"11"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        MessageBoxes boxes(c.answer);
        giveDetails(Upper, {u"00:30"_s});
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(u"2回ありました"_s)) << boxes.texts[0].toStdString();
        EXPECT_EQ(boxes.buttons, (QStringList{u"1回目（夏時刻）"_s, u"2回目（標準時）"_s}));
        EXPECT_EQ(details(Upper).repeatedHourPass, c.pass);
        EXPECT_EQ(summary(Upper)->text(), c.summary);
        window.button(resources::IdcCompute)->click();
        const FourPillars& shown = window.rows().charts[Upper].pillars;
        EXPECT_EQ(shown.day.stem, c.expected.pillars.day.stem);
        EXPECT_EQ(shown.day.branch, c.expected.pillars.day.branch);
        EXPECT_EQ(shown.hour.stem, c.expected.pillars.hour.stem);
        EXPECT_EQ(shown.hour.branch, c.expected.pillars.hour.branch);
    }
}

// Esc on the question of the repeated hour answers nothing: the details dialog stays open with
// what was typed, the row keeps its details, and OK asks again.
TEST_F(BirthDetailsWindowTest, EscOnTheRepeatedHourQuestionReturnsToTheDetailsDialog) {
    enter(Upper, u"昭和"_s, u"24"_s, u"9"_s, u"11"_s);
    giveDetails(Upper, {u"08:15"_s, 2});
    const BirthDetails before = details(Upper);
    // The box is shown and Esc pressed on it, as the user does; the button it clicked is the answer.
    QStringList buttons;
    platform::answerMessageBoxesWith([&buttons](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) buttons << button->text();
        box.show();
        QTest::keyClick(&box, Qt::Key_Escape);
        return box.standardButton(box.clickedButton());
    });
    bool stayed = false;
    QString typed;
    whileModal([&] { window.button(RowControls[Upper].details)->click(); },
               [&](QWidget* modal) {
                   auto* dialog = qobject_cast<CBirthDetailsDlg*>(modal);
                   ASSERT_NE(dialog, nullptr);
                   fill(*dialog, {u"00:30"_s, 1});
                   dialog->accept();
                   stayed = dialog->isVisible();
                   typed = dialog->clockEdit()->text();
                   EXPECT_EQ(dialog->focusWidget(), dialog->clockEdit());
               });
    platform::answerMessageBoxesWith({});
    EXPECT_TRUE(stayed) << "Esc on the question closed the details dialog";
    EXPECT_EQ(typed, u"00:30"_s);
    EXPECT_TRUE(buttons.contains(u"キャンセル"_s)) << buttons.join(u' ').toStdString();
    EXPECT_EQ(details(Upper).clockMinute, before.clockMinute);
    EXPECT_EQ(details(Upper).sex, before.sex);
    EXPECT_EQ(details(Upper).repeatedHourPass, 0);
    EXPECT_EQ(summary(Upper)->text(), u"08:15 女"_s);
}

// The summary shows the details whole, a long one in a smaller font: a longitude is never cut.
TEST_F(BirthDetailsWindowTest, TheSummaryShowsTheDetailsWhole) {
    struct Case {
        Entries entries;
        QString summary;
    };
    const Case cases[] = {
        {{u"08:15"_s, 2, TypedLongitudeEntry, u"139.69"_s}, u"08:15 女 東経139.69°"_s},
        {{u"08:15"_s, 1, TypedLongitudeEntry, u"-74.01"_s, u"-05:00"_s}, u"08:15 男 西経74.01° UTC-05:00"_s},
        {{u"08:15"_s, 2, 1 + Hokkaido}, u"08:15 女 北海道"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary.toStdString());
        giveDetails(Upper, c.entries);
        auto* shown = dynamic_cast<platform::StaticText*>(summary(Upper));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), c.summary);
        EXPECT_EQ(shown->shownLines(), QStringList{c.summary});
        EXPECT_LE(QFontMetrics(shown->shownFont()).horizontalAdvance(c.summary), shown->textRect().width());
        EXPECT_GE(shown->shownFont().pointSizeF(), 7.0);
    }
}

// A sex answered in the luck reading shows in the row's summary as soon as the reading closes.
TEST_F(BirthDetailsWindowTest, TheSummaryFollowsTheSexTheLuckReadingAsked) {
    giveDetails(Upper, {u"08:15"_s});
    ASSERT_EQ(summary(Upper)->text(), u"08:15"_s);
    whileModal([&] { window.listBox(resources::IdcReadings)->setCurrentRow(10); },  // 大運
               [&](QWidget* modal) {
                   ASSERT_NE(modal, nullptr);
                   auto* female = modal->findChild<QPushButton*>(u"luckSex0_1"_s);
                   ASSERT_NE(female, nullptr);
                   female->click();
               });
    EXPECT_EQ(details(Upper).sex, 1);
    EXPECT_EQ(summary(Upper)->text(), u"08:15 女"_s);
}

// A new date keeps what still fits it: the pass goes when the hour no longer came twice, the
// minute when it never existed on the new day, and the summary follows at once.
TEST_F(BirthDetailsWindowTest, ADateChangeChecksTheDetailsAgainAndTheSummaryFollows) {
    enter(Upper, u"昭和"_s, u"24"_s, u"9"_s, u"11"_s);
    {
        MessageBoxes boxes(QMessageBox::No);
        giveDetails(Upper, {u"00:30"_s, 2});
    }
    ASSERT_EQ(details(Upper).repeatedHourPass, 2);
    ASSERT_EQ(summary(Upper)->text(), u"00:30（標準時） 女"_s);
    choose(combo(RowControls[Upper].day), u"10"_s);  // 1949-09-10 0:30 came once
    EXPECT_EQ(details(Upper).clockMinute, 30);
    EXPECT_EQ(details(Upper).repeatedHourPass, 0);
    EXPECT_EQ(summary(Upper)->text(), u"00:30 女"_s);
    choose(combo(RowControls[Upper].month), u"4"_s);
    choose(combo(RowControls[Upper].day), u"3"_s);  // 1949-04-03 0:30 never existed
    EXPECT_EQ(details(Upper).clockMinute, -1);
    EXPECT_EQ(details(Upper).sex, 1);
    EXPECT_EQ(summary(Upper)->text(), u"女"_s);
}

TEST_F(BirthDetailsWindowTest, NoticeLineUnderAChartOnlyWhenItDependsOnSomethingNotGiven) {
    enter(Upper, u"令和"_s, u"6"_s, u"2"_s, u"4"_s);   // 2024-02-04, 立春 at 17:28
    enter(Lower, u"令和"_s, u"6"_s, u"2"_s, u"10"_s);  // an ordinary day
    combo(RowControls[Upper].hour)->setCurrentIndex(5);
    window.button(resources::IdcCompute)->click();
    EXPECT_TRUE(notice(Upper)->isVisible());
    EXPECT_TRUE(notice(Upper)->text().startsWith(u"※立春（2月4日 17:28）の日の生まれです。"_s))
        << notice(Upper)->text().toStdString();
    const QFont starFont = window.label(resources::cellId(Upper, resources::StarsColumn, 0))->font();
    EXPECT_EQ(notice(Upper)->font().family(), starFont.family());
    EXPECT_EQ(notice(Upper)->font().pointSizeF(), starFont.pointSizeF() - 1);
    EXPECT_FALSE(notice(Lower)->isVisible());
    EXPECT_TRUE(notice(Lower)->text().isEmpty());

    // The same births swapped: the notice moves with its chart; upper-only mode hides the lower one.
    window.button(resources::IdcSwap)->click();
    EXPECT_FALSE(notice(Upper)->isVisible());
    EXPECT_TRUE(notice(Lower)->isVisible());
    window.checkBox(resources::IdcUpperOnly)->click();
    EXPECT_FALSE(notice(Lower)->isVisible());
    EXPECT_FALSE(window.button(RowControls[Lower].details)->isEnabled());
    window.checkBox(resources::IdcUpperOnly)->click();
    EXPECT_TRUE(notice(Lower)->isVisible());

    // With the minute given, the chart still says which rule decided.
    window.button(resources::IdcSwap)->click();
    giveDetails(Upper, {u"08:00"_s});
    window.button(resources::IdcCompute)->click();
    EXPECT_TRUE(notice(Upper)->text().contains(u"節入り時刻で判定すると"_s)) << notice(Upper)->text().toStdString();
}

// The notice line is one text: the window shows what kazane-chart's grid ends with, its clock
// times with two-digit hours.
TEST_F(BirthDetailsWindowTest, TheNoticeLineIsKazaneChartsToo) {
    enter(Upper, u"令和"_s, u"6"_s, u"1"_s, u"6"_s);  // 2024-01-06, 小寒 at 05:50, the hour unknown
    window.button(resources::IdcCompute)->click();
    const std::string shown = notice(Upper)->text().toStdString();
    EXPECT_NE(shown.find("小寒（1月6日 05:50）の日の生まれです。"), std::string::npos) << shown;
    const test::ToolResult grid = test::runTool({"2024-01-06"});
    ASSERT_EQ(grid.status, 0);
    EXPECT_EQ(grid.out.substr(grid.out.rfind('\n', grid.out.size() - 2) + 1), shown + "\n");
}

TEST_F(BirthDetailsWindowTest, EveryReadingShowsTheChartsNoticesAtItsFoot) {
    enter(Upper, u"令和"_s, u"6"_s, u"2"_s, u"4"_s);
    window.edit(RowControls[Upper].name)->setText(u"山田"_s);
    window.button(resources::IdcCompute)->click();
    ChartRows marked = window.rows();
    ASSERT_FALSE(marked.notices[Upper].empty());
    ASSERT_TRUE(marked.notices[Lower].empty());
    const QString expected = u"山田　"_s + QString::fromStdU16String(marked.notices[Upper]);

    for (int index = 0; index < ReadingCount; ++index) {
        SCOPED_TRACE(index);
        ChartRows plain = marked;
        plain.notices = {};
        plain.readingIndex = marked.readingIndex = index;
        const std::unique_ptr<platform::Dialog> withNotice = createReadingDialog(&window, marked);
        const std::unique_ptr<platform::Dialog> without = createReadingDialog(&window, plain);
        withNotice->show();
        without->show();
        const QList<QLabel*> lines = withNotice->findChildren<QLabel*>(u"notice"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0]->text(), expected);
        EXPECT_TRUE(lines[0]->isVisible());
        EXPECT_TRUE(without->findChildren<QLabel*>(u"notice"_s).isEmpty());
        // The reading grows below its controls, which keep their places (the laid-out full chart's
        // 戻る moves down with its foot).
        EXPECT_GT(withNotice->height(), without->height());
        EXPECT_EQ(withNotice->width(), without->width());
        EXPECT_GE(lines[0]->geometry().top(), without->height());
        EXPECT_LE(lines[0]->geometry().bottom(), withNotice->height());
        if (readingShows(index, ReadingDialogKind::Detail)) {
            // The full chart is laid out: its 戻る follows the foot, below the notice.
            EXPECT_LE(withNotice->button(platform::IdCancel)->geometry().bottom(), withNotice->height());
            EXPECT_EQ(withNotice->button(platform::IdCancel)->geometry().size(),
                      without->button(platform::IdCancel)->geometry().size());
        } else {
            EXPECT_EQ(withNotice->button(platform::IdCancel)->geometry(),
                      without->button(platform::IdCancel)->geometry());
        }
        withNotice->close();
        without->close();
    }
}

TEST_F(BirthDetailsWindowTest, ChartFileRoundTripThroughTheWindowKeepsTheDetails) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath(u"details.csv"_s);
    enter(Upper, u"昭和"_s, u"24"_s, u"9"_s, u"11"_s);
    {
        MessageBoxes boxes(QMessageBox::No);  // the second, standard-time 0:30
        giveDetails(Upper, {u"00:30"_s, 2, 1 + Hokkaido});
    }
    giveDetails(Lower, {u"23:45"_s, 1, TypedLongitudeEntry, u"-74.01"_s, u"-05:00"_s});
    const BirthDetails upper = details(Upper);
    const BirthDetails lower = details(Lower);
    platform::FileDialog::answerWith([&](QFileDialog&) { return file; });
    window.SaveChartFile(false);

    CKazaneDlg reopened;
    reopened.show();
    reopened.OpenChartFile(false);
    platform::FileDialog::answerWith({});
    EXPECT_EQ(reopened.rows().inputs[Upper].birth.details, upper);
    EXPECT_EQ(reopened.rows().inputs[Lower].birth.details, lower);
    EXPECT_EQ(reopened.label(RowControls[Upper].summary)->text(), u"00:30（標準時） 女 北海道"_s);
    EXPECT_EQ(reopened.label(RowControls[Lower].summary)->text(), u"23:45 男 西経74.01° UTC-05:00"_s);
    EXPECT_EQ(reopened.comboBox(RowControls[Lower].hour)->currentIndex(), 13);
}

}  // namespace
}  // namespace kazane
