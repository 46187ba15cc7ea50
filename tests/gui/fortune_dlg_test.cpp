// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune reading's window: both blocks for a real pair, the row labels of classical
// notation, upper-only mode with its hidden lower block, and the keys that close it.
#include <gtest/gtest.h>

#include "readings/dialogs/fortune_dlg.h"
#include "resources/fortune_template.h"
#include "tests/gui/reading_dialog_test_support.h"
#include "tests/readings/fortune_sample_pair.h"

namespace kazane {
namespace {

using namespace resources;
using test::samplePair;
using test::shownText;

using ExpectedBlock = test::ExpectedFortuneBlock;

// Checks one block's text controls against the expected strings, converting the UTF-8 literals
// with QString::fromUtf8; the rule and the control id go into each failure message so a mismatch
// names both the case and the control.
void expectBlock(const CFortuneDlg& dialog, const FortuneBlockIds& ids, const ExpectedBlock& expected,
                 const char* rule) {
    // Pairs each control id of the block with the text it should show, so one loop covers all
    // nine; a field added to ExpectedFortuneBlock is checked only once it gets a pair here.
    const std::pair<int, const char*> shown[] = {
        {ids.title, expected.title},
        {ids.star, expected.starLabel},
        {ids.combinationPage, expected.combinationPage},
        {ids.frame, expected.caption},
        {ids.stageRow, expected.stageRow},
        {ids.specialStarRow, expected.specialStarRow},
        {ids.strengthRow, expected.strengthRow},
        {ids.combinationRow, expected.combinationRow},
        {ids.voidRow, expected.voidRow},
    };
    // EXPECT rather than ASSERT, so every mismatching control in the block is reported, not just
    // the first.
    for (const auto& [id, text] : shown) EXPECT_EQ(shownText(dialog, id), QString::fromUtf8(text)) << rule << " " << id;
}

TEST(FortuneDialog, ShowsBothBlocksAndTheLabelsOfTheNotation) {
    struct Case {
        const char* rule;
        bool classical;
        const char* stageLabel;
        const char* specialStarLabel;
    };
    // The notation changes only the stage and special-star row labels; the page reference
    // P.23～P.25 is the same in both cases.
    const Case cases[] = {
        {"default notation", false, "補運", "吉凶星"},
        {"classical notation", true, "十二運", "特殊星[神殺]"},
    };
    for (const Case& c : cases) {
        CFortuneDlg dialog(nullptr, samplePair(1, c.classical));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("運勢…あなたはどんな船に乗っているか"));
        // The expected blocks are indexed by notation first (0 default, 1 classical), then by
        // block (0 upper, 1 lower).
        const auto& expected = test::SamplePairFortune[c.classical ? 1 : 0];
        expectBlock(dialog, IdcFortuneBlocks[0], expected[0], c.rule);
        expectBlock(dialog, IdcFortuneBlocks[1], expected[1], c.rule);
        // The labels, page reference and frame are checked in both blocks, since they follow the
        // notation and not the pair.
        for (const FortuneBlockIds& ids : IdcFortuneBlocks) {
            EXPECT_EQ(shownText(dialog, ids.stageLabel), QString::fromUtf8(c.stageLabel)) << c.rule;
            EXPECT_EQ(shownText(dialog, ids.specialStarLabel), QString::fromUtf8(c.specialStarLabel)) << c.rule;
            EXPECT_EQ(shownText(dialog, ids.specialStarPages), QStringLiteral("P.23～P.25")) << c.rule;
            EXPECT_TRUE(dialog.control(ids.frame)->isVisible()) << c.rule;
        }
    }
}

TEST(FortuneDialog, UpperOnlyHidesTheWholeLowerBlock) {
    // The third argument turns on upper-only mode; pair 1 stays in the default notation.
    CFortuneDlg dialog(nullptr, samplePair(1, false, true));
    dialog.show();
    const FortuneBlockIds& lower = IdcFortuneBlocks[1];
    // The lower block's value controls must show no text at all, while its labels, frame and page
    // references, in the next loop, must be hidden instead.
    for (int id : {lower.title, lower.star, lower.combinationPage, lower.stageRow, lower.specialStarRow,
                   lower.strengthRow, lower.combinationRow, lower.voidRow})
        EXPECT_TRUE(shownText(dialog, id).isEmpty()) << id;  // no "P.999" either
    for (int id : {lower.starLabel, lower.frame, lower.stageLabel, lower.stagePage, lower.specialStarLabel,
                   lower.specialStarPages, lower.strengthLabel, lower.strengthPage, lower.combinationLabel,
                   lower.combinationRowPage, lower.voidLabel, lower.voidPage})
        EXPECT_FALSE(dialog.control(id)->isVisible()) << id;
    // The upper block keeps its frame and caption, so the hiding touches only the lower block.
    const FortuneBlockIds& upper = IdcFortuneBlocks[0];
    EXPECT_TRUE(dialog.control(upper.frame)->isVisible());
    EXPECT_EQ(shownText(dialog, upper.frame), QStringLiteral("Dタイプの吉凶判断　P.82"));
}

TEST(FortuneDialog, ReadingRowsUseTheSixteenPointFont) {
    CFortuneDlg dialog(nullptr, samplePair(1));
    dialog.show();
    for (const FortuneBlockIds& ids : IdcFortuneBlocks) {
        // Both blocks' single-line rows are checked at 16 point; the special-star row below is the
        // one exception.
        for (int id : {ids.title, ids.star, ids.stageRow, ids.strengthRow, ids.combinationRow, ids.voidRow})
            EXPECT_EQ(dialog.control(id)->font().pointSizeF(), 16.0) << id;
        EXPECT_EQ(dialog.control(ids.specialStarRow)->font().pointSizeF(), 11.0);  // several lines in the small font
    }
}

TEST(FortuneDialog, EnterKeepsItOpenEscapeAndTheBackButtonClose) {
    // The same close-key helper also runs on the full chart dialog; here it opens with pair 1.
    test::expectOnlyBackAndEscapeClose<CFortuneDlg>(samplePair(1));
}

}  // namespace
}  // namespace kazane
