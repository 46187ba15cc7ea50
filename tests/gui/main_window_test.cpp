// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: combo choices, clicks and keys on the real
// widgets, with the answers read from the screen (combo texts, cell texts, enabled and
// visible states, the modal windows that open).
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "engine/chart.h"
#include "gui_test_support.h"
#include "kazane_version.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/settings_dlg.h"
#include "platform/dialog_template.h"
#include "resources/main_window_template.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using resources::cellId;
using resources::RowControls;
using testing::choose;
using testing::labelText;
using testing::whileModal;

// Row indexes shared by RowControls, rows().inputs and rows().charts.
constexpr int Upper = 0;
constexpr int Lower = 1;

// Each test gets a newly built main window, shown in SetUp so that visibility, focus and popup
// checks work. The helpers read their answers from the widgets, as a user would see them.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    QComboBox* combo(int id) const { return window.comboBox(id); }
    QString shown(int id) const { return combo(id)->currentText(); }
    // A control that is not a QLabel reads as an empty string, the same as an empty cell.
    QString cell(int row, int column, int pillar) const {
        return labelText(window.control(cellId(row, column, pillar)));
    }

    // Enters a birth in a row through its lists, in the order a user would.
    void enter(int row, const QString& era, const QString& year, const QString& month, const QString& day,
               int hourIndex = 0, const QString& name = {}) {
        // The era comes first because it rebuilds the year list, then year and month, which decide
        // the day list. Each choice is thus made from the list the one before it left. A missing
        // entry fails the test, but the ASSERT returns only from choose, so the later steps still
        // run.
        const auto& ids = RowControls[row];
        choose(combo(ids.era), era);
        choose(combo(ids.year), year);
        choose(combo(ids.month), month);
        choose(combo(ids.day), day);
        // The hour is set by index without an activated signal. Index 0 is the 不明 entry the rows
        // open on.
        combo(ids.hour)->setCurrentIndex(hourIndex);
        window.edit(ids.name)->setText(name);
    }
    // era, year, month, day as the row's lists show them
    QStringList rowShows(int row) const {
        const auto& ids = RowControls[row];
        return {shown(ids.era), shown(ids.year), shown(ids.month), shown(ids.day)};
    }
    // Ids with no push button are the check boxes (upper-only, notation), which are clicked
    // instead.
    void click(int id) { window.button(id) ? window.button(id)->click() : window.checkBox(id)->click(); }
    // Only a press is sent, directly and at once, without the active-window handling that
    // QTest::keyClick relies on.
    void pressKey(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    CKazaneDlg window;
};

// On opening, each row shows century 20, year 01, January 1st, with 100 years in a century list,
// 31 days, 11 eras and 14 hour entries. Every chart cell is still empty.
TEST_F(MainWindowTest, OpensOn2001January1stHourUnknownInBothRows) {
    for (int row : {Upper, Lower}) {
        EXPECT_EQ(rowShows(row), (QStringList{u"20"_s, u"01"_s, u"1"_s, u"1"_s})) << row;
        EXPECT_EQ(shown(RowControls[row].hour), u"\u3000不 明"_s);
        EXPECT_EQ(combo(RowControls[row].year)->count(), 100);
        EXPECT_EQ(combo(RowControls[row].day)->count(), 31);
        EXPECT_EQ(combo(RowControls[row].era)->count(), 11);
        EXPECT_EQ(combo(RowControls[row].hour)->count(), 14);
    }
    QListWidget* readings = window.listBox(resources::IdcReadings);
    ASSERT_EQ(readings->count(), 12);
    EXPECT_EQ(readings->currentRow(), 0);
    EXPECT_EQ(readings->item(9)->text(), u"人間関係…あなたに幸運をもたらす相手は"_s);
    EXPECT_EQ(readings->item(10)->text(), u"大運…人生の十年ごとの流れ"_s);
    EXPECT_EQ(readings->item(11)->text(), u"命式詳細…蔵干・納音・合冲・五行"_s);
    EXPECT_EQ(window.windowTitle(), u"カザネ"_s);
    for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id)
        EXPECT_EQ(labelText(window.control(id)), QString()) << id;
}

// era and year are chosen first; newEra is chosen next, and newYear is what the year box must then
// show.
struct EraCase {
    const char* rule;
    QString era, year;  // before
    QString newEra;
    QString newYear;  // shown afterwards
};
// Worked cases: 昭和50 is 1975, so century 19 shows 75. From 19/75, 平成 cannot hold 1975, so the
// digits 75 are kept and clamped to the last year offered, 31. From 19/89, 1989 is 平成元. From 昭和63,
// 平成63 is clamped to 31.
const EraCase eraCases[] = {
    {"Japanese era to century keeps the Gregorian year", u"昭和"_s, u"50"_s, u"19"_s, u"75"_s},
    {"century to era outside the era keeps the digits, then clamps", u"19"_s, u"75"_s, u"平成"_s, u"31"_s},
    {"era to era keeps the position", u"平成"_s, u"10"_s, u"令和"_s, u"10"_s},
    {"era to century outside the century keeps the digits", u"令和"_s, u"5"_s, u"21"_s, u"05"_s},
    {"century year 00 to an era stays at 元年", u"20"_s, u"00"_s, u"昭和"_s, u"元"_s},
    {"century to era inside the era keeps the Gregorian year", u"19"_s, u"89"_s, u"平成"_s, u"元"_s},
    {"era to era clamps to the years offered", u"昭和"_s, u"63"_s, u"平成"_s, u"31"_s},
    {"century to century keeps the digits", u"16"_s, u"03"_s, u"21"_s, u"03"_s},
};

