// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets the printed pages show: every reading of the catalogue supplies one, in its dialog's
// order and texts, without the lower person in upper-only mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "reading_rows.h"
#include "readings/catalogue.h"
#include "readings/fortune.h"
#include "readings/reading_sheet.h"

namespace kazane {
namespace {

// Both births carry names because the tests find each person's block by its heading.
const test::Birth UpperBirth{1974, 7, 30, 0, u"山田花子"};
const test::Birth LowerBirth{1990, 2, 4, 7, u"鈴木一郎"};

// Scans every block and returns true on the first heading that equals `heading` exactly.
bool hasBlock(const ReadingSheet& sheet, std::u16string_view heading) {
    return std::any_of(sheet.blocks.begin(), sheet.blocks.end(),
                       [&](const SheetBlock& block) { return block.heading == heading; });
}

// Walks the whole catalogue with 2025 as the start year. Each sheet must carry the catalogue title
// and one block headed by each person's name, and no block may be empty. The same rows in
// upper-only mode must drop the lower person's block.
TEST(ReadingSheetTest, EveryReadingSuppliesItsTitleAndBothPersons) {
    for (int index = 0; index < ReadingCount; ++index) {
        SCOPED_TRACE(index);
        const auto sheet = readingSheet(test::rowsOf(UpperBirth, LowerBirth, index), 2025);
        ASSERT_TRUE(sheet.has_value());
        EXPECT_EQ(sheet->title, Readings[static_cast<std::size_t>(index)].title);
        EXPECT_TRUE(hasBlock(*sheet, u"山田花子"));
        EXPECT_TRUE(hasBlock(*sheet, u"鈴木一郎"));
        for (const SheetBlock& block : sheet->blocks) {
            // A block is empty only when it has neither lines nor pictures.
            EXPECT_FALSE(block.lines.empty() && block.pictures.empty()) << "an empty block";
            for (const SheetLine& line : block.lines) EXPECT_FALSE(line.text.empty());
        }

        const auto upperOnly = readingSheet(test::rowsOf(UpperBirth, LowerBirth, index, false, true), 2025);
        ASSERT_TRUE(upperOnly.has_value());
        EXPECT_TRUE(hasBlock(*upperOnly, u"山田花子"));
        EXPECT_FALSE(hasBlock(*upperOnly, u"鈴木一郎"));
    }
    // An index outside the catalogue produces no sheet at all.
    EXPECT_FALSE(readingSheet(test::rowsOf(UpperBirth, LowerBirth, -1), 2025).has_value());
}

// Entry 1 in classical notation gives exactly one block per person. The first line pairs the
// dialog's star label with the combination page, and the third line carries the stage row under
// its classical label.
TEST(ReadingSheetTest, FortuneLinesCarryTheDialogsTexts) {
    const ChartRows rows = test::rowsOf(UpperBirth, LowerBirth, 1, true);
    const FortuneTexts texts = buildFortuneTexts(rows);
    const auto sheet = readingSheet(rows, 2025);
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->blocks.size(), 2u);
    const SheetBlock& upper = sheet->blocks[0];
    ASSERT_GE(upper.lines.size(), 3u);
    EXPECT_EQ(upper.lines[0].label, texts.blocks[0].starLabel);
    EXPECT_EQ(upper.lines[0].text, texts.blocks[0].combinationPage);
    EXPECT_EQ(upper.lines[2].label, u"十二運");  // the classical label
    EXPECT_EQ(upper.lines[2].text, texts.blocks[0].stageRow);
}

// The yearly pictures as the dialog shows them: six columns, the start year on the right.
TEST(ReadingSheetTest, FuturePicturesRunFromTheRightAsOnScreen) {
    const auto sheet = readingSheet(test::rowsOf(UpperBirth, LowerBirth, 7), 2025);
    ASSERT_TRUE(sheet.has_value());
    // The yearly pictures are always the sheet's last block.
    const SheetBlock& pictures = sheet->blocks.back();
    ASSERT_EQ(pictures.columnLabels.size(), 6u);
    // The labels run right to left: the last column is the start year 2025 and the first is 2030,
    // that is 2025 + 5.
    EXPECT_TRUE(pictures.columnLabels.back().starts_with(u"2025年"));
    EXPECT_TRUE(pictures.columnLabels.front().starts_with(u"2030年"));
    ASSERT_EQ(pictures.pictures.size(), 2u);
    // The codes come from the upper chart's day stem and month hidden god, from 2025 onward. The
    // sheet stores them in column order, the reverse of `yearSymbolCodes`, so that index 0 lines
    // up with the 2030 label.
    const auto codes = yearSymbolCodes(2025, test::rowsOf(UpperBirth, LowerBirth, 7).charts[0].pillars.day.stem,
                                       test::rowsOf(UpperBirth, LowerBirth, 7).charts[0].monthHiddenGod);
    EXPECT_EQ(pictures.pictures[0].codes, std::vector<YearSymbolCode>(codes.rbegin(), codes.rend()));

    const auto upperOnly = readingSheet(test::rowsOf(UpperBirth, LowerBirth, 7, false, true), 2025);
    ASSERT_TRUE(upperOnly.has_value());
    // Upper-only mode leaves one picture row, the upper person's.
    EXPECT_EQ(upperOnly->blocks.back().pictures.size(), 1u);
}

}  // namespace
}  // namespace kazane
