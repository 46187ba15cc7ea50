// SPDX-License-Identifier: GPL-3.0-or-later
// The love reading's window: names in every comparison, both persons' values and the four
// judgements for a real pair, upper-only mode, and the keys that close it.
#include <gtest/gtest.h>

#include "readings/dialogs/love_dlg.h"
#include "resources/love_template.h"
#include "tests/gui/reading_dialog_test_support.h"

namespace kazane {
namespace {

using namespace resources;
using test::samplePair;
using test::shownText;

// Upper 己卯 丙子 戊午, 正財; lower 甲寅 丁卯 乙卯, 劫財.
TEST(LoveDialog, ShowsBothPersonsAndTheFourJudgements) {
    // Each case gives the notation flag passed to samplePair and twelve pairs of a control id and
    // the text that control must show; the flag is the only difference between the two cases, so
    // the month branches and the day-stem and month-branch judgements read the same in both.
    struct Case {
        const char* rule;
        bool classical;
        std::pair<int, const char*> shown[12];
    };
    const Case cases[] = {
        {"default notation",
         false,
         {{IdcLoveUpperYearStem, "㊏（陰）"},
          {IdcLoveLowerYearStem, "木（陽）"},
          {IdcLoveUpperDayStem, "土（陽）"},
          {IdcLoveLowerDayStem, "㊍（陰）"},
          {IdcLoveUpperMonthBranch, "子"},
          {IdcLoveLowerMonthBranch, "卯"},
          {IdcLoveUpperStar, "D星"},
          {IdcLoveLowerStar, "S星"},
          {IdcLoveYearStemJudgement, "大吉　木 ― ㊏"},
          {IdcLoveDayStemJudgement, "吉"},
          {IdcLoveMonthBranchJudgement, "小吉"},
          {IdcLoveStarJudgement, "小凶　D星 ― S星"}}},
        {"classical notation",
         true,
         {{IdcLoveUpperYearStem, "己（陰）"},
          {IdcLoveLowerYearStem, "甲（陽）"},
          {IdcLoveUpperDayStem, "戊（陽）"},
          {IdcLoveLowerDayStem, "乙（陰）"},
          {IdcLoveUpperMonthBranch, "子"},
          {IdcLoveLowerMonthBranch, "卯"},
          {IdcLoveUpperStar, "正財"},
          {IdcLoveLowerStar, "劫財"},
          {IdcLoveYearStemJudgement, "大吉　甲 ― 己"},
          {IdcLoveDayStemJudgement, "吉"},
          {IdcLoveMonthBranchJudgement, "小吉"},
          {IdcLoveStarJudgement, "小凶　正財 ― 劫財"}}},
    };
    // A new dialog is built for each notation, so nothing shown under one notation can carry over
    // into the other.
    for (const Case& c : cases) {
        CLoveDlg dialog(nullptr, samplePair(2, c.classical));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("恋愛…いつ、どんな人とめぐり合うか"));
        for (const auto& [id, text] : c.shown)
            EXPECT_EQ(shownText(dialog, id), QString::fromUtf8(text)) << c.rule << " " << id;
        // The four comparisons each repeat both names, and a lower person is present, so every
        // lower label is visible.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(shownText(dialog, IdcLoveUpperNames[i]), QStringLiteral("上段")) << c.rule;
            EXPECT_EQ(shownText(dialog, IdcLoveLowerNames[i]), QStringLiteral("鈴木")) << c.rule;
            EXPECT_TRUE(dialog.label(IdcLoveLowerLabels[i])->isVisible()) << c.rule;
        }
        // Only the first and third method frames are checked, each with its page reference.
        EXPECT_EQ(shownText(dialog, IdcLoveMethodFrames[0]), QStringLiteral("恋愛判断 方法１   P.133"));
        EXPECT_EQ(shownText(dialog, IdcLoveMethodFrames[2]), QStringLiteral("恋愛判断 方法３   P.135"));
    }
}

// The third argument of samplePair sets upper-only mode: the lower names stay empty and their
// labels are hidden, while the upper labels stay visible.
TEST(LoveDialog, UpperOnlyShowsTheUpperPersonAndNoJudgement) {
    CLoveDlg dialog(nullptr, samplePair(2, false, true));
    dialog.show();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shownText(dialog, IdcLoveUpperNames[i]), QStringLiteral("上段"));
        EXPECT_TRUE(shownText(dialog, IdcLoveLowerNames[i]).isEmpty());
        EXPECT_FALSE(dialog.label(IdcLoveLowerLabels[i])->isVisible());
        EXPECT_TRUE(dialog.label(IdcLoveUpperLabels[i])->isVisible());
    }
    EXPECT_EQ(shownText(dialog, IdcLoveUpperStar), QStringLiteral("D星"));
    // With no lower person there is nothing to compare, so each lower value and all four
    // judgements stay empty.
    for (int id :
         {IdcLoveLowerYearStem, IdcLoveLowerDayStem, IdcLoveLowerMonthBranch, IdcLoveLowerStar,
          IdcLoveYearStemJudgement, IdcLoveDayStemJudgement, IdcLoveMonthBranchJudgement, IdcLoveStarJudgement})
        EXPECT_TRUE(shownText(dialog, id).isEmpty()) << id;
}

// Values and judgements are drawn at 16 points, while the names keep the 11-point font.
TEST(LoveDialog, ValuesAndJudgementsUseTheSixteenPointFont) {
    CLoveDlg dialog(nullptr, samplePair(2));
    dialog.show();
    for (int id : {IdcLoveUpperYearStem, IdcLoveLowerStar, IdcLoveStarJudgement})
        EXPECT_EQ(dialog.label(id)->font().pointSizeF(), 16.0) << id;
    EXPECT_EQ(dialog.label(IdcLoveUpperNames[0])->font().pointSizeF(), 11.0);
}

// The shared helper checks that Enter leaves the dialog open and that Escape and the back button
// close it.
TEST(LoveDialog, EnterKeepsItOpenEscapeAndTheBackButtonClose) {
    test::expectOnlyBackAndEscapeClose<CLoveDlg>(samplePair(2));
}

}  // namespace
}  // namespace kazane
