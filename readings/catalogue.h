// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the readings: the entries of the main window's readings list, in their order
// (the position is the reading index), each with its title, the dialog that shows it, its topic
// and a short name. The list, the dispatch, the topic dialog, the screenshots and the tests all
// read it.
#pragma once

#include <array>
#include <string_view>

#include "readings/topics.h"

namespace kazane {

// The reading dialogs; the six topics share one.
enum class ReadingDialogKind { Personality, Fortune, Love, Topic, Future, Luck, Detail };

struct ReadingEntry {
    std::u16string_view title;  // the list's text; also the caption of the topic dialog
    ReadingDialogKind dialog;
    int topic;              // a Topic for the topic dialog, −1 for the others
    std::string_view name;  // personality, fortune … as a command line names a reading
};

inline constexpr int ReadingCount = 12;
extern const std::array<ReadingEntry, ReadingCount> Readings;

// The entry at a reading index, or nullptr for none (−1: no selection).
const ReadingEntry* readingAt(int readingIndex);

// Whether the readings list stands at an entry of this dialog.
bool readingShows(int readingIndex, ReadingDialogKind dialog);

}  // namespace kazane
