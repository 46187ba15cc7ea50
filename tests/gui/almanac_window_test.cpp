// SPDX-License-Identifier: GPL-3.0-or-later
// 万年暦: the calendar window driven through the real widgets: Ctrl+K from the name edits, the
// keys that move through the days and months, the 日運 of a row, a day loaded into a row and the
// search from pillars to dates. The pillars were worked out by hand: the day counts 60 from 戊午
// on 2000-01-01, 2025-06-15 being 9297 days later, (54 + 9297) mod 60 = 51, 乙卯; 2025 is 乙巳,
// whose 午 month (from 芒種 on 06-05) is 壬午 by 五虎遁 (乙・庚 years open with 戊寅).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "chartfile/utf8.h"
#include "cli/calendar_output.h"
#include "gui_test_support.h"
#include "mainwindow/almanac_window.h"
#include "mainwindow/kazane_dlg.h"
#include "print/almanac_print.h"
#include "print/chart_pages.h"
#include "print/text_recorder.h"
#include "resources/main_window_template.h"
#include "row_entry_support.h"
#include "tests/cli/tool_run.h"
#include "texts/pillar_search_text.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using resources::RowControls;
using testing::choose;

constexpr int Upper = 0;
constexpr int Lower = 1;

class AlmanacWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("KAZANE_TODAY", "2025-06-15");
        window.show();
    }
    void TearDown() override {
        if (window.almanacWindow()) window.almanacWindow()->close();
        QApplication::processEvents();
    }

    void enter(int row, const QString& era, const QString& year, const QString& month, const QString& day,
               int hourIndex) {
        testing::enterDate(window, row, era, year, month, day, hourIndex);
    }
    QStringList rowShows(int row) const { return testing::dateShown(window, row); }
    void setClassical(bool classical) {
        if (window.checkBox(resources::IdcStemNotation)->isChecked() != classical)
            window.checkBox(resources::IdcStemNotation)->click();
    }
    CAlmanacWindow* open() {
        window.showAlmanac();
        CAlmanacWindow* almanac = window.almanacWindow();
        if (almanac) QApplication::processEvents();
        return almanac;
    }
    static void key(CAlmanacWindow* almanac, Qt::Key pressed) { QTest::keyClick(almanac->grid(), pressed); }
    static QString dayShown(CAlmanacWindow* almanac) {
        return u"%1-%2-%3"_s.arg(almanac->year()).arg(almanac->month()).arg(almanac->selectedDay());
    }

    CKazaneDlg window;
};

TEST_F(AlmanacWindowTest, CtrlKFromANameEditOpensOneNonModalWindowOnThisMonth) {
    // The item follows 名簿 in the window menu.
    const QList<QAction*> items = window.windowMenu()->actions();
    qsizetype book = -1;
    for (qsizetype at = 0; at < items.size(); ++at)
        if (items[at]->text() == u"名簿(&B)...\tCtrl+B"_s) book = at;
    ASSERT_GE(book, 0);
    ASSERT_LT(book + 1, items.size());
    EXPECT_EQ(items[book + 1]->text(), u"万年暦(&K)...\tCtrl+K"_s);

    // Ctrl+K in a name edit opens the calendar and leaves the name as it was.
    qputenv("KAZANE_TODAY", "2031-02-10");
    QLineEdit* name = window.edit(RowControls[Upper].name);
    name->setText(u"山田 花子"_s);
    name->setCursorPosition(0);
    window.activateWindow();
    QApplication::processEvents();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_K, Qt::ControlModifier);
    CAlmanacWindow* almanac = window.almanacWindow();
    ASSERT_TRUE(almanac);
    EXPECT_TRUE(almanac->isVisible());
    EXPECT_FALSE(almanac->isModal());
    EXPECT_EQ(name->text(), u"山田 花子"_s);
    // This month of the program's clock, today selected and marked.
    EXPECT_EQ(dayShown(almanac), u"2031-2-10"_s);
    EXPECT_EQ(almanac->sheet().today, (CivilDate{2031, 2, 10}));
    // Opening again brings the same window forward.
    window.showAlmanac();
    EXPECT_EQ(window.almanacWindow(), almanac);
    // Esc closes it.
    QPointer<CAlmanacWindow> closing = almanac;
    key(almanac, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(window.almanacWindow(), nullptr);
}