// Each case runs on both rows in turn. Rows are not reset between cases, because each case starts
// by choosing its own era and year.
TEST_F(MainWindowTest, YearFollowsTheEra) {
    for (const EraCase& c : eraCases) {
        for (int row : {Upper, Lower}) {
            SCOPED_TRACE(std::string(c.rule) + (row == Upper ? " (upper)" : " (lower)"));
            choose(combo(RowControls[row].era), c.era);
            choose(combo(RowControls[row].year), c.year);
            choose(combo(RowControls[row].era), c.newEra);
            EXPECT_EQ(shown(RowControls[row].era), c.newEra);
            EXPECT_EQ(shown(RowControls[row].year), c.newYear);
        }
    }
}

// A Japanese era's list starts at 元, not 1: for 大正 that gives 15 entries, 元 to 15.
TEST_F(MainWindowTest, JapaneseEraListsStartAtGannen) {
    choose(combo(RowControls[Upper].era), u"大正"_s);
    QComboBox* years = combo(RowControls[Upper].year);
    ASSERT_EQ(years->count(), 15);
    EXPECT_EQ(years->itemText(0), u"元"_s);
    EXPECT_EQ(years->itemText(14), u"15"_s);
}

// days is both the size of the day list and the day shown after a 31st is carried into that month.
struct MonthCase {
    QString era, year, month;
    int days;
};
// 2000 is divisible by 400 and so is a leap year, while 1900 and 2100 are divisible by 100 and are
// not. 平成13 is 2001, and April has 30 days.
const MonthCase monthCases[] = {
    {u"20"_s, u"00"_s, u"2"_s, 29},   // divisible by 400
    {u"令和"_s, u"6"_s, u"2"_s, 29},  // 2024
    {u"19"_s, u"00"_s, u"2"_s, 28},   // divisible by 100
    {u"21"_s, u"00"_s, u"2"_s, 28},  {u"平成"_s, u"13"_s, u"4"_s, 30},
    {u"20"_s, u"01"_s, u"11"_s, 30}, {u"20"_s, u"01"_s, u"12"_s, 31},
};

// The row starts on January 31st and then changes month, so the 31st is clamped to the month's
// last day, e.g. 1900 February: 31 becomes 28.
TEST_F(MainWindowTest, DayListFollowsTheMonthAndClampsTheDay) {
    for (const MonthCase& c : monthCases) {
        SCOPED_TRACE((c.era + c.year + u"-"_s + c.month).toStdString());
        enter(Lower, c.era, c.year, u"1"_s, u"31"_s);
        choose(combo(RowControls[Lower].month), c.month);
        EXPECT_EQ(combo(RowControls[Lower].day)->count(), c.days);
        EXPECT_EQ(shown(RowControls[Lower].day), QString::number(c.days));
    }
}

// A change of era keeps February 29th even in the common year 1900; the row shows it, and Compute
// still gives a chart from it.
TEST_F(MainWindowTest, LeapDayStaysWhenTheYearChangesAndTheEngineAcceptsIt) {
    enter(Upper, u"20"_s, u"00"_s, u"2"_s, u"29"_s, 1);
    choose(combo(RowControls[Upper].era), u"19"_s);  // 1900 is a common year
    EXPECT_EQ(rowShows(Upper), (QStringList{u"19"_s, u"00"_s, u"2"_s, u"29"_s}));
    click(resources::IdcCompute);
    EXPECT_TRUE(window.chartComputed());
    EXPECT_FALSE(cell(Upper, resources::BasicColumn, 2).isEmpty());
}

