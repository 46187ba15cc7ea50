// SPDX-License-Identifier: GPL-3.0-or-later
// Persons to and from chart files: an import adds one person a line (fields 1-6, the detail
// fields 23-28 and the book's fields 29-31: furigana, group, memo; see chartfile/person_line.h),
// an export writes one chart-file line a person with all of them, so that an export imports back
// into the same persons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/person_book.h"
#include "chartfile/person_line.h"
#include "engine/birth_chart.h"

namespace kazane {

struct ImportReport {
    bool fileRead = false;  // false: the file could not be read as text; nothing was added
    std::vector<std::int64_t> added;
    std::vector<ImportProblem> problems;  // in line order
    std::string backup;                   // the backup of the book as the import found it
};

// Every line of a chart file in any of its encodings, added in one transaction that begins with a
// backup of the book (an import changes many rows; a damaged book is refused). Blank lines are
// no persons and are passed over; every other line is added or reported. A line ends at CR LF,
// LF or a lone CR; a line holding bytes that are no text spoils no other.
ImportReport importChartFile(PersonBook& book, const std::string& path);
ImportReport importChartBytes(PersonBook& book, std::string_view bytes);

// The chart-file text of the persons, each line computed with its details under `settings`: a
// clock time that never existed falls back to the period, as in the window.
std::u16string exportText(const std::vector<Person>& persons, bool classical, const ChartSettings& settings);
// True when `path` names the book's own file or one of its journal files (the same device and
// inode, or the same name for a journal not there yet): an export there would destroy the book.
bool isBookFile(const PersonBook& book, const std::string& path);
// The same for the book at `bookPath`, open or not.
bool isBookFileAt(const std::string& bookPath, const std::string& path);
// Every person of the book, in the order added, as a chart file (UTF-8 with byte order mark,
// CR LF); false when the file could not be written, which then keeps what it held, or is the
// book itself (isBookFile).
bool exportChartFile(const PersonBook& book, const std::string& path, bool classical, const ChartSettings& settings);

}  // namespace kazane
