// SPDX-License-Identifier: GPL-3.0-or-later
// A person as a chart-file line and back: fields 1-6 and the detail fields 23-28 hold the row's
// birth, fields 29-31 the person book's furigana, group and memo. The book's import and export
// and the web edition's reading and writing of a chart file go through it, and report alike what
// became of a line that was not read whole (import_words.h words it).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "engine/conventions.h"
#include "engine/records.h"

namespace kazane {

struct ImportProblem {
    enum class Kind {
        Unreadable,     // not a chart-file line: too few fields, an unknown era, a year out of range
        Incomplete,     // the month, the day or the period is missing or wrong
        TooLong,        // longer than a chart file's line may be
        Duplicate,      // the same name and birth as a person already in the book
        DetailDropped,  // added without a detail that failed the birth check
        Undecodable,    // bytes that are no text in the file's encoding
        TextReplaced,   // added with a surrogate that was half a pair only, stored as U+FFFD
    };
    long line = 0;  // from 1
    Kind kind = Kind::Unreadable;
    std::u16string name;  // the name read, for a duplicate
    ReadNotice detail;    // what was wrong with a dropped detail (readNoticeMessage words it)

    bool added() const { return kind == Kind::DetailDropped || kind == Kind::TextReplaced; }
};

// A person as a chart-file line gives it: the name, the birth as entered with its details, and
// the book's fields.
struct LinePerson {
    BirthInput input;  // no readNotices: each is a problem of the line
    BookFields book;
};

// What one line gives: a person, with the problems it is still added with (a detail dropped, a
// broken character replaced); or no person and the one problem that leaves the line out. A blank
// line gives neither. The person's texts are as they will be stored (a surrogate that is half a
// pair only becomes U+FFFD) and a day past the end of its month is the month's last.
struct ImportedLine {
    std::optional<LinePerson> person;
    std::vector<ImportProblem> problems;
};
// `line` is line `number` (from 1) of a file read by CCsvFile::ReadAllLines.
ImportedLine importLine(const CCsvFile::DecodedLine& line, long number);

// The person's line, CR LF included, added to `text`: the chart computed under `settings` in the
// notation `classical` (a clock time that never existed falls back to the period, as in the
// window), the details and the book's fields after it.
void appendPersonLine(std::u16string& text, const LinePerson& person, bool classical, const ChartSettings& settings);

// The same person, for an import and for the window's question before a second copy: the same
// name, the same date as entered (western year, month, day), period and clock minute, and every
// detail (sex, birthplace, longitude, UTC offset, the pass of a repeated hour). The era the year
// was entered in, the furigana, the group and the memo do not count: 平成31年 and 西暦2019 are the
// same year.
bool sameBirthAndName(const BirthInput& a, const BirthInput& b);

}  // namespace kazane