TEST_F(AlmanacWindowTest, KeysAndControlsMoveThroughDaysAndMonths) {
    setClassical(true);
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    EXPECT_EQ(dayShown(almanac), u"2025-6-15"_s);
    // The header: the month from 芒種 with its instant; the days: 2025-06-15 乙卯, a Sunday.
    EXPECT_TRUE(almanac->headerLine()->text().contains(u"乙巳年 壬午月（芒種 6月5日"_s))
        << almanac->headerLine()->text().toStdString();
    ASSERT_EQ(almanac->sheet().days.size(), 30u);
    EXPECT_EQ(almanac->sheet().days[14].pillar, u"乙卯"_s);
    EXPECT_EQ(almanac->sheet().days[14].weekday, 0);
    EXPECT_FALSE(almanac->sheet().days[4].term.isEmpty());  // 芒種 on the 5th
    EXPECT_TRUE(almanac->sheet().days[5].term.isEmpty());

    struct Case {
        Qt::Key key;
        const char16_t* shown;
    };
    const Case cases[] = {
        {Qt::Key_PageDown, u"2025-7-15"}, {Qt::Key_PageUp, u"2025-6-15"}, {Qt::Key_PageUp, u"2025-5-15"},
        {Qt::Key_Home, u"2025-6-15"},     {Qt::Key_Right, u"2025-6-16"},  {Qt::Key_Down, u"2025-6-23"},
        {Qt::Key_Up, u"2025-6-16"},       {Qt::Key_Left, u"2025-6-15"},
    };
    for (const Case& c : cases) {
        key(almanac, c.key);
        EXPECT_EQ(dayShown(almanac), QString::fromUtf16(c.shown)) << c.key;
    }
    // Across the ends of a month, and the year's end.
    almanac->showMonth(2025, 12, 31);
    key(almanac, Qt::Key_Right);
    EXPECT_EQ(dayShown(almanac), u"2026-1-1"_s);
    key(almanac, Qt::Key_Up);
    EXPECT_EQ(dayShown(almanac), u"2025-12-25"_s);
    // February clamps the day: 2024 is a leap year.
    almanac->showMonth(2024, 1, 31);
    key(almanac, Qt::Key_PageDown);
    EXPECT_EQ(dayShown(almanac), u"2024-2-29"_s);
    EXPECT_EQ(almanac->sheet().days.size(), 29u);
    // The year and month controls.
    almanac->yearBox()->setValue(1990);
    EXPECT_EQ(dayShown(almanac), u"1990-2-28"_s);
    almanac->monthBox()->setCurrentIndex(7);
    EXPECT_EQ(dayShown(almanac), u"1990-8-28"_s);
    EXPECT_EQ(almanac->monthBox()->currentText(), u"8月"_s);
    // The range ends where the calendar does.
    almanac->showMonth(1600, 1, 1);
    key(almanac, Qt::Key_PageUp);
    EXPECT_EQ(dayShown(almanac), u"1600-1-1"_s);
}