// The lists give the row its birth: the date, and the era as entered (西暦 for a century).
TEST_F(MainWindowTest, TheListsGiveTheRowItsBirthAsEntered) {
    // date is the Gregorian date the row must hold; entered is the era as the user chose it, with
    // westernEra(year) for a century row.
    struct Case {
        QString era, year, month, day;
        CivilDate date;
        EnteredEra entered;
    };
    // 令和99 counts on to 2117, and 平成元 January 8th and 19/89 give the same date but different
    // entered eras.
    const Case cases[] = {
        {u"昭和"_s, u"63"_s, u"12"_s, u"31"_s, {1988, 12, 31}, {u"昭和", 63}},
        {u"平成"_s, u"元"_s, u"1"_s, u"8"_s, {1989, 1, 8}, {u"平成", 1}},
        {u"19"_s, u"89"_s, u"1"_s, u"8"_s, {1989, 1, 8}, westernEra(1989)},
        {u"令和"_s, u"99"_s, u"12"_s, u"31"_s, {2117, 12, 31}, {u"令和", 99}},
        {u"16"_s, u"00"_s, u"1"_s, u"1"_s, {1600, 1, 1}, westernEra(1600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.era + c.year).toStdString());
        enter(Upper, c.era, c.year, c.month, c.day, 3);
        click(resources::IdcCompute);
        const Birth& birth = window.rows().inputs[Upper].birth;
        EXPECT_EQ(enteredDate(birth), c.date);
        EXPECT_EQ(birth.era, c.entered);
        EXPECT_EQ(birth.hourIndex, 3);
        EXPECT_EQ(rowShows(Upper), (QStringList{c.era, c.year, c.month, c.day}));
    }
    // A leap day left in a common year by a change of the year counts on into 1 March.
    enter(Upper, u"20"_s, u"00"_s, u"2"_s, u"29"_s, 0);
    // Changing the year from 00 to 01 keeps February 29th, so the row holds 2001-02-29. The
    // chart's day pillar then equals the one computed for 2001-03-01, hour index 0.
    choose(combo(RowControls[Upper].year), u"01"_s);
    click(resources::IdcCompute);
    EXPECT_EQ(enteredDate(window.rows().inputs[Upper].birth), (CivilDate{2001, 2, 29}));
    const PersonChart march = computeChart(2001, 3, 1, 0);
    EXPECT_EQ(window.rows().charts[Upper].pillars.day.stem, march.pillars.day.stem);
    EXPECT_EQ(window.rows().charts[Upper].pillars.day.branch, march.pillars.day.branch);
}

