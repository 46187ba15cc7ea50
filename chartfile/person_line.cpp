// SPDX-License-Identifier: GPL-3.0-or-later
// A chart-file line read into a person.
#include "chartfile/person_line.h"

#include "birth/row_chart.h"
#include "chartfile/utf8.h"
#include "engine/birth.h"

namespace kazane {
namespace {

// True for an empty line or one of CR and LF units only. A line holding a space is not blank.
bool blank(std::u16string_view line) { return line.find_first_not_of(u"\r\n") == std::u16string_view::npos; }

}  // namespace

ImportedLine importLine(const CCsvFile::DecodedLine& decoded, long number) {
    ImportedLine imported;
    // Records the one problem that leaves the line out, with the name when it is known and an
    // empty notice. It returns the line without a person.
    const auto leftOut = [&](ImportProblem::Kind kind, std::u16string name = {}) {
        imported.problems.push_back({number, kind, std::move(name), {}});
        return imported;
    };
    const std::u16string_view line = decoded.text;
    // This check comes first because an undecodable line's text is empty, and the blank test would
    // otherwise drop it with no problem.
    if (decoded.undecodable) return leftOut(ImportProblem::Kind::Undecodable);
    if (blank(line)) return imported;
    // The length is checked before ReadRow, so an over-long line is TooLong even when its fields
    // would read.
    if (line.size() > CCsvFile::MaxLineLength) return leftOut(ImportProblem::Kind::TooLong);
    LinePerson person;
    switch (CCsvFile::ReadRow(line, person.input)) {
        case CCsvFile::RowResult::Rejected: return leftOut(ImportProblem::Kind::Unreadable);
        // On Stopped, ReadRow has already stored the name, so the problem carries it.
        case CCsvFile::RowResult::Stopped: return leftOut(ImportProblem::Kind::Incomplete, person.input.name);
        case CCsvFile::RowResult::Complete: break;
    }
    const BookFields fields = readBookFields(line);
    // Every text as it will be stored: a half surrogate pair cannot be, and says so.
    bool replaced = false;
    // One flag serves all four texts, so the line gets a single TextReplaced problem however many
    // of them held a half pair.
    person.input.name = wellFormed(person.input.name, replaced);
    person.book.furigana = wellFormed(fields.furigana, replaced);
    person.book.group = wellFormed(fields.group, replaced);
    person.book.memo = wellFormed(fields.memo, replaced);
    // A day past its month's end becomes the month's last day: April 31 is stored as April 30.
    clampDayToMonth(person.input.birth);
    // Each notice becomes a DetailDropped problem named with the already well-formed name. The
    // notices are then cleared, so the stored person holds none.
    for (ReadNotice& notice : person.input.readNotices)
        imported.problems.push_back({number, ImportProblem::Kind::DetailDropped, person.input.name, notice});
    if (replaced) imported.problems.push_back({number, ImportProblem::Kind::TextReplaced, person.input.name, {}});
    person.input.readNotices.clear();
    imported.person = std::move(person);
    return imported;
}

void appendPersonLine(std::u16string& text, const LinePerson& person, bool classical, const ChartSettings& settings) {
    appendChartLine(text, person.input, computeRowChart(person.input, settings).chart, classical, person.book);
}

bool sameBirthAndName(const BirthInput& a, const BirthInput& b) {
    // Birth is copied and compared field by field. Its era is not among the fields, so one year
    // entered under two eras still matches.
    const Birth first = a.birth;
    const Birth second = b.birth;
    return a.name == b.name && first.year == second.year && first.month == second.month && first.day == second.day &&
           first.hourIndex == second.hourIndex && first.details == second.details;
}

}  // namespace kazane