TEST_F(AlmanacWindowTest, TheDayLuckOfTheChosenRow) {
    // 2000-01-01 is 戊午: against 戊, a 乙 day is 正官 (wood controls earth, other polarity) and 戊
    // (with 丙) is born in 寅, so 卯 is 沐浴; the 子 days clash (冲) with the day branch 午.
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);
    setClassical(true);
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    EXPECT_TRUE(almanac->sheet().days[14].luck.isEmpty());  // なし
    choose(almanac->luckChooser(), u"上段"_s);
    const std::vector<print::AlmanacCell>& days = almanac->sheet().days;
    EXPECT_EQ(days[14].luck, u"正官 沐浴"_s);
    EXPECT_FALSE(days[14].clash);
    // 2025-06-12 is three days before 乙卯: 壬子.
    EXPECT_EQ(days[11].pillar, u"壬子"_s);
    EXPECT_TRUE(days[11].clash);
    EXPECT_TRUE(days[23].clash);  // twelve days on, 甲子
    int clashes = 0;
    for (const print::AlmanacCell& day : days) clashes += day.clash ? 1 : 0;
    EXPECT_EQ(clashes, 2);
    EXPECT_TRUE(almanac->sheet().person.contains(u"上段"_s));
    // The lower row, 1974-07-30, 9286 days before 2000-01-01: (54 − 9286) mod 60 = 8, 壬申. A 乙
    // day is 傷官 to 壬 (water gives wood, other polarity); 壬 is born in 申, so 卯 is its 死.
    enter(Lower, u"19"_s, u"74"_s, u"7"_s, u"30"_s, 0);
    choose(almanac->luckChooser(), u"下段"_s);
    EXPECT_EQ(almanac->sheet().days[14].luck, u"傷官 死"_s);

    // The 日運 and the 節 with its time are drawn as the window shows them, large enough to read:
    // no smaller than the days' numbers. (A painter hands on text a run of one face at a time.)
    print::TextRecorder recorder(*almanac->grid());
    almanac->grid()->render(&recorder);
    int numberPixels = 0;
    for (const print::PaintedText& painted : recorder.texts())
        if (painted.text == u"15"_s) numberPixels = painted.font.pixelSize();
    ASSERT_GE(numberPixels, 11);
    int luckRuns = 0;
    int termRuns = 0;
    for (const print::PaintedText& painted : recorder.texts()) {
        const QString run = painted.text.trimmed();
        if (run.isEmpty()) continue;
        for (const print::AlmanacCell& day : almanac->sheet().days) {
            if (!day.luck.contains(run) && !day.term.contains(run)) continue;
            (day.luck.contains(run) ? luckRuns : termRuns) += 1;
            EXPECT_GE(painted.font.pixelSize(), numberPixels) << run.toStdString();
            break;
        }
    }
    EXPECT_GE(luckRuns, static_cast<int>(almanac->sheet().days.size()));
    EXPECT_GE(termRuns, 1);  // 芒種 and its time
    // In the symbol notation the ten gods are letters.
    setClassical(false);
    almanac->refresh();
    EXPECT_EQ(almanac->sheet().days[14].pillar, u"㊍卯"_s);
    EXPECT_NE(almanac->sheet().days[14].luck, u"傷官 死"_s);
    EXPECT_TRUE(almanac->sheet().days[14].luck.endsWith(u" 死"_s));
}

TEST_F(AlmanacWindowTest, EnterOrADoubleClickPutsTheDayIntoTheChosenRow) {
    enter(Upper, u"平成"_s, u"2"_s, u"3"_s, u"4"_s, 7);
    window.rows().inputs[Upper].birth.details.clockMinute = 11 * 60 + 30;  // 11:30, in the period 7
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    // なし: Enter loads the upper row, in the era it shows, with its period and without the minute.
    key(almanac, Qt::Key_Enter);
    EXPECT_EQ(rowShows(Upper),
              (QStringList{u"令和"_s, u"7"_s, u"6"_s, u"15"_s, window.comboBox(RowControls[Upper].hour)->itemText(7)}));
    EXPECT_EQ(window.rows().inputs[Upper].birth.details.clockMinute, -1);
    EXPECT_TRUE(window.chartComputed());
    EXPECT_EQ(window.rows().charts[Upper].pillars.day.stem, 1);  // 乙卯
    EXPECT_EQ(window.rows().charts[Upper].pillars.day.branch, 3);
    // 下段 by its century: a double-click on the 3rd, a year before 明治 stays in its century.
    enter(Lower, u"18"_s, u"50"_s, u"1"_s, u"1"_s, 0);
    choose(almanac->luckChooser(), u"下段"_s);
    almanac->showMonth(1850, 5, 1);
    QApplication::processEvents();
    const QRectF area = QRectF(almanac->grid()->rect()).adjusted(1, 1, -1, -1);
    const QPoint third = print::almanacDayRect(area, almanac->sheet(), 3).center().toPoint();
    QTest::mouseDClick(almanac->grid(), Qt::LeftButton, {}, third);
    EXPECT_EQ(rowShows(Lower).mid(0, 4), (QStringList{u"18"_s, u"50"_s, u"5"_s, u"3"_s}));
    // A Japanese-era row given a year before 明治 shows it by its century.
    choose(almanac->luckChooser(), u"上段"_s);
    key(almanac, Qt::Key_Return);
    EXPECT_EQ(rowShows(Upper).mid(0, 4), (QStringList{u"18"_s, u"50"_s, u"5"_s, u"3"_s}));
}

