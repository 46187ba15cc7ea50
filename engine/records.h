// SPDX-License-Identifier: GPL-3.0-or-later
// The records a chart is made of: one pillar, a person's four pillars, the full computed
// chart, and the birth data a person enters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/birth.h"
#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/vocabulary.h"

namespace kazane {

struct Pillar {
    Stem stem = -1;
    Branch branch = -1;
    Stem hidden = -1;  // 蔵干 chosen for this birth

    bool operator==(const Pillar&) const = default;
};

// Always year, month, day, hour: the order of every per-pillar list.
struct FourPillars {
    Pillar year;
    Pillar month;
    Pillar day;   // the day stem is the chart's self
    Pillar hour;  // all −1 when the hour is unknown

    bool operator==(const FourPillars&) const = default;
};

inline constexpr int PillarCount = 4;
inline constexpr std::array<std::u16string_view, PillarCount> PillarNames = {u"年柱", u"月柱", u"日柱", u"時柱"};
inline constexpr int StarSlots = 17;  // 17 slots per list, of which at most 16 are filled
inline constexpr int StarsKept = 16;

using StarList = std::array<SpecialStar, StarSlots>;

inline StarList emptyStarList() {
    StarList list;
    list.fill(-1);
    return list;
}

struct PersonChart {
    FourPillars pillars;
    TenGod yearStemGod = -1;
    TenGod yearHiddenGod = -1;
    Stage yearStage = -1;
    TenGod monthStemGod = -1;
    TenGod monthHiddenGod = -1;
    Stage monthStage = -1;
    TenGod dayHiddenGod = -1;  // the day stem has no god of its own
    Stage dayStage = -1;
    TenGod hourStemGod = -1;
    TenGod hourHiddenGod = -1;
    Stage hourStage = -1;
    // Year, month, day, hour; each filled from the front and ending at its first −1.
    std::array<StarList, PillarCount> stars = {emptyStarList(), emptyStarList(), emptyStarList(), emptyStarList()};

    bool operator==(const PersonChart&) const = default;
};

// A detail a reader dropped from a row: what was wrong and the field as written, with the date
// and period it was checked for, so that it is worded where it is shown (readNoticeMessage).
struct ReadNotice {
    BirthProblem problem = BirthProblem::DateOutOfRange;
    std::u16string field;  // the text of the field that failed; empty for a conflict of two
    CivilDate date;
    int hourIndex = 0;

    bool operator==(const ReadNotice&) const = default;
};

// A row of the window, the chart file or the book: a name and its birth.
struct BirthInput {
    std::u16string name;
    Birth birth;
    // What the birth check left out when the row was read from a file or the book: shown with
    // the chart's notices until the row's birth is entered again.
    std::vector<ReadNotice> readNotices;
};

// The pillar of a FourPillars by its position 0..3 (year, month, day, hour).
const Pillar& pillarAt(const FourPillars& pillars, int index);

// The two rows of the main window and the flags that decide how they are shown and saved:
// the read-only view the readings and the chart-file writer work from.
struct ChartRows {
    std::array<BirthInput, 2> inputs;  // upper row, lower row
    std::array<PersonChart, 2> charts;
    bool upperOnly = false;
    bool stemNotation = false;  // classical notation: stem kanji and ten-god names
    int readingIndex = 0;
    ChartSettings settings;                 // how the details are used
    std::array<std::u16string, 2> notices;  // the notice line under each chart; empty: none
};

}  // namespace kazane