// Swap exchanges every selection, the hour index and the name. Each row's day list is rebuilt for
// the month it now shows, so the counts follow the month and not the row.
TEST_F(MainWindowTest, SwapMovesAllSelectionsAndRebuildsTheDayLists) {
    struct Row {
        QStringList shows;  // era, year, month, day
        int hour;
        QString name;
    };
    struct Case {
        const char* rule;
        Row upper, lower;
        QStringList upperAfter, lowerAfter;
        int upperDays, lowerDays;
    };
    // In the second case the era row 明治元 and the century row 21/99 trade places, and each row's
    // year list must follow so that 元 and 99 can still be shown.
    const Case cases[] = {
        {"a 31st moved into a 30-day row stays the 31st",
         {{u"20"_s, u"01"_s, u"1"_s, u"31"_s}, 3, u"山田 花子"_s},
         {{u"昭和"_s, u"49"_s, u"4"_s, u"30"_s}, 0, u"佐藤 一郎"_s},
         {u"昭和"_s, u"49"_s, u"4"_s, u"30"_s},
         {u"20"_s, u"01"_s, u"1"_s, u"31"_s},
         30,
         31},
        {"an era row and a century row take their year lists with them",
         {{u"明治"_s, u"元"_s, u"12"_s, u"31"_s}, 13, {}},
         {{u"21"_s, u"99"_s, u"2"_s, u"28"_s}, 0, u"X"_s},
         {u"21"_s, u"99"_s, u"2"_s, u"28"_s},
         {u"明治"_s, u"元"_s, u"12"_s, u"31"_s},
         28,
         31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        enter(Upper, c.upper.shows[0], c.upper.shows[1], c.upper.shows[2], c.upper.shows[3], c.upper.hour,
              c.upper.name);
        enter(Lower, c.lower.shows[0], c.lower.shows[1], c.lower.shows[2], c.lower.shows[3], c.lower.hour,
              c.lower.name);
        click(resources::IdcSwap);
        EXPECT_EQ(rowShows(Upper), c.upperAfter);
        EXPECT_EQ(rowShows(Lower), c.lowerAfter);
        EXPECT_EQ(combo(RowControls[Upper].day)->count(), c.upperDays);
        EXPECT_EQ(combo(RowControls[Lower].day)->count(), c.lowerDays);
        EXPECT_EQ(combo(RowControls[Upper].hour)->currentIndex(), c.lower.hour);
        EXPECT_EQ(combo(RowControls[Lower].hour)->currentIndex(), c.upper.hour);
        EXPECT_EQ(window.edit(RowControls[Upper].name)->text(), c.lower.name);
        EXPECT_EQ(window.edit(RowControls[Lower].name)->text(), c.upper.name);
        // The swap recomputes: the charts follow the rows.
        EXPECT_TRUE(window.chartComputed());
        // Hour index 0 is the unknown hour, so the hour pillar's gods cell is empty exactly when
        // the birth that moved into that row had hour 0.
        EXPECT_EQ(cell(Upper, resources::GodsColumn, 3).isEmpty(), c.lower.hour == 0);
        EXPECT_EQ(cell(Lower, resources::GodsColumn, 3).isEmpty(), c.upper.hour == 0);
    }
}

// Unlike a change of year within a row, a swap clamps: 1900-02-29 moves into the lower row, whose
// day list is rebuilt with 28 entries for 1900 February, so 29 becomes 28.
TEST_F(MainWindowTest, SwapClampsALeapDayLeftInACommonYear) {
    enter(Upper, u"20"_s, u"00"_s, u"2"_s, u"29"_s);
    choose(combo(RowControls[Upper].era), u"19"_s);  // 1900-02-29, kept by the era change
    enter(Lower, u"20"_s, u"01"_s, u"3"_s, u"1"_s);
    click(resources::IdcSwap);
    EXPECT_EQ(rowShows(Lower), (QStringList{u"19"_s, u"00"_s, u"2"_s, u"28"_s}));
    EXPECT_EQ(combo(RowControls[Lower].day)->count(), 28);
}

// 2000-01-01, 午前11時～午後1時 (hour index 7): 己卯/乙, 丙子/癸, 戊午/丁, 戊午/丁.
struct CellCase {
    int pillar;
    int column;
    QString defaultText;
    QString classicalText;
};
const CellCase cells2000[] = {
    {0, resources::BasicColumn, u"㊏卯㊍"_s, u"己卯乙"_s},
    {1, resources::BasicColumn, u"火子㊌"_s, u"丙子癸"_s},
    {2, resources::BasicColumn, u"土午㊋"_s, u"戊午丁"_s},
    {3, resources::BasicColumn, u"土午㊋"_s, u"戊午丁"_s},
    {0, resources::GodsColumn, u"S   F"_s, u"劫財 正官"_s},
    {1, resources::GodsColumn, u"G   D"_s, u"偏印 正財"_s},
    {2, resources::GodsColumn, u"      H"_s, u"\u3000\u3000 印綬"_s},
    {3, resources::GodsColumn, u"R   H"_s, u"比肩 印綬"_s},
    {0, resources::StagesColumn, u"沐浴"_s, u"沐浴"_s},
    {1, resources::StagesColumn, u"胎"_s, u"胎"_s},
    {2, resources::StagesColumn, u"帝旺"_s, u"帝旺"_s},
    {3, resources::StagesColumn, u"帝旺"_s, u"帝旺"_s},
    {0, resources::StarsColumn, u" 咸池"_s, u" 咸池"_s},                // one star: one line
    {1, resources::StarsColumn, u" 咸池\n 囚獄"_s, u" 咸池\n 囚獄"_s},  // two stars: one per line
    {2, resources::StarsColumn, u" 羊刃\n 咸池"_s, u" 羊刃\n 咸池"_s},
    {3, resources::StarsColumn, u" 羊刃"_s, u" 羊刃"_s},
};

// The notation click redraws the computed chart in place, with no second Compute.
TEST_F(MainWindowTest, ChartOf2000January1stInBothNotations) {
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);
    click(resources::IdcCompute);
    for (const CellCase& c : cells2000)
        EXPECT_EQ(cell(Upper, c.column, c.pillar), c.defaultText) << c.pillar << "/" << c.column;
    click(resources::IdcStemNotation);
    for (const CellCase& c : cells2000)
        EXPECT_EQ(cell(Upper, c.column, c.pillar), c.classicalText) << c.pillar << "/" << c.column;
}

// 1974-07-30 with an unknown hour: more than two stars are joined with commas on one line, two
// stars go one per line, and every column of the hour pillar stays empty.
TEST_F(MainWindowTest, LongStarListStaysOnOneLineAndUnknownHourLeavesHourCellsEmpty) {
    enter(Lower, u"19"_s, u"74"_s, u"7"_s, u"30"_s, 0);
    click(resources::IdcCompute);
    EXPECT_EQ(cell(Lower, resources::StarsColumn, 0),
              u" 暗禄, 文昌貴人, 天徳貴人, 天徳貴人, 月徳貴人, 月徳貴人, 血刃, 駅馬"_s);
    EXPECT_EQ(cell(Lower, resources::StarsColumn, 1), u" 華蓋"_s);
    EXPECT_EQ(cell(Lower, resources::StarsColumn, 2), u" 血刃\n 駅馬"_s);
    for (int column = 0; column < resources::ChartColumnCount; ++column)
        EXPECT_EQ(cell(Lower, column, 3), QString()) << column;
}

// For each heading pair, the default heading's visibility is listed first and then the classical
// one's, so three pairs give six flags.
QList<bool> headingsShown(const CKazaneDlg& window) {
    QList<bool> shown;
    for (const auto& pair : resources::HeadingPairs)
        shown << window.control(pair.defaultNotation)->isVisible()
              << window.control(pair.classicalNotation)->isVisible();
    return shown;
}