TEST_F(AlmanacWindowTest, TheSearchFromPillarsFindsTheDatesAndSaysWhenThereAreNone) {
    setClassical(true);
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    QPushButton* find = almanac->commandButton(u"八字から探す…"_s);
    ASSERT_TRUE(find);
    find->click();
    CPillarSearchDlg* search = almanac->searchDialog();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->isModal());
    // The lists start at the selected day's pillars, the hour 不明. The years and days are the
    // sixty; the months those of an 乙 year (五虎遁: 戊寅 to 己丑); the hours those of an 乙 day
    // (五鼠遁: 丙子 to 丁亥, and from 23:00 the next day's 戊子).
    EXPECT_EQ(search->pillarList(0)->currentText(), u"乙巳"_s);
    EXPECT_EQ(search->pillarList(1)->currentText(), u"壬午"_s);
    EXPECT_EQ(search->pillarList(2)->currentText(), u"乙卯"_s);
    EXPECT_EQ(search->pillarList(3)->currentText(), u"不明"_s);
    EXPECT_EQ(search->pillarList(0)->count(), 60);
    QComboBox* months = search->pillarList(1);
    ASSERT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(0) + months->itemText(11), u"戊寅己丑"_s);
    EXPECT_EQ(months->findText(u"甲午"_s), -1);  // 甲午 is no month of 乙巳
    QComboBox* hours = search->pillarList(3);
    ASSERT_EQ(hours->count(), 14);
    EXPECT_EQ(hours->itemText(1) + hours->itemText(12) + hours->itemText(13), u"丙子丁亥戊子（23時台）"_s);
    search->firstYearBox()->setValue(2025);
    search->lastYearBox()->setValue(2025);
    search->search();
    ASSERT_EQ(search->results()->count(), 1);
    // The date as kazane-chart find writes it: one text.
    EXPECT_EQ(search->results()->item(0)->text(), u"令和7年（2025年）6月15日"_s);
    EXPECT_EQ(test::runTool({"find", "--from=2025", "--to=2025", "乙巳", "壬午", "乙卯"}).out,
              search->results()->item(0)->text().toStdString() + "\n");

    // With the hour: a 乙 day's 子 hour is 丙子 (乙・庚 days open with 丙子), the early 子 period.
    choose(hours, u"丙子"_s);
    search->search();
    ASSERT_EQ(search->results()->count(), 1);
    EXPECT_EQ(search->matches().front().hourIndex, 1);
    EXPECT_EQ(test::runTool({"find", "--from=2025", "--to=2025", "乙巳", "壬午", "乙卯", "丙子"}).out,
              search->results()->item(0)->text().toStdString() + "\n");

    // A double-click loads it into the chosen row, period and all.
    choose(almanac->luckChooser(), u"下段"_s);
    QListWidget* results = search->results();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
    const QPoint first = results->visualItemRect(results->item(0)).center();
    // A double click as the mouse makes it: the first click, then the second.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(window.rows().inputs[Lower].birth.month, 6);
    EXPECT_EQ(window.rows().inputs[Lower].birth.day, 15);
    EXPECT_EQ(window.rows().inputs[Lower].birth.hourIndex, 1);
    EXPECT_EQ(window.rows().charts[Lower].pillars.hour.stem, 2);  // 丙子
    EXPECT_EQ(window.rows().charts[Lower].pillars.hour.branch, 0);

    // Enter on the date found loads it without searching again: the range changed since, and
    // the list stays as it was.
    choose(almanac->luckChooser(), u"上段"_s);
    search->firstYearBox()->setValue(1600);
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_EQ(results->count(), 1);
    EXPECT_EQ(window.rows().inputs[Upper].birth.month, 6);
    EXPECT_EQ(window.rows().inputs[Upper].birth.day, 15);
    EXPECT_TRUE(search->statusLine()->text().endsWith(u"を入力しました。"_s));

    // Another year keeps the month's branch: 甲辰's 午 month is 庚午. Another day keeps the
    // period: 甲子's 子 hour is 甲子.
    choose(search->pillarList(0), u"甲辰"_s);
    EXPECT_EQ(months->currentText(), u"庚午"_s);
    choose(search->pillarList(2), u"甲子"_s);
    EXPECT_EQ(hours->currentText(), u"甲子"_s);

    // A range that runs backward is refused, naming the years, in the words of kazane-chart find
    // (English there, under the tests' locale).
    search->firstYearBox()->setValue(2030);
    search->lastYearBox()->setValue(2020);
    search->search();
    EXPECT_EQ(search->results()->count(), 0);
    PillarQuery backward{cli::parsePillar("甲辰"),
                         cli::parsePillar("庚午"),
                         cli::parsePillar("甲子"),
                         cli::parsePillar("甲子"),
                         2030,
                         2020};
    EXPECT_EQ(search->statusLine()->text(), QString::fromStdU16String(pillarQueryProblemMessage(
                                                backward, PillarQueryProblem::Range, ChartSettings{}, true)));
    EXPECT_TRUE(search->statusLine()->text().contains(u"2030年～2020年"_s));
    const test::ToolResult refused =
        test::runTool({"find", "--from=2030", "--to=2020", "甲辰", "庚午", "甲子", "甲子"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "kazane-chart: " +
                               encodeUtf8(pillarQueryProblemMessage(backward, PillarQueryProblem::Range,
                                                                    ChartSettings{}, true, MessageLanguage::English)) +
                               "\n");
    // A search without a match says so in the same words as kazane-chart find.
    search->firstYearBox()->setValue(2020);
    search->lastYearBox()->setValue(2020);
    search->search();
    EXPECT_EQ(search->results()->count(), 0);
    PillarQuery none = backward;
    none.firstYear = none.lastYear = 2020;
    EXPECT_EQ(search->statusLine()->text(), u"2020年から2020年までに、この八字の日はありません。"_s);
    const test::ToolResult missing =
        test::runTool({"find", "--from=2020", "--to=2020", "甲辰", "庚午", "甲子", "甲子"});
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "kazane-chart: " + encodeUtf8(noMatchMessage(none, MessageLanguage::English)) + "\n");
    // Closed and opened again, it starts afresh on the selected day, in the notation now chosen.
    search->close();
    setClassical(false);
    almanac->showMonth(2024, 3, 10);
    almanac->showSearch();
    search = almanac->searchDialog();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->pillarList(2)->currentText(), u"㊌酉"_s);  // 癸酉, as kazane-chart find's test
    EXPECT_EQ(search->results()->count(), 0);
}

