// SPDX-License-Identifier: GPL-3.0-or-later
// Each reading's sheet, built from the same texts its dialog shows. A person who is not shown
// (the lower row in upper-only mode) has empty texts and leaves no block.
#include "readings/reading_sheet.h"

#include "readings/catalogue.h"
#include "readings/detail_reading.h"
#include "readings/fortune.h"
#include "readings/future.h"
#include "readings/love.h"
#include "readings/luck_reading.h"
#include "readings/personality.h"
#include "readings/topics.h"

namespace kazane {
namespace {

// Adds the block unless every line of it is empty; empty lines are left out.
void addBlock(ReadingSheet& sheet, std::u16string heading, std::initializer_list<SheetLine> lines) {
    // Lines with empty text are dropped, but an empty label is kept. A block whose lines all drop
    // is not added, so a person with empty texts leaves no block.
    SheetBlock block{std::move(heading), {}, {}, {}, {}, {}};
    for (const SheetLine& line : lines)
        if (!line.text.empty()) block.lines.push_back(line);
    if (!block.lines.empty()) sheet.blocks.push_back(std::move(block));
}

// Each person gets two lines, the star label with the type text and the page under 参照; an empty
// row gives neither.
void personalitySheet(ReadingSheet& sheet, const ChartRows& rows) {
    for (const PersonalityRow& row : buildPersonalityTexts(rows).rows)
        addBlock(sheet, row.title, {{row.starLabel, row.typeText}, {u"参照", row.page}});
}

// The caption line has no label. The stage and special-star labels come once from the texts and
// serve every block.
void fortuneSheet(ReadingSheet& sheet, const ChartRows& rows) {
    const FortuneTexts texts = buildFortuneTexts(rows);
    for (const FortuneBlock& block : texts.blocks)
        addBlock(sheet, block.title,
                 {{block.starLabel, block.combinationPage},
                  {u"", block.caption},
                  {texts.stageLabel, block.stageRow},
                  {texts.specialStarLabel, block.specialStarRow},
                  {u"図式強弱", block.strengthRow},
                  {u"干合", block.combinationRow},
                  {u"空亡", block.voidRow}});
}

// One block per person comes first, then the four judgements in a block of their own, each label
// carrying the handbook page of its method.
void loveSheet(ReadingSheet& sheet, const ChartRows& rows) {
    const LoveTexts texts = buildLoveTexts(rows);
    for (const LovePerson& person : texts.persons)
        addBlock(sheet, person.name,
                 {{u"年干", person.yearStem},
                  {u"日干", person.dayStem},
                  {u"月支", person.monthBranch},
                  {u"月柱右", person.star}});
    addBlock(sheet, u"相性",
             {{u"年干（P.133）", texts.yearStemJudgement},
              {u"日干（P.133）", texts.dayStemJudgement},
              {u"月支（P.134）", texts.monthBranchJudgement},
              {u"月柱右（P.135）", texts.starJudgement}});
}

// A label the row hides is written as empty, so its line still shows the text, only without a
// label.
void topicSheet(ReadingSheet& sheet, const ChartRows& rows) {
    const TopicReading reading = topicReading(rows);
    for (const TopicRow* row : {&reading.upper, &reading.lower})
        addBlock(sheet, row->title,
                 {{row->firstLabelShown ? row->firstLabel : u"", row->firstLine},
                  {row->secondLabelShown ? row->secondLabel : u"", row->secondLine},
                  {u"参照", row->page}});
}

// The columns as the dialog shows them: the start year rightmost.
void futureSheet(ReadingSheet& sheet, const ChartRows& rows, int startYear, bool eraEntered) {
    // Each person gets a block with the star label and the day stem text, followed by a single
    // picture block for both persons.
    const FutureReading reading = futureReading(rows);
    for (const FutureRow* row : {&reading.upper, &reading.lower})
        addBlock(sheet, row->title, {{row->starLabel, row->page}, {u"日柱左", row->dayStemText}});
    const FutureColumns columns = futureColumns(rows, startYear, eraEntered);
    SheetBlock pictures{u"年運", {}, {}, {}, {}, {}};
    // Columns are added from the last year down to the first, so the start year ends up rightmost.
    // Each label is the year over the term, separated by a newline.
    for (int column = FutureYearCount - 1; column >= 0; --column) {
        const auto at = static_cast<std::size_t>(column);
        pictures.columnLabels.push_back(columns.yearLabels[at] + u"\n" + columns.termLabels[at]);
    }
    const auto pictureRow = [](const FutureRow& row, const std::array<YearSymbolCode, FutureYearCount>& codes) {
        // The codes are reversed to match the reversed column labels.
        return SheetPictureRow{row.title, std::vector<YearSymbolCode>(codes.rbegin(), codes.rend())};
    };
    pictures.pictures.push_back(pictureRow(reading.upper, columns.upperCodes));
    // The lower picture row is added only when lowerCodes holds a value; the picture block itself
    // is always added.
    if (columns.lowerCodes) pictures.pictures.push_back(pictureRow(reading.lower, *columns.lowerCodes));
    sheet.blocks.push_back(std::move(pictures));
}

}  // namespace

// With no entry at readingIndex there is no sheet. Otherwise the title is the entry's title, and
// the entry's dialog kind chooses the builder.
std::optional<ReadingSheet> readingSheet(const ChartRows& rows, int startYear, bool eraEntered) {
    const ReadingEntry* entry = readingAt(rows.readingIndex);
    if (!entry) return std::nullopt;
    ReadingSheet sheet{std::u16string(entry->title), {}};
    switch (entry->dialog) {
        case ReadingDialogKind::Personality: personalitySheet(sheet, rows); break;
        case ReadingDialogKind::Fortune: fortuneSheet(sheet, rows); break;
        case ReadingDialogKind::Love: loveSheet(sheet, rows); break;
        case ReadingDialogKind::Topic: topicSheet(sheet, rows); break;
        case ReadingDialogKind::Future: futureSheet(sheet, rows, startYear, eraEntered); break;
        // The luck reading takes its default choices as of 31 December of startYear, so its
        // current marks are those of that day.
        case ReadingDialogKind::Luck: luckSheet(sheet, rows, defaultLuckChoices(startYear, 12, 31)); break;
        case ReadingDialogKind::Detail: detailSheet(sheet, rows); break;
    }
    return sheet;
}

}  // namespace kazane