// Before any computation the notation box only swaps which heading of each pair is visible; no
// chart is computed and the cells stay empty.
TEST_F(MainWindowTest, NotationBeforeComputingSwapsTheHeadingsOnly) {
    EXPECT_EQ(headingsShown(window), (QList<bool>{true, false, true, false, true, false}));
    click(resources::IdcStemNotation);
    EXPECT_EQ(headingsShown(window), (QList<bool>{false, true, false, true, false, true}));
    EXPECT_EQ(labelText(window.control(1054)), u"通変星"_s);
    EXPECT_FALSE(window.chartComputed());
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), QString());
    click(resources::IdcStemNotation);
    EXPECT_EQ(headingsShown(window), (QList<bool>{true, false, true, false, true, false}));
}

// Upper-only disables the whole lower row and the swap button, but leaves the upper row enabled;
// unchecking it enables them again.
TEST_F(MainWindowTest, UpperOnlyLocksTheLowerRowBeforeAnyComputation) {
    const auto& lower = RowControls[Lower];
    const int locked[] = {lower.name, lower.era, lower.year, lower.month, lower.day, lower.hour, resources::IdcSwap};
    click(resources::IdcUpperOnly);
    for (int id : locked) EXPECT_FALSE(window.control(id)->isEnabled()) << id;
    EXPECT_TRUE(window.control(RowControls[Upper].era)->isEnabled());
    EXPECT_EQ(cell(Lower, resources::BasicColumn, 0), QString());
    click(resources::IdcUpperOnly);
    for (int id : locked) EXPECT_TRUE(window.control(id)->isEnabled()) << id;
}

// In upper-only mode Compute still computes the lower chart but leaves its cells empty, and a
// notation redraw keeps them empty. Unchecking upper-only then shows the chart already computed.
TEST_F(MainWindowTest, UpperOnlyStillComputesTheLowerChartAndClearingShowsIt) {
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);
    enter(Lower, u"19"_s, u"74"_s, u"7"_s, u"30"_s, 0);
    click(resources::IdcUpperOnly);
    click(resources::IdcCompute);
    for (int column = 0; column < resources::ChartColumnCount; ++column)
        for (int pillar = 0; pillar < 4; ++pillar) EXPECT_EQ(cell(Lower, column, pillar), QString());
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), u"㊏卯㊍"_s);
    click(resources::IdcStemNotation);  // redraws, the lower row stays empty
    EXPECT_EQ(cell(Lower, resources::BasicColumn, 0), QString());
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), u"己卯乙"_s);
    click(resources::IdcUpperOnly);  // no new computation: the chart computed in upper-only mode
    EXPECT_EQ(cell(Lower, resources::BasicColumn, 0), u"甲寅甲"_s);
    EXPECT_EQ(cell(Lower, resources::StarsColumn, 1), u" 華蓋"_s);
}

// The timer runs at interval 0, so it fires on each pass of the event loop and closes any modal
// window. Without it, the reading opened by Enter on the readings list would block the test. Both
// Return and keypad Enter are sent to every target.
TEST_F(MainWindowTest, EnterNeverClosesTheWindowEscDoes) {
    QWidget* targets[] = {window.edit(RowControls[Upper].name), combo(RowControls[Lower].hour),
                          window.listBox(resources::IdcReadings), window.checkBox(resources::IdcStemNotation)};
    // On the readings list Enter opens the selected reading again; it is closed at once here.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start();
    for (QWidget* target : targets) {
        target->setFocus();
        pressKey(target, Qt::Key_Return);
        pressKey(target, Qt::Key_Enter);
        EXPECT_TRUE(window.isVisible()) << target->objectName().toStdString();
    }
    closer.stop();
    pressKey(window.edit(RowControls[Lower].name), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), platform::IdCancel);
}

// QTest delivers keys through the active window, hence activateWindow. Neither Return nor keypad
// Enter presses the focused quit button, while Space does and closes with IdCancel.
TEST_F(MainWindowTest, EnterOnTheQuitButtonLeavesTheWindowOpenSpaceCloses) {
    QPushButton* quit = window.button(platform::IdCancel);
    window.activateWindow();
    quit->setFocus();
    QTest::keyClick(quit, Qt::Key_Return);
    QTest::keyClick(quit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(quit, Qt::Key_Space);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), platform::IdCancel);
}

// The watch timer catches any modal window the click opens and counts it as a reading. A right
// click must open the window menu only, with the selection still on entry 0 and not on the clicked
// fourth entry.
TEST_F(MainWindowTest, RightClickOnTheReadingsListOpensTheWindowMenuOnly) {
    QListWidget* readings = window.listBox(resources::IdcReadings);
    ASSERT_EQ(readings->currentRow(), 0);
    const QPoint fourthEntry = readings->visualItemRect(readings->item(3)).center();
    bool readingOpened = false;
    QTimer watch;  // any modal window opened by the click is a reading
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            readingOpened = true;
            modal->close();
        }
    });
    watch.start();
    // Through the window, as the window system delivers a click: press, context menu, release.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, readings->viewport()->mapTo(&window, fourthEntry));
    QApplication::processEvents();
    watch.stop();
    EXPECT_FALSE(readingOpened);
    EXPECT_EQ(readings->currentRow(), 0);
    EXPECT_TRUE(window.windowMenu()->isVisible());
    window.windowMenu()->close();
}

