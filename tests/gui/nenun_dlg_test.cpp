// SPDX-License-Identifier: GPL-3.0-or-later
// The future reading's window: its texts on the year of the program's clock, the start-year
// edit with Enter and "開始年変更" (full-width input too), the refusals through their message
// boxes, the pictures and upper-only mode.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "gui_test_support.h"
#include "reading_dialog_test_support.h"
#include "readings/dialogs/nenun_dlg.h"
#include "resources/future_template.h"

namespace kazane {
namespace {

using namespace resources;
using test::pressKey;

constexpr Stem Kinoe = 0, Kinoto = 1;     // 甲 乙
constexpr TenGod Shokujin = 2, Inju = 9;  // 食神 印綬

ChartRows sampleRows() {
    ChartRows rows;
    rows.readingIndex = 7;
    rows.inputs[0].name = u"山田";
    rows.charts[0].pillars.day.stem = Kinoe;
    rows.charts[0].monthHiddenGod = Shokujin;
    rows.charts[1].pillars.day.stem = Kinoto;
    rows.charts[1].monthHiddenGod = Inju;
    return rows;
}

QString text(const CNenUnDlg& dialog, int id) { return dialog.label(id)->text(); }

// Runs `action`; returns the text of the message box it opens, or an empty text when none.
QString messageDuring(const std::function<void()>& action) {
    QString message;
    testing::whileModal(action, [&message](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
    });
    return message;
}

void typeStartYear(CNenUnDlg& dialog, const QString& typed) {
    dialog.edit(IdcFutureStartYear)->setFocus();
    dialog.edit(IdcFutureStartYear)->setText(typed);
}

QStringList yearLabels(const CNenUnDlg& dialog) {
    QStringList labels;
    for (int id : IdcFutureYearLabels) labels << text(dialog, id);
    return labels;
}

// The inside of a symbol frame as the screen shows it.
QImage frameInside(CNenUnDlg& dialog, int frameId) {
    const QWidget* frame = dialog.control(frameId);
    const QRect inside = frame->contentsRect().translated(frame->pos()).adjusted(2, 2, -2, -2);
    return dialog.grab(inside).toImage();
}

bool isBlank(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return false;
    return true;
}

TEST(FutureDialog, OpensOnTheYearOfTheProgramsClockWithBothPersonsTexts) {
    qputenv("KAZANE_TODAY", "2031-12-31");
    CNenUnDlg dialog(nullptr, sampleRows());
    dialog.show();
    const int year = 2031;

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("未来…チャンスはいつ摑まえるか"));
    EXPECT_EQ(dialog.edit(IdcFutureStartYear)->text(), QString::number(year));
    EXPECT_EQ(text(dialog, IdcFutureYearLabels[0]), QStringLiteral("%1年").arg(year));
    EXPECT_EQ(text(dialog, IdcFutureYearLabels[5]), QStringLiteral("%1年").arg(year + 5));
    EXPECT_TRUE(text(dialog, IdcFutureTermLabels[0]).startsWith(QStringLiteral("2月")));
    EXPECT_EQ(text(dialog, IdcFutureUpperTitle), QStringLiteral("山田"));
    EXPECT_EQ(text(dialog, IdcFutureUpperStar), QStringLiteral("A星の未来"));
    EXPECT_EQ(text(dialog, IdcFutureUpperDayStem), QStringLiteral("木"));
    EXPECT_EQ(text(dialog, IdcFutureUpperPage), QStringLiteral("P.186"));
    EXPECT_EQ(text(dialog, IdcFutureLowerTitle), QStringLiteral("下段"));
    EXPECT_EQ(text(dialog, IdcFutureLowerStar), QStringLiteral("H星の未来"));
    EXPECT_EQ(text(dialog, IdcFutureLowerDayStem), QStringLiteral("㊍"));
    EXPECT_EQ(text(dialog, IdcFutureLowerPage), QStringLiteral("P.193"));
    EXPECT_EQ(text(dialog, IdcFutureLegend), QStringLiteral("記号の説明　P.185"));
    EXPECT_TRUE(dialog.label(IdcFutureLowerStarLabel)->isVisible());
    EXPECT_FALSE(isBlank(frameInside(dialog, IdcFutureUpperFrames[0])));
    EXPECT_FALSE(isBlank(frameInside(dialog, IdcFutureLowerFrames[5])));
}

TEST(FutureDialog, EnterAndTheButtonApplyTheStartYearWithoutClosing) {
    ChartRows rows = sampleRows();
    rows.stemNotation = true;
    CNenUnDlg dialog(nullptr, rows);
    dialog.show();
    EXPECT_EQ(text(dialog, IdcFutureUpperStar), QStringLiteral("食神の未来"));
    EXPECT_EQ(text(dialog, IdcFutureLowerDayStem), QStringLiteral("乙"));

    typeStartYear(dialog, QStringLiteral("r6"));
    EXPECT_TRUE(messageDuring([&] { pressKey(dialog.edit(IdcFutureStartYear), Qt::Key_Return); }).isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.edit(IdcFutureStartYear)->text(), QStringLiteral("2024"));
    EXPECT_EQ(yearLabels(dialog), (QStringList{"令和6年", "令和7年", "令和8年", "令和9年", "令和10年", "令和11年"}));
    EXPECT_EQ(text(dialog, IdcFutureTermLabels[0]), QStringLiteral("2月4日～"));
    EXPECT_EQ(text(dialog, IdcFutureTermLabels[1]), QStringLiteral("2月3日～"));
    const QImage picture2024 = frameInside(dialog, IdcFutureUpperFrames[0]);

    typeStartYear(dialog, QStringLiteral("2025"));
    dialog.button(IdcFutureApply)->click();
    EXPECT_EQ(yearLabels(dialog), (QStringList{"2025年", "2026年", "2027年", "2028年", "2029年", "2030年"}));
    // 2024 (☆☆☆♢) and 2025 (☆☆) draw different pictures in the first column.
    EXPECT_NE(frameInside(dialog, IdcFutureUpperFrames[0]), picture2024);

    typeStartYear(dialog, QStringLiteral("2024"));
    dialog.button(IdcFutureApply)->click();
    EXPECT_EQ(yearLabels(dialog).front(), QStringLiteral("2024年"));  // the era form is gone
    EXPECT_EQ(frameInside(dialog, IdcFutureUpperFrames[0]), picture2024);
}

TEST(FutureDialog, RefusedStartYearsKeepTheColumns) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"r0", "整数を入力してください。"},
        {"r100", "整数を入力してください。"},
        {"r", "整数を入力してください。"},
        {" r6", "整数を入力してください。"},
        {"20x4", "整数を入力してください。"},
        {"1599", "1600 から 2594 までの整数を入力してください。"},
        {"2595", "1600 から 2594 までの整数を入力してください。"},
    };
    CNenUnDlg dialog(nullptr, sampleRows());
    dialog.show();
    typeStartYear(dialog, QStringLiteral("h31"));
    pressKey(dialog.edit(IdcFutureStartYear), Qt::Key_Return);
    const QStringList eraLabels = yearLabels(dialog);
    ASSERT_EQ(eraLabels.front(), QStringLiteral("令和1年"));

    for (const Case& c : cases) {
        typeStartYear(dialog, QString::fromUtf8(c.typed));
        QPushButton* apply = dialog.button(IdcFutureApply);
        apply->setFocus();
        const QString message = messageDuring([&] { apply->click(); });
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(yearLabels(dialog), eraLabels) << c.typed;
        EXPECT_EQ(dialog.startYear(), 2019) << c.typed;
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        EXPECT_EQ(dialog.focusWidget(), dialog.edit(IdcFutureStartYear)) << c.typed;
    }

    typeStartYear(dialog, QStringLiteral("2594"));
    pressKey(dialog.edit(IdcFutureStartYear), Qt::Key_Return);
    EXPECT_EQ(yearLabels(dialog).back(), QStringLiteral("2599年"));
}

