// SPDX-License-Identifier: GPL-3.0-or-later
// Every reading builder given a chart that was never computed (every index −1): empty texts and
// no pictures for that row, whatever the entry, notation or mode. Under the sanitizers these
// also show that nothing is read outside a table.
#include <gtest/gtest.h>

#include <string>

#include "engine/chart.h"
#include "readings/fortune.h"
#include "readings/fortune_judgements.h"
#include "readings/future.h"
#include "readings/love.h"
#include "readings/personality.h"
#include "readings/topics.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::utf8;

constexpr int ReadingEntries = 10;

// Every text a builder gives one person, joined; empty when the row is empty.
std::string rowTexts(const ChartRows& rows, int row) {
    const auto at = static_cast<std::size_t>(row);
    const PersonalityRow personality = buildPersonalityTexts(rows).rows[at];
    const FortuneBlock fortune = buildFortuneTexts(rows).blocks[at];
    const LovePerson love = buildLoveTexts(rows).persons[at];
    const TopicReading topics = topicReading(rows);
    const TopicRow& topic = row == 0 ? topics.upper : topics.lower;
    const FutureReading future = futureReading(rows);
    const FutureRow& futureTexts = row == 0 ? future.upper : future.lower;
    std::u16string all = personality.title + personality.starLabel + personality.page + personality.typeText +
                         fortune.title + fortune.starLabel + fortune.combinationPage + fortune.caption +
                         fortune.stageRow + fortune.specialStarRow + fortune.strengthRow + fortune.combinationRow +
                         fortune.voidRow + love.name + love.yearStem + love.dayStem + love.monthBranch + love.star +
                         topic.title + topic.firstLine + topic.secondLine + topic.page + futureTexts.title +
                         futureTexts.starLabel + futureTexts.dayStemText + futureTexts.page;
    return utf8(all);
}

// The symbols the future reading would draw for one person over six years from 2024.
std::size_t pictureSymbols(const ChartRows& rows, int row) {
    const FutureColumns columns = futureColumns(rows, 2024, false);
    if (row == 1 && !columns.lowerCodes) return 0;
    std::size_t symbols = 0;
    for (const YearSymbolCode code : row == 0 ? columns.upperCodes : *columns.lowerCodes)
        symbols += yearSymbolPicture(code).size();
    return symbols;
}

TEST(NeverComputedChart, EveryReadingShowsItsRowEmpty) {
    for (int entry = 0; entry < ReadingEntries; ++entry) {
        for (const bool classical : {false, true}) {
            for (const bool upperOnly : {false, true}) {
                ChartRows rows;
                rows.readingIndex = entry;
                rows.stemNotation = classical;
                rows.upperOnly = upperOnly;
                rows.inputs[0].name = u"山田";
                const std::string where = "entry " + std::to_string(entry) + (classical ? " classical" : "") +
                                          (upperOnly ? " upper only" : "");
                EXPECT_EQ(rowTexts(rows, 0), "") << where;
                EXPECT_EQ(rowTexts(rows, 1), "") << where;
                EXPECT_EQ(pictureSymbols(rows, 0), 0u) << where;
                EXPECT_EQ(pictureSymbols(rows, 1), 0u) << where;
                const LoveTexts love = buildLoveTexts(rows);
                EXPECT_EQ(utf8(love.yearStemJudgement + love.dayStemJudgement + love.monthBranchJudgement +
                               love.starJudgement),
                          "")
                    << where;
            }
        }
    }
}

// One computed row beside one that never was: the computed row reads as usual, the other stays
// empty, and the love reading compares nothing.
TEST(NeverComputedChart, TheOtherRowStillReads) {
    for (int entry = 0; entry < ReadingEntries; ++entry) {
        for (const int computedRow : {0, 1}) {
            ChartRows rows;
            rows.readingIndex = entry;
            rows.charts[static_cast<std::size_t>(computedRow)] = computeChart(2000, 1, 1, 7);
            const std::string where = "entry " + std::to_string(entry) + " computed row " + std::to_string(computedRow);
            EXPECT_EQ(rowTexts(rows, 1 - computedRow), "") << where;
            EXPECT_EQ(pictureSymbols(rows, 1 - computedRow), 0u) << where;
            EXPECT_NE(rowTexts(rows, computedRow), "") << where;
            EXPECT_GT(pictureSymbols(rows, computedRow), 0u) << where;
            EXPECT_TRUE(buildLoveTexts(rows).starJudgement.empty()) << where;
        }
    }
}

// The table lookups behind the builders, called directly with the values of an empty chart.
TEST(NeverComputedChart, LookupsStayInsideTheirTables) {
    const PersonChart never;
    EXPECT_EQ(utf8(personalityTypeText(-1)), "");
    EXPECT_EQ(utf8(JudgeStarPair(-1, 2, false)), "");
    EXPECT_EQ(utf8(JudgeStarPair(2, -1, true)), "");
    EXPECT_EQ(utf8(JudgeChartStrength(never, false, u"補運")), "");
    EXPECT_EQ(utf8(FormatStageStrengths(never)), "");
    EXPECT_EQ(CountStrongStages(never), 0);
    for (const YearSymbolCode code : yearSymbolCodes(2024, -1, -1)) EXPECT_TRUE(yearSymbolPicture(code).empty());
    // Pages of any star value, known or not, come from inside the page tables.
    for (const TenGod star : {-11, -1, 0, 9, 10, 25}) {
        EXPECT_GT(fortuneCombinationPage(star, star), 0) << star;
        EXPECT_GT(fortuneTypePage(star), 0) << star;
        for (const Topic topic : {TopicMarriage, TopicProfession, TopicWealth, TopicHealth, TopicRelationships})
            EXPECT_GT(topicStarPage(topic, star), 0) << star;
    }
    for (const Stage stage : {-4, -1, 12, 40}) EXPECT_EQ(sexualityPage(stage), 152) << stage;
}

}  // namespace
}  // namespace kazane