// Each unfocused list gets a notch in both directions; none may change its value or take the
// focus, and the day list keeps its 31 entries.
TEST_F(MainWindowTest, WheelChangesNoInputThatLacksTheFocus) {
    enter(Upper, u"平成"_s, u"8"_s, u"1"_s, u"31"_s);
    window.activateWindow();
    QApplication::processEvents();
    window.edit(RowControls[Upper].name)->setFocus();
    for (int id :
         {RowControls[Upper].month, RowControls[Upper].year, RowControls[Upper].era, RowControls[Upper].hour}) {
        QComboBox* list = combo(id);
        const QPoint centre = list->rect().center();
        // 120 is one wheel notch in Qt's angle units; a negative delta scrolls down, toward the
        // next entry.
        for (int notch : {-120, 120}) {
            QWheelEvent wheel(centre, list->mapToGlobal(centre), {}, {0, notch}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(list, &wheel);
        }
        EXPECT_FALSE(list->hasFocus()) << id;
    }
    EXPECT_EQ(rowShows(Upper), (QStringList{u"平成"_s, u"8"_s, u"1"_s, u"31"_s}));
    EXPECT_EQ(combo(RowControls[Upper].day)->count(), 31);
    EXPECT_EQ(combo(RowControls[Upper].hour)->currentIndex(), 0);

    // With the focus, the wheel chooses the next month and the day list follows it.
    QComboBox* month = combo(RowControls[Upper].month);
    month->setFocus();
    const QPoint centre = month->rect().center();
    QWheelEvent wheel(centre, month->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(month, &wheel);
    EXPECT_EQ(shown(RowControls[Upper].month), u"2"_s);
    // 平成8 is 1996, so February has 29 days, and the January 31st chosen earlier is clamped to 29.
    EXPECT_EQ(combo(RowControls[Upper].day)->count(), 29);  // 1996 is a leap year
}

// Rows shown are the viewport height divided by one row's height: the 100-entry year list shows 20
// and scrolls, while 12 months and 14 hours fit whole.
TEST_F(MainWindowTest, LongListsDropAsAScrollingListOfTwentyRowsUnderTheBox) {
    struct Case {
        int id;
        int entries;
        int rowsShown;
    };
    const Case cases[] = {
        {RowControls[Upper].year, 100, 20}, {RowControls[Lower].month, 12, 12}, {RowControls[Upper].hour, 14, 14}};
    for (const Case& c : cases) {
        QComboBox* list = combo(c.id);
        ASSERT_EQ(list->count(), c.entries);
        list->showPopup();
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible()) << c.id;
        const int rowHeight = list->view()->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ(list->view()->viewport()->height() / rowHeight, c.rowsShown) << c.id;
        const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
        const QRect drop = popup->frameGeometry();
        // The popup must lie wholly below or wholly above its box, with one pixel of tolerance for
        // shared frame edges.
        EXPECT_TRUE(drop.top() >= box.bottom() - 1 || drop.bottom() <= box.top() + 1)
            << c.id << ": the list covers its box";
        // Fewer than rowsShown + 2 rows of height leaves room for frame and margins but not for a
        // further visible row.
        EXPECT_LT(drop.height(), (c.rowsShown + 2) * rowHeight) << c.id;
        list->hidePopup();
    }
}

TEST_F(MainWindowTest, QuitButtonClosesTheWindow) {
    EXPECT_EQ(window.button(platform::IdCancel)->text(), u"終　了"_s);
    click(platform::IdCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), platform::IdCancel);
}

// setCurrentRow selects as the arrow keys do: the window recomputes from the entered rows first
// and then opens entry 8's reading modally.
TEST_F(MainWindowTest, ReadingsListRecomputesThenOpensTheEntrysReading) {
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);
    QString caption;
    whileModal([&] { window.listBox(resources::IdcReadings)->setCurrentRow(8); },  // as the arrow keys select
               [&](QWidget* modal) { caption = modal ? modal->windowTitle() : QString(); });
    EXPECT_EQ(caption, u"健康…いつ注意すればいいか"_s);
    EXPECT_TRUE(window.chartComputed());
    EXPECT_EQ(window.rows().readingIndex, 8);
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), u"㊏卯㊍"_s);
}

// Hidden actions are skipped and separators appear as "-", so the list matches the menu as the
// user sees it.
QStringList menuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        texts << (action->isSeparator() ? u"-"_s : action->text());
    }
    return texts;
}

