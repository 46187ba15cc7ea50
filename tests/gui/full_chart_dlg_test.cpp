// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart reading's window through its real widgets: the keys, the page of each person and
// of the pair, upper-only mode, both notations, the notice line and the two pictures at device
// pixel ratio 2 (the pair's too). The births and their values are worked by hand in tests/engine/full_chart_test.cpp:
//   A 1980-04-09 07:30  庚申己 庚辰乙 壬子癸 甲辰戊 (day stem 壬)
//   B 1986-03-14        丙寅戊 辛卯甲 丁巳丙 (hour unknown, day stem 丁)
#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "gui_test_support.h"
#include "reading_dialog_test_support.h"
#include "readings/dialogs/full_chart_dlg.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

constexpr int DetailIndex = 11;

ChartRows pair(bool classical = true, bool upperOnly = false) {
    return test::rowsOf({1980, 4, 9, 5, u"甲"}, {1986, 3, 14, 0, u"乙"}, DetailIndex, classical, upperOnly);
}

using test::cell;
using test::find;

// The colours a widget paints at device pixel ratio 2, with their numbers of pixels.
QHash<QRgb, int> paintedColours(QWidget* widget) {
    QImage image(widget->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    widget->render(&image);
    QHash<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++colours[image.pixel(x, y) | 0xff000000u];
    return colours;
}

TEST(DetailDlg, EnterStaysEscAndBackClose) { test::expectOnlyBackAndEscapeClose<CFullChartDlg>(pair()); }

TEST(DetailDlg, EveryPageOfThePair) {
    CFullChartDlg dialog(nullptr, pair());
    dialog.show();
    QTabWidget* tabs = find<QTabWidget>(dialog, QStringLiteral("detailTabs"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("甲"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("乙"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("二人の関係"));

    // A: 申 hides 己 戊 壬 庚, the year table shows 己; 辰 乙 癸 戊; 子 壬 癸; 辰 again.
    const QTableWidget* hidden = find<QTableWidget>(dialog, QStringLiteral("detailHidden0"));
    ASSERT_EQ(hidden->rowCount(), 12);
    EXPECT_EQ(cell(hidden, 0, 0) + cell(hidden, 0, 1) + cell(hidden, 0, 2) + cell(hidden, 0, 3) + cell(hidden, 0, 4),
              QStringLiteral("年柱己正官0～7日○"));
    EXPECT_EQ(cell(hidden, 3, 1) + cell(hidden, 3, 3) + cell(hidden, 3, 4), QStringLiteral("庚14日～"));
    EXPECT_EQ(cell(hidden, 8, 1) + cell(hidden, 8, 4), QStringLiteral("癸○"));  // 子's 本気 for the day
    EXPECT_TRUE(hidden->item(0, 1)->font().bold());
    EXPECT_FALSE(hidden->item(1, 1)->font().bold());
    const QTableWidget* nayin = find<QTableWidget>(dialog, QStringLiteral("detailNayin0"));
    EXPECT_EQ(cell(nayin, 0, 0) + cell(nayin, 1, 0), QStringLiteral("庚申石榴木"));
    EXPECT_EQ(cell(nayin, 1, 3), QStringLiteral("覆燈火"));
    EXPECT_EQ(find<QLabel>(dialog, QStringLiteral("detailPalaces0"))->text(),
              QStringLiteral("胎元　辛未　　命宮　乙酉　　身宮　乙酉"));
    const QString relations = find<QLabel>(dialog, QStringLiteral("detailRelations0"))->text();
    EXPECT_TRUE(relations.startsWith(QStringLiteral("年柱・月柱・日柱：申・辰・子の三合\n")));
    EXPECT_TRUE(relations.endsWith(QStringLiteral("\n月柱と時柱：辰と辰の自刑")));
    const QTableWidget* energy = find<QTableWidget>(dialog, QStringLiteral("detailEnergy0"));
    EXPECT_EQ(cell(energy, 0, 0) + cell(energy, 1, 0), QStringLiteral("長生9"));
    EXPECT_EQ(cell(energy, 1, 4), QStringLiteral("26（強）"));  // 9 + 5 + 12; the hour's 5 apart

    // B without an hour: 寅 戊丙甲, 卯 甲乙, 巳 戊庚丙; no 時柱, 命宮 or 身宮.
    EXPECT_EQ(find<QTableWidget>(dialog, QStringLiteral("detailHidden1"))->rowCount(), 8);
    EXPECT_EQ(cell(find<QTableWidget>(dialog, QStringLiteral("detailNayin1")), 0, 3), QStringLiteral("時刻不明"));
    EXPECT_EQ(find<QLabel>(dialog, QStringLiteral("detailPalaces1"))->text(),
              QStringLiteral("胎元　壬午　　命宮　時刻不明　　身宮　時刻不明"));
    EXPECT_EQ(find<QLabel>(dialog, QStringLiteral("detailRelations1"))->text(),
              QStringLiteral("年柱と月柱：丙と辛の干合\n年柱と日柱：寅と巳の刑\n年柱と日柱：寅と巳の害"));
    EXPECT_EQ(cell(find<QTableWidget>(dialog, QStringLiteral("detailEnergy1")), 1, 4), QStringLiteral("18（中）"));

    // The pair: the day stems 壬丁 (干合) and branches 子巳 first, then A's 申 with B's 巳 and so on.
    const QStringList lines = find<QLabel>(dialog, QStringLiteral("detailPair"))->text().split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("日干同士：壬と丁　干合"));
    EXPECT_EQ(lines[1], QStringLiteral("日支同士：子と巳　関係なし"));
    EXPECT_EQ(lines[2], QStringLiteral("甲の年柱と乙の日柱：申と巳の支合"));
    EXPECT_EQ(lines[9], QStringLiteral("甲の年柱と乙の日柱：申と巳の破"));
}

TEST(DetailDlg, UpperOnlyAndTheGridsNotation) {
    CFullChartDlg upperOnly(nullptr, pair(true, true));
    upperOnly.show();
    QTabWidget* tabs = find<QTabWidget>(upperOnly, QStringLiteral("detailTabs"));
    ASSERT_EQ(tabs->count(), 1);  // neither the lower person nor the pair
    EXPECT_EQ(upperOnly.findChild<QLabel*>(QStringLiteral("detailPair")), nullptr);

    // The grid's notation: 戊 土, 丁 ㊋, the gods as letters (傷官 B against 丁).
    CFullChartDlg dialog(nullptr, pair(false));
    dialog.show();
    const QTableWidget* hidden = find<QTableWidget>(dialog, QStringLiteral("detailHidden1"));
    EXPECT_EQ(hidden->horizontalHeaderItem(2)->text(), QStringLiteral("アルファベット星"));
    EXPECT_EQ(cell(hidden, 0, 1) + cell(hidden, 0, 2), QStringLiteral("土B"));
    EXPECT_EQ(find<QLabel>(dialog, QStringLiteral("detailRelations1"))->text().section(u'\n', 0, 0),
              QStringLiteral("年柱と月柱：火と\u328Eの干合"));
    EXPECT_TRUE(
        find<QLabel>(dialog, QStringLiteral("detailPair"))->text().startsWith(QStringLiteral("日干同士：水と\u328B")));
}

TEST(DetailDlg, NoticeLineAtTheFoot) {
    ChartRows rows = pair();
    rows.notices[1] = u"※時刻不明のため時柱はありません";
    CFullChartDlg dialog(nullptr, rows);
    dialog.show();
    const QList<QLabel*> notices = dialog.findChildren<QLabel*>(QStringLiteral("notice"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0]->text().endsWith(QStringLiteral("※時刻不明のため時柱はありません")));
}

// The pictures at device pixel ratio 2, by the colours they paint. A has 木 1 (3), 火 0 (0),
// 土 2 (6), 金 3 (4), 水 2 (7): every element but 火 gets a full-coloured disc (火 only its outline
// and its name), 木's the smallest of them, at least 16 device pixels across. Its relations are
// 三合, 半会 and a 自刑, and no 冲.
TEST(DetailDlg, PicturesAreDrawnCrisply) {
    CFullChartDlg dialog(nullptr, pair());
    dialog.show();
    const QHash<QRgb, int> elements = paintedColours(find<QWidget>(dialog, QStringLiteral("detailElementPicture0")));
    const int wood = elements.value(QColor(60, 150, 60).rgb());
    EXPECT_GT(wood, 16 * 16);
    for (const QColor colour : {QColor(185, 140, 40), QColor(140, 140, 150), QColor(50, 95, 195)})
        EXPECT_GT(elements.value(colour.rgb()), wood) << colour.name().toStdString();
    EXPECT_LT(elements.value(QColor(215, 65, 50).rgb()), wood / 2);  // no disc of 火
    const QHash<QRgb, int> relations = paintedColours(find<QWidget>(dialog, QStringLiteral("detailRelationPicture0")));
    EXPECT_TRUE(relations.contains(QColor(30, 140, 90).rgb()));   // 三合 and 半会
    EXPECT_TRUE(relations.contains(QColor(150, 60, 170).rgb()));  // 自刑
    EXPECT_FALSE(relations.contains(QColor(210, 40, 40).rgb()));  // 冲
    // B has 丙 and 辛's 干合 above the stems and a 害 below.
    const QHash<QRgb, int> other = paintedColours(find<QWidget>(dialog, QStringLiteral("detailRelationPicture1")));
    EXPECT_TRUE(other.contains(QColor(40, 110, 200).rgb()));
    EXPECT_TRUE(other.contains(QColor(190, 110, 20).rgb()));
    // The pair: A's 申 clashes with B's 寅 (冲 red), and no 半会 joins them (no green).
    const QHash<QRgb, int> both = paintedColours(find<QWidget>(dialog, QStringLiteral("detailPairPicture")));
    EXPECT_TRUE(both.contains(QColor(210, 40, 40).rgb()));
    EXPECT_TRUE(both.contains(QColor(40, 110, 200).rgb()));  // 壬丁 and 申巳
    EXPECT_FALSE(both.contains(QColor(30, 140, 90).rgb()));
}

}  // namespace
}  // namespace kazane
