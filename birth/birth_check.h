// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of a birth with its details. Every way a birth comes in runs it: the details
// dialog and the book's edit dialog, kazane-chart's options, the chart-file reader and the book's
// import. Typed input that fails it is refused with its message; stored input keeps its row,
// drops the field that failed and carries the message as a notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/birth_details.h"
#include "engine/civil_date.h"
#include "engine/records.h"
#include "texts/message_language.h"

namespace kazane {

// A birth as given: the date and the period chosen, the details as texts where they are typed
// (the clock time, the longitude, the UTC offset) and as choices where they are picked.
struct BirthEntry {
    CivilDate date;
    int hourIndex = 0;         // [0, 13], 0 unknown
    std::u16string clock;      // "HH:MM"; empty: none
    int sex = -1;              // 0 男, 1 女; −1 none
    int prefecture = -1;       // index into Prefectures; −1 none
    std::u16string longitude;  // degrees east; empty: none
    std::u16string utcOffset;  // "±HH:MM"; empty: Japan's
    int repeatedHourPass = 0;  // 1 the summer-clock pass, 2 the standard one; 0 none
};

struct BirthVerdict {
    // What the birth keeps: every field that failed is dropped; so are a pass of the repeated
    // hour for a time that came once and a UTC offset of +09:00, which say nothing.
    BirthDetails details;
    int hourIndex = 0;  // the period: the clock time's own when it has one
    std::vector<BirthProblem> problems;
    // The clock time lies in the hour that came twice at the end of summer time and no pass was
    // given: a dialog asks which pass was meant; stored input takes the first.
    bool passUnanswered = false;

    bool accepted() const { return problems.empty(); }
};

// A typed birth: its texts are read, then checked as values.
BirthVerdict checkBirth(const BirthEntry& entry);
// A birth held as values (a row of the window, a chart file's or the book's): its details are
// checked as they are; a value outside its range counts as a field that cannot be read.
BirthVerdict checkBirth(const Birth& birth);

// The message of a problem, the same wherever the birth came in; `entry` fills in its date and
// time. The window speaks Japanese; a command line speaks the language of its messages.
std::u16string birthProblemMessage(BirthProblem problem, const BirthEntry& entry,
                                   MessageLanguage language = MessageLanguage::Japanese);

// A problem of a birth read from a file or the book, kept with the field that failed.
ReadNotice readNotice(BirthProblem problem, const BirthEntry& entry);
// The words of a detail a reader dropped, in Japanese for the window and the book window, in the
// language of its messages for a command line.
std::u16string readNoticeMessage(const ReadNotice& notice, MessageLanguage language = MessageLanguage::Japanese);

// The words of a stored birth's problems quote its details as an entry would hold them typed.
BirthEntry birthEntryOf(const Birth& birth);

}  // namespace kazane