TEST_F(MainWindowTest, WindowMenuHoldsTheSystemMenuItemsInOrder) {
    const QStringList texts = {u"開く(&O)...\tCtrl+O"_s,
                               u"名前を付けて保存(&A)...\tCtrl+S"_s,
                               u"下の段のみのファイル操作"_s,
                               u"-"_s,
                               u"名簿(&B)...\tCtrl+B"_s,
                               u"万年暦(&K)...\tCtrl+K"_s,
                               u"流派比較（上段）(&H)..."_s,
                               u"流派比較（下段）(&L)..."_s,
                               u"-"_s,
                               u"印刷(&P)...\tCtrl+P"_s,
                               u"印刷プレビュー(&R)..."_s,
                               u"PDFに保存(&D)..."_s,
                               u"画像として保存(&I)..."_s,
                               u"-"_s,
                               u"設定(&T)..."_s,
                               u"-"_s,
                               u"カザネのバージョン情報(&V)..."_s,
                               u"-"_s,
                               u"移動(&M)"_s,
                               u"最小化(&N)"_s,
                               u"閉じる(&C)\tAlt+F4"_s};
    EXPECT_EQ(menuTexts(window.windowMenu()), texts);
    const QList<QAction*> items = window.windowMenu()->actions();
    // The submenu is taken as the first action that carries a menu; its first action is the
    // lower-row open command.
    const auto submenu =
        std::find_if(items.begin(), items.end(), [](QAction* item) { return item->menu() != nullptr; });
    ASSERT_NE(submenu, items.end());
    EXPECT_EQ(menuTexts((*submenu)->menu()),
              (QStringList{u"下の段のみ読み込む\tCtrl+Shift+O"_s, u"下の段のみ保存\tCtrl+Shift+S"_s}));
    QAction* openLower = (*submenu)->menu()->actions().value(0);
    ASSERT_TRUE(openLower);

    // Upper-only mode greys the lower-row commands; a greyed command does nothing.
    auto dialogTitle = [&] {
        QString title = u"(none)"_s;
        whileModal([&] { openLower->trigger(); },
                   [&](QWidget* modal) {
                       if (modal) title = modal->windowTitle();
                   });
        return title;
    };
    click(resources::IdcUpperOnly);
    EXPECT_FALSE(openLower->isEnabled());
    EXPECT_EQ(dialogTitle(), u"(none)"_s);
    click(resources::IdcUpperOnly);
    EXPECT_TRUE(openLower->isEnabled());
    EXPECT_EQ(dialogTitle(), u"下の段のみで開く CSVファイル選択"_s);
}

TEST_F(MainWindowTest, WindowMenuOpensFromItsButtonAndFromARightClick) {
    QMenu* menu = window.windowMenu();
    window.button(resources::IdcWindowMenu)->click();
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    // A right click on a cell label reaches the window.
    QWidget* cellLabel = window.control(cellId(Upper, resources::StagesColumn, 0));
    // A right click on a cell label reaches the window, which opens the same menu as the button
    // does.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), cellLabel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(cellLabel, &rightClick);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(MainWindowTest, AboutItemShowsTheAboutBox) {
    const QList<QAction*> items = window.windowMenu()->actions();
    const auto about = std::find_if(items.begin(), items.end(),
                                    [](QAction* item) { return item->text() == u"カザネのバージョン情報(&V)..."_s; });
    ASSERT_NE(about, items.end());
    QString caption;
    QStringList lines;
    whileModal([&] { (*about)->trigger(); },
               [&](QWidget* modal) {
                   if (!modal) return;
                   caption = modal->windowTitle();
                   // Only labels with text are kept, so the version and licence lines can be
                   // looked up among them.
                   for (const QLabel* label : modal->findChildren<QLabel*>())
                       if (!label->text().isEmpty()) lines << label->text();
               });
    EXPECT_EQ(caption, u"カザネのバージョン情報"_s);
    // The version is the project's, the one --version and the package metadata show.
    EXPECT_TRUE(lines.contains(u"カザネ Version %1"_s.arg(QLatin1StringView(KazaneVersion))))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(u"GPL-3.0-or-later のもとで配布"_s)) << lines.join(u'|').toStdString();
    // Closing the about box leaves the main window open.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, SettingsAreKeptInTheProfileAndRecomputeTheCharts) {
    // 2024-02-04 午前7時～午前9時: 立春 came at 17:28. By the term's day the year is 甲辰; at the
    // term's minute the whole period lies before it: 癸卯. OK keeps the choice, Cancel does not.
    enter(Upper, u"令和"_s, u"6"_s, u"2"_s, u"4"_s, 5);
    window.button(resources::IdcCompute)->click();
    const QString byDay = cell(Upper, resources::BasicColumn, 0);
    const QList<QAction*> items = window.windowMenu()->actions();
    const auto settings =
        std::find_if(items.begin(), items.end(), [](QAction* item) { return item->text() == u"設定(&T)..."_s; });
    ASSERT_NE(settings, items.end());
    // This lambda hides testing::choose within the test. Its ASSERT returns only from the
    // inspecting lambda; whileModal still closes the dialog afterwards.
    const auto choose = [&](int termRule, bool ok) {
        whileModal([&] { (*settings)->trigger(); },
                   [&](QWidget* modal) {
                       auto* dialog = qobject_cast<CSettingsDlg*>(modal);
                       ASSERT_TRUE(dialog);
                       EXPECT_EQ(dialog->windowTitle(), u"設定"_s);
                       dialog->conventionList("term-rule")->setCurrentIndex(termRule);
                       if (ok)
                           dialog->accept();
                       else
                           dialog->reject();
                   });
    };
    // Cancel keeps nothing: the cell is unchanged and the profile still loads the default
    // settings.
    choose(1, false);
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), byDay);
    EXPECT_EQ(loadChartSettings(), ChartSettings{});
    // Index 1 of term-rule is TermRule::Time; OK stores it and recomputes, so the year pillar
    // becomes 卯 (branch 3). Choosing index 0 with OK restores the by-day chart.
    choose(1, true);
    EXPECT_EQ(loadChartSettings().termRule, TermRule::Time);
    EXPECT_NE(cell(Upper, resources::BasicColumn, 0), byDay);
    EXPECT_EQ(window.rows().charts[Upper].pillars.year.branch, 3);  // 卯
    choose(0, true);
    EXPECT_EQ(cell(Upper, resources::BasicColumn, 0), byDay);
}