TEST_F(AlmanacWindowTest, ThePrintedPageHoldsTheMonthAsTheWindowShowsIt) {
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);  // 戊午 day, as above
    setClassical(true);
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    ASSERT_TRUE(almanac->commandButton(u"印刷…"_s));
    choose(almanac->luckChooser(), u"上段"_s);
    const QImage model(1240, 1754, QImage::Format_RGB32);
    print::TextRecorder page(model);
    print::paintAlmanacPage(page, almanac->sheet());
    QStringList painted;
    for (const print::PaintedText& text : page.texts()) painted << text.text;
    for (const QString& expected :
         {u"2025年6月"_s, u"日"_s, u"土"_s, u"乙卯"_s, u"正官 沐浴"_s, u"今日"_s, u"15"_s, u"30"_s})
        EXPECT_TRUE(painted.contains(expected)) << expected.toStdString();
    // The header lines, wrapped to the page's width.
    EXPECT_TRUE(painted.join(QString()).contains(almanac->sheet().header));
    EXPECT_TRUE(painted.join(QString()).contains(almanac->sheet().person));
    // The 冲 of the two 子 days, and the 芒種 with its time on the 5th.
    EXPECT_EQ(painted.count(u" 冲"_s), 2);
    EXPECT_TRUE(painted.contains(almanac->sheet().days[4].term));
    EXPECT_TRUE(almanac->sheet().days[4].term.startsWith(u"芒種 "_s));
}

TEST_F(AlmanacWindowTest, ThePdfOfTheMonthHoldsTheTextItDrew) {
    enter(Upper, u"20"_s, u"00"_s, u"1"_s, u"1"_s, 7);
    setClassical(false);
    CAlmanacWindow* almanac = open();
    ASSERT_TRUE(almanac);
    choose(almanac->luckChooser(), u"上段"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"month.pdf"_s);
    ASSERT_TRUE(print::writeAlmanacPdf(path, almanac->sheet(), print::pageLayout(print::Paper::A4)));
    QProcess extract;
    extract.start(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    ASSERT_TRUE(extract.waitForFinished(60000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput())
                             .remove(QRegularExpression(u"\\s"_s, QRegularExpression::UseUnicodePropertiesOption));
    // Exactly the characters drawn: 日 and 木 of the weekdays, never the Kangxi radicals that
    // share their glyphs, and the element marks of the day pillars apart from them.
    EXPECT_TRUE(text.startsWith(u"2025年6月"_s)) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(u"日月火水木金土"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"㊍卯"_s));
    EXPECT_FALSE(text.contains(QChar(0x2F47)));  // ⽇
}

}  // namespace
}  // namespace kazane
