// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune page table and the texts of the fortune reading's two blocks.
#include "readings/fortune.h"

#include "engine/notation.h"
#include "engine/relations.h"
#include "readings/catalogue.h"
#include "readings/computed_chart.h"
#include "readings/fortune_judgements.h"
#include "readings/reading_names.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// Rows by the month hidden-stem star, columns by the month-stem star, both in the handbook's
// order 食神 傷官 偏財 正財 偏官 正官 偏印 印綬 比肩 劫財; the last column is the type's own page.
constexpr int TypePageColumn = 10;
const std::array<std::array<int, 11>, TenGodCount> FortunePages = {{
    //  食神 傷官 偏財 正財 偏官 正官 偏印 印綬 比肩 劫財  type
    {52, 52, 53, 54, 56, 56, 57, 58, 58, 59, 59},             // 食神
    {60, 60, 61, 61, 62, 62, 63, 64, 66, 66, 67},             // 傷官
    {68, 68, 69, 70, 70, 72, 73, 73, 74, 74, 75},             // 偏財
    {76, 76, 77, 77, 78, 78, 80, 81, 81, 82, 82},             // 正財
    {83, 83, 84, 84, 85, 86, 86, 88, 88, 89, 89},             // 偏官
    {90, 90, 91, 91, 93, 94, 94, 96, 96, 97, 97},             // 正官
    {98, 99, 99, 100, 100, 102, 102, 103, 104, 104, 105},     // 偏印
    {106, 107, 108, 108, 109, 109, 110, 110, 112, 112, 113},  // 印綬
    {114, 115, 115, 116, 117, 117, 118, 118, 120, 121, 121},  // 比肩
    {122, 122, 123, 123, 124, 126, 126, 127, 127, 128, 129},  // 劫財
}};

// Its place in the handbook's order, as a row or column of FortunePages.
std::size_t pagesIndex(TenGod god) { return static_cast<std::size_t>(handbookOrder(god)); }

FortuneBlock fortuneBlock(const ChartRows& rows, int row, std::u16string_view rowWord) {
    const PersonChart& chart = rows.charts[static_cast<std::size_t>(row)];
    if (neverComputed(chart)) return {};
    const bool classical = rows.stemNotation;
    const TenGod hidden = chart.monthHiddenGod;
    const TenGod stem = chart.monthStemGod;

    FortuneBlock block;
    block.title = displayName(rows, row);
    block.starLabel = std::u16string(godText(hidden, classical)) + u" \u2192 ";
    block.starLabel += godText(stem, classical);
    block.starLabel += u"の運勢";
    block.combinationPage = pageText(fortuneCombinationPage(hidden, stem));
    block.caption =
        std::u16string(godText(hidden, classical)) + u"タイプの吉凶判断\u3000" + pageText(fortuneTypePage(hidden));
    block.stageRow = FormatStageStrengths(chart);
    block.specialStarRow = FormatSpecialStars(chart);
    block.strengthRow = JudgeChartStrength(chart, classical, rowWord);
    block.combinationRow = FormatStemCombination(chart, classical);
    block.voidRow = FormatVoidBranches(chart);
    return block;
}

}  // namespace

int fortuneCombinationPage(TenGod monthHiddenGod, TenGod monthStemGod) {
    return FortunePages[pagesIndex(monthHiddenGod)][pagesIndex(monthStemGod)];
}

int fortuneTypePage(TenGod monthHiddenGod) { return FortunePages[pagesIndex(monthHiddenGod)][TypePageColumn]; }

FortuneTexts buildFortuneTexts(const ChartRows& rows) {
    FortuneTexts texts;
    // The rows are named as the grid's columns are; another entry keeps the template's words.
    const bool shown = readingShows(rows.readingIndex, ReadingDialogKind::Fortune);
    texts.stageLabel = gridHeadings(shown && rows.stemNotation)[2];
    texts.specialStarLabel = gridHeadings(shown && rows.stemNotation)[3];
    if (!shown) return texts;
    texts.blocks[UpperRow] = fortuneBlock(rows, UpperRow, texts.stageLabel);
    if (rows.upperOnly)
        texts.lowerBlockShown = false;
    else
        texts.blocks[LowerRow] = fortuneBlock(rows, LowerRow, texts.stageLabel);
    return texts;
}

}  // namespace kazane
