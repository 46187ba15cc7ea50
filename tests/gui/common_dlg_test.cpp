// SPDX-License-Identifier: GPL-3.0-or-later
// The topic readings' window: caption, lines, pages and labels of each topic as the screen
// shows them, upper-only mode, and the keys that do and do not close it.
#include <gtest/gtest.h>

#include <QLabel>

#include "reading_dialog_test_support.h"
#include "readings/dialogs/common_dlg.h"
#include "resources/topic_template.h"

namespace kazane {
namespace {

using namespace resources;

// 比肩 正官 偏財 印綬; 帝旺 建禄 病
constexpr TenGod Hiken = 0, Seikan = 7, Henzai = 4, Inju = 9;
constexpr Stage Teiou = 4, Kenroku = 3, Byou = 6;

// Every chart gets the same gods and stages, so the upper and lower halves should read alike. Only
// the second input is named, and that name is what the lower title should show.
ChartRows sampleRows(int entry) {
    ChartRows rows;
    rows.readingIndex = entry;
    rows.inputs[1].name = u"鈴木";
    for (PersonChart& chart : rows.charts) {
        chart.dayHiddenGod = Henzai;
        chart.dayStage = Byou;
        chart.monthHiddenGod = Hiken;
        chart.monthStemGod = Seikan;
        chart.yearHiddenGod = Inju;
        chart.monthStage = Kenroku;
    }
    return rows;
}

// Reads the text of the dialog's label with control id `id`; the label must exist, because the
// result is dereferenced without a check.
QString text(const CCommonDlg& dialog, int id) { return dialog.label(id)->text(); }

TEST(TopicDialog, EachTopicShowsItsCaptionLinesLabelsAndPage) {
    struct Case {
        int entry;
        const char* caption;
        const char* firstLabel;
        const char* firstLine;
        const char* page;
        const char* secondLabel;  // nullptr: hidden
        const char* secondLine;
    };
    // For a hidden second label, `secondLine` is "" and that empty text is still compared.
    const Case cases[] = {
        {3, "結婚…離婚の憂き目に遭わないか", "日柱右", "C星の結婚", "P.140", "日柱", "〔病〕"},
        {4, "SEX…あなたの官能は何に反応するか", "日柱", "〔病〕のSEX", "P.154", nullptr, ""},
        {5, "適業…能力は何に発揮できるか", "月柱右", "R星の適業", "P.168", nullptr, ""},
        {6, "財運…お金はいつ恵まれるか", "月柱右", "R星の財運", "P.181", "月柱左", "F星"},
        {8, "健康…いつ注意すればいいか", "月柱右", "R星の健康", "P.208", "月柱", "〔建禄〕"},
        {9, "人間関係…あなたに幸運をもたらす相手は", "月柱右", "R星の人間関係", "P.220", nullptr, ""},
    };
    // Each case builds and shows a new dialog. Showing it matters because `isVisible` is only true
    // once the window itself is shown, so an unshown dialog would fail every visibility check.
    for (const Case& c : cases) {
        CCommonDlg dialog(nullptr, sampleRows(c.entry));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(text(dialog, IdcTopicUpperTitle), QStringLiteral("上段"));
        EXPECT_EQ(text(dialog, IdcTopicLowerTitle), QStringLiteral("鈴木"));
        struct Half {
            int firstLabel, firstLine, page, secondLabel, secondLine;
        };
        // Both halves are held to the same expected values because `sampleRows` gives every chart
        // identical fields.
        const Half halves[] = {
            {IdcTopicUpperFirstLabel, IdcTopicUpperFirstLine, IdcTopicUpperPage, IdcTopicUpperSecondLabel,
             IdcTopicUpperSecondLine},
            {IdcTopicLowerFirstLabel, IdcTopicLowerFirstLine, IdcTopicLowerPage, IdcTopicLowerSecondLabel,
             IdcTopicLowerSecondLine},
        };
        for (const Half& half : halves) {
            EXPECT_TRUE(dialog.label(half.firstLabel)->isVisible()) << c.entry;
            EXPECT_EQ(text(dialog, half.firstLabel), QString::fromUtf8(c.firstLabel)) << c.entry;
            EXPECT_EQ(text(dialog, half.firstLine), QString::fromUtf8(c.firstLine)) << c.entry;
            EXPECT_EQ(text(dialog, half.page), QString::fromUtf8(c.page)) << c.entry;
            EXPECT_EQ(text(dialog, half.secondLine), QString::fromUtf8(c.secondLine)) << c.entry;
            // The second label's visibility must match whether the case names it, and its text is
            // checked only when it is shown.
            EXPECT_EQ(dialog.label(half.secondLabel)->isVisible(), c.secondLabel != nullptr) << c.entry;
            if (c.secondLabel) {
                EXPECT_EQ(text(dialog, half.secondLabel), QString::fromUtf8(c.secondLabel)) << c.entry;
            }
        }
    }
}

// Against entry 6 in the table, the star codes in both lines give way to the god names, while the
// page stays P.181.
TEST(TopicDialog, ClassicalNotationChangesTheStarsNotThePages) {
    ChartRows rows = sampleRows(6);
    rows.stemNotation = true;
    CCommonDlg dialog(nullptr, rows);
    dialog.show();
    EXPECT_EQ(text(dialog, IdcTopicUpperFirstLine), QStringLiteral("比肩の財運"));
    EXPECT_EQ(text(dialog, IdcTopicUpperSecondLine), QStringLiteral("正官"));
    EXPECT_EQ(text(dialog, IdcTopicUpperPage), QStringLiteral("P.181"));
}

// In upper-only mode the lower title, lines and page go empty and both lower labels hide. Entry
// 8's upper half keeps its usual first line and second label.
TEST(TopicDialog, UpperOnlyShowsNothingOfTheLowerRow) {
    ChartRows rows = sampleRows(8);
    rows.upperOnly = true;
    CCommonDlg dialog(nullptr, rows);
    dialog.show();
    for (int id : {IdcTopicLowerTitle, IdcTopicLowerFirstLine, IdcTopicLowerSecondLine, IdcTopicLowerPage})
        EXPECT_TRUE(text(dialog, id).isEmpty()) << id;
    EXPECT_FALSE(dialog.label(IdcTopicLowerFirstLabel)->isVisible());
    EXPECT_FALSE(dialog.label(IdcTopicLowerSecondLabel)->isVisible());
    EXPECT_EQ(text(dialog, IdcTopicUpperFirstLine), QStringLiteral("R星の健康"));
    EXPECT_TRUE(dialog.label(IdcTopicUpperSecondLabel)->isVisible());
}

// Entry 3 is used here; the closing rules themselves are checked by the shared helper.
TEST(TopicDialog, EnterKeepsItOpenEscapeAndTheBackButtonClose) {
    test::expectOnlyBackAndEscapeClose<CCommonDlg>(sampleRows(3));
}

}  // namespace
}  // namespace kazane