// A Japanese input method types full-width digits, letters and signs and the ideographic space;
// they read as ASCII, and what the rules refuse is still refused.
TEST(FutureDialog, FullWidthStartYearsReadAsTheirAsciiCounterparts) {
    struct Case {
        const char* typed;
        const char* firstLabel;  // empty: refused with `message`
        const char* message;
    };
    const Case cases[] = {
        {"２０３０", "2030年", ""},
        {"ｒ６", "令和6年", ""},
        {"Ｒ６", "令和6年", ""},
        {"　２０２５", "2025年", ""},
        {"ｈ３１", "令和1年", ""},
        {"２０ｘ４", "", "整数を入力してください。"},
        {"ｒ１００", "", "整数を入力してください。"},
        {"１５９９", "", "1600 から 2594 までの整数を入力してください。"},
    };
    CNenUnDlg dialog(nullptr, sampleRows());
    dialog.show();
    for (const Case& c : cases) {
        const QStringList before = yearLabels(dialog);
        typeStartYear(dialog, QString::fromUtf8(c.typed));
        const QString message = messageDuring([&] { dialog.button(IdcFutureApply)->click(); });
        EXPECT_EQ(message.toStdString(), c.message) << c.typed;
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        if (*c.firstLabel)
            EXPECT_EQ(yearLabels(dialog).front().toStdString(), c.firstLabel) << c.typed;
        else
            EXPECT_EQ(yearLabels(dialog), before) << c.typed;
    }
}

TEST(FutureDialog, UpperOnlyLeavesTheLowerRowEmpty) {
    ChartRows rows = sampleRows();
    rows.upperOnly = true;
    CNenUnDlg dialog(nullptr, rows);
    dialog.show();
    for (int id : {IdcFutureLowerTitle, IdcFutureLowerStar, IdcFutureLowerDayStem, IdcFutureLowerPage})
        EXPECT_TRUE(text(dialog, id).isEmpty()) << id;
    EXPECT_FALSE(dialog.label(IdcFutureLowerStarLabel)->isVisible());
    EXPECT_FALSE(dialog.label(IdcFutureLowerDayStemLabel)->isVisible());
    EXPECT_TRUE(dialog.label(IdcFutureUpperStarLabel)->isVisible());
    for (std::size_t column = 0; column < FutureYearCount; ++column) {
        EXPECT_TRUE(isBlank(frameInside(dialog, IdcFutureLowerFrames[column]))) << column;
        EXPECT_FALSE(isBlank(frameInside(dialog, IdcFutureUpperFrames[column]))) << column;
    }
}

// Enter with a valid start year applies it and leaves the reading open.
TEST(FutureDialog, OnlyEscapeAndTheBackButtonClose) { test::expectOnlyBackAndEscapeClose<CNenUnDlg>(sampleRows()); }

}  // namespace
}  // namespace kazane
