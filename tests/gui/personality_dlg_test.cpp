// SPDX-License-Identifier: GPL-3.0-or-later
// The personality reading's window: caption, both rows for a real pair, classical notation,
// upper-only mode, the reading font, and the keys that do and do not close it.
#include <gtest/gtest.h>

#include "readings/dialogs/personality_dlg.h"
#include "resources/personality_template.h"
#include "tests/gui/reading_dialog_test_support.h"

namespace kazane {
namespace {

using namespace resources;
using test::samplePair;
using test::shownText;

// Each case builds a fresh dialog from the same pair, so the two runs differ only in notation; the
// caption, titles, pages and type texts must match in both, and only the two star cells change.
TEST(PersonalityDialog, ShowsBothRowsOfTheSamplePair) {
    struct Case {
        const char* rule;
        bool classical;
        const char* upperStar;
        const char* lowerStar;
    };
    const Case cases[] = {
        {"default notation", false, "D星の性格", "S星の性格"},
        {"classical notation: only the star labels change", true, "正財の性格", "劫財の性格"},
    };
    for (const Case& c : cases) {
        CPersonalityDlg dialog(nullptr, samplePair(0, c.classical));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("性格…あなた自身を支配する本能"));
        // Streaming the case's rule into each expectation names which notation failed in the test
        // output.
        EXPECT_EQ(shownText(dialog, IdcPersonalityUpperTitle), QStringLiteral("上段")) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityUpperStar), QString::fromUtf8(c.upperStar)) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityUpperPage), QStringLiteral("P.36")) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityUpperType), QStringLiteral("合理主義に徹するまじめ人間 ― 正財"))
            << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityLowerTitle), QStringLiteral("鈴木")) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityLowerStar), QString::fromUtf8(c.lowerStar)) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityLowerPage), QStringLiteral("P.48")) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityLowerType), QStringLiteral("他人を避けたがる意地ッ張り ― 劫財"))
            << c.rule;
        // For a real pair, the lower star label must be visible; the upper-only test below expects
        // it hidden.
        EXPECT_TRUE(dialog.label(IdcPersonalityLowerStarLabel)->isVisible()) << c.rule;
        EXPECT_EQ(shownText(dialog, IdcPersonalityLowerStarLabel), QStringLiteral("月柱右")) << c.rule;
    }
}

TEST(PersonalityDialog, UpperOnlyShowsNothingOfTheLowerRow) {
    // The third argument selects upper-only mode: the lower row's four texts must be empty, while
    // the upper row still shows its page.
    CPersonalityDlg dialog(nullptr, samplePair(0, false, true));
    dialog.show();
    for (int id : {IdcPersonalityLowerTitle, IdcPersonalityLowerStar, IdcPersonalityLowerPage, IdcPersonalityLowerType})
        EXPECT_TRUE(shownText(dialog, id).isEmpty()) << id;  // no "P.999" placeholder either
    EXPECT_FALSE(dialog.label(IdcPersonalityLowerStarLabel)->isVisible());
    EXPECT_TRUE(dialog.label(IdcPersonalityUpperStarLabel)->isVisible());
    EXPECT_EQ(shownText(dialog, IdcPersonalityUpperPage), QStringLiteral("P.36"));
}

TEST(PersonalityDialog, OpenedForAnotherEntryItShowsEmptyTexts) {
    // The checked controls cover both rows, so every one of them must be empty, not just the upper
    // row.
    CPersonalityDlg dialog(nullptr, samplePair(1));
    dialog.show();
    for (int id : {IdcPersonalityUpperTitle, IdcPersonalityUpperStar, IdcPersonalityUpperPage, IdcPersonalityLowerType})
        EXPECT_TRUE(shownText(dialog, id).isEmpty()) << id;
}

TEST(PersonalityDialog, ReadingTextsUseTheSixteenPointFont) {
    CPersonalityDlg dialog(nullptr, samplePair(0));
    dialog.show();
    // Exact comparison is intended; the upper star label is checked at 11 points so that the
    // larger font is shown not to be applied to every label.
    for (int id : {IdcPersonalityUpperTitle, IdcPersonalityLowerStar, IdcPersonalityUpperType})
        EXPECT_EQ(dialog.label(id)->font().pointSizeF(), 16.0) << id;
    EXPECT_EQ(dialog.label(IdcPersonalityUpperStarLabel)->font().pointSizeF(), 11.0);
}

TEST(PersonalityDialog, EnterKeepsItOpenEscapeAndTheBackButtonClose) {
    // The shared helper receives only the dialog type and its pair.
    test::expectOnlyBackAndEscapeClose<CPersonalityDlg>(samplePair(0));
}

}  // namespace
}  // namespace kazane
