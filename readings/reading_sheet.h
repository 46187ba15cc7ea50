// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as a printed page shows it: its title, then blocks of labelled lines in the order the
// dialog shows them, and for the future reading the yearly pictures. Every reading supplies its
// sheet here; the page layout (print/) draws any sheet without knowing the reading.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/full_chart.h"
#include "engine/records.h"
#include "readings/yearly_symbols.h"

namespace kazane {

struct SheetLine {
    std::u16string label;  // may be empty
    std::u16string text;
};

// One row of pictures: a label and one symbol code a column.
struct SheetPictureRow {
    std::u16string label;
    std::vector<YearSymbolCode> codes;
};

// The full chart's pictures under a block: one person's two (the relations drawn between the
// pillars, the five elements), or with a partner the two charts and the relations between them.
struct SheetDetailPictures {
    FullChart chart;
    std::optional<FullChart> partner;
};

struct LuckPerson;

// The luck reading's timeline of a person (print/luck_picture.h paints it), after the block's
// first `afterLines` lines, today's age marked (−1: none).
struct SheetLuckTimeline {
    std::shared_ptr<const LuckPerson> person;
    int todayAge = -1;
    std::size_t afterLines = 0;
};

struct SheetBlock {
    std::u16string heading;  // the person's title or the part's name
    std::vector<SheetLine> lines;
    std::vector<std::u16string> columnLabels;  // headings of the picture columns
    std::vector<SheetPictureRow> pictures;
    std::optional<SheetDetailPictures> detailPictures;  // after the lines; nothing for the other readings
    std::optional<SheetLuckTimeline> luckTimeline;      // the luck reading's only
};

struct ReadingSheet {
    std::u16string title;  // the readings list's text
    std::vector<SheetBlock> blocks;
};

// The sheet of the reading at rows.readingIndex, as its dialog shows it when it opens (the future
// reading from startYear, its year labels in eras with eraEntered); nothing for no reading.
std::optional<ReadingSheet> readingSheet(const ChartRows& rows, int startYear, bool eraEntered = false);

}  // namespace kazane