// 設定… lists every convention of the table with its choices; the profile keeps each under its
// own key as the word of the choice, as settings files written before hold them, and a word it
// does not know is the default.
TEST_F(MainWindowTest, TheSettingsListEveryConventionAndTheProfileReadsTheirWords) {
    // Fields left out of the expected settings must stay at their defaults; solarTime's unknown
    // word is read as the default.
    const std::pair<QString, QString> kept[] = {{u"termRule"_s, u"time"_s},          {u"termClock"_s, u"cst"_s},
                                                {u"dayChange"_s, u"23"_s},           {u"lateZi"_s, u"same"_s},
                                                {u"solarTime"_s, u"no such word"_s}, {u"hiddenStems"_s, u"days"_s},
                                                {u"luckMethod"_s, u"minutes"_s},     {u"luckRounding"_s, u"months"_s}};
    for (const auto& [key, word] : kept) ASSERT_TRUE(platform::WriteProfileString(u"Options"_s, key, word));
    EXPECT_EQ(loadChartSettings(), (ChartSettings{.termRule = TermRule::Time,
                                                  .dayChange = DayChange::At23,
                                                  .luckMethod = LuckMethod::Minutes,
                                                  .termClock = TermClock::Cst,
                                                  .lateZi = LateZi::SameDay,
                                                  .luckRounding = LuckRounding::Months}));
    CSettingsDlg dialog(&window);
    auto* form = qobject_cast<QFormLayout*>(dialog.layout()->itemAt(0)->layout());
    ASSERT_TRUE(form);
    // One form row per convention, plus the paper row after them.
    ASSERT_EQ(form->rowCount(), static_cast<int>(Conventions.size()) + 1);  // and the paper
    for (std::size_t row = 0; row < Conventions.size(); ++row) {
        const Convention& convention = Conventions[row];
        auto* label = qobject_cast<QLabel*>(form->itemAt(static_cast<int>(row), QFormLayout::LabelRole)->widget());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromStdU16String(std::u16string(convention.title)));
        QComboBox* list = dialog.conventionList(convention.key);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), static_cast<int>(convention.choices.size()));
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->itemText(i),
                      QString::fromStdU16String(std::u16string(convention.choices[static_cast<std::size_t>(i)].name)));
        // Each list opens on the choice the profile's settings select.
        EXPECT_EQ(list->currentIndex(), convention.choiceOf(loadChartSettings()));
    }
    // termRule and lateZi are left untouched and keep their words; the others are written as the
    // word of the choice, e.g. solar-time index 1 writes "mean".
    dialog.conventionList("solar-time")->setCurrentIndex(1);
    dialog.conventionList("luck-method")->setCurrentIndex(0);
    dialog.conventionList("hidden-stems")->setCurrentIndex(1);
    dialog.conventionList("luck-rounding")->setCurrentIndex(1);
    dialog.conventionList("term-clock")->setCurrentIndex(0);
    dialog.accept();
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"solarTime"_s), u"mean"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"luckMethod"_s), u"days"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"termRule"_s), u"time"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"hiddenStems"_s), u"main"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"luckRounding"_s), u"floor"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"termClock"_s), u"jst"_s);
    EXPECT_EQ(platform::GetProfileString(u"Options"_s, u"lateZi"_s), u"same"_s);
    // The profile lives in the run's temporary home, which all tests share, so the defaults are
    // written back for the tests that follow.
    ASSERT_TRUE(saveChartSettings(ChartSettings{}));
}

}  // namespace
}  // namespace kazane
