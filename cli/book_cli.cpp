// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart book: the same book and the same rules as the window's 名簿.
#include "cli/book_cli.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <ostream>

#include "birth/birth_check.h"
#include "book/book_backup.h"
#include "book/book_recovery.h"
#include "book/book_transfer.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminal_text.h"

namespace kazane::cli {
namespace {

constexpr const char* BookUsage =
    N_("Usage: kazane-chart book [--book=PATH] list|find TEXT|import FILE|export FILE [--classical]\n"
       "       export also takes --term-rule=day|time --day-change=0|23 --solar-time=none|mean|true\n"
       "  or:  kazane-chart book [--book=PATH] check|backup|backups|restore FILE\n");

long long now() { return static_cast<long long>(std::time(nullptr)); }

// SQLite's or the system's words on one line: the first line, at most 200 bytes.
std::string oneLine(const std::string& detail) {
    std::string line = detail.substr(0, detail.find('\n'));
    if (line.size() > 200) line = line.substr(0, 200) + "...";
    return terminalText(line);
}

// The rows a command leaves out because they cannot be read, each on its own line.
std::size_t reportUnreadable(const PersonBook& book, const std::string& path, const char* leftOut, std::ostream& err) {
    const std::vector<UnreadablePerson> rows = book.unreadable();
    for (const UnreadablePerson& row : rows)
        err << "kazane-chart: " << echoed(path) << ": "
            << text("person {1} cannot be read ({2}); {3}", {std::to_string(row.id), row.why, text(leftOut)}) << "\n";
    return rows.size();
}

// A text of the book on one field of a tab-separated line: control characters (a tab among
// them) written as escapes.
std::string field(std::u16string_view text) { return terminalText(encodeUtf8(text)); }

// "1985-04-12 10:30", or the date and the two-hour period when no clock time was given.
std::string birthText(const BirthInput& input) {
    const std::u16string time = input.details.clockMinute >= 0 ? clockFieldText(input.details.clockMinute)
                                                               : std::u16string(hourFieldText(input.hourIndex));
    return encodeUtf8(dateText({gregorianYear(input), input.monthIndex + 1, input.dayIndex + 1}) + u" " + time);
}

void listPersons(const std::vector<Person>& persons, std::ostream& out) {
    for (const Person& person : persons)
        out << person.id << '\t' << field(person.input.name) << '\t' << birthText(person.input) << '\t'
            << field(person.group) << '\n';
}

const char* problemText(ImportProblem::Kind kind) {
    switch (kind) {
        case ImportProblem::Kind::Unreadable: return N_("not a chart-file line (name, era and year); not added");
        case ImportProblem::Kind::Incomplete: return N_("the month, day or period is missing or wrong; not added");
        case ImportProblem::Kind::TooLong: return N_("longer than a chart-file line may be; not added");
        case ImportProblem::Kind::Duplicate: return N_("already in the book (the same name and birth); not added");
        case ImportProblem::Kind::DetailDropped: return N_("added without a detail: ");
        case ImportProblem::Kind::Undecodable: return N_("bytes that are no text in the file's encoding; not added");
        case ImportProblem::Kind::TextReplaced: return N_("added with a broken character stored as U+FFFD");
    }
    return "";
}

int importFile(PersonBook& book, const std::string& path, std::ostream& out, std::ostream& err) {
    const ImportReport report = importChartFile(book, path);
    if (!report.fileRead) {
        err << "kazane-chart: " << echoed(path) << ": " << text(unreadChartFileReason(path)) << "\n";
        return 1;
    }
    for (const ImportProblem& problem : report.problems) {
        err << "kazane-chart: " << echoed(path) << ":" << problem.line << ": ";
        if (!problem.name.empty()) err << field(problem.name) << ": ";
        err << text(problemText(problem.kind));
        if (problem.kind == ImportProblem::Kind::DetailDropped) err << noticeReason(problem.detail);
        err << "\n";
    }
    const auto notAdded = std::count_if(report.problems.begin(), report.problems.end(),
                                        [](const ImportProblem& problem) { return !problem.added(); });
    out << text("{1} added, {2} not added", {std::to_string(report.added.size()), std::to_string(notAdded)}) << "\n";
    return notAdded == 0 ? 0 : 1;
}

}  // namespace

int runBook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path = defaultBookPath();
    bool classical = false;
    ChartSettings settings;
    bool settingGiven = false;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string value;
        std::string error;
        const int setting = settingOption(args, i, settings, error);
        if (setting < 0) {
            err << "kazane-chart: " << error << "\n" << text(BookUsage);
            return 2;
        }
        if (setting > 0) {
            settingGiven = true;
            continue;
        }
        const int found = optionValue(args, i, "--book", value);
        if (found < 0 || (found > 0 && value.empty())) {
            err << "kazane-chart: " << text("--book: a path is missing") << "\n" << text(BookUsage);
            return 2;
        }
        if (found > 0)
            path = value;
        else if (args[i] == "--classical")
            classical = true;
        else if (args[i].size() > 1 && args[i][0] == '-') {
            err << "kazane-chart: " << text("unknown option {1}", {echoed(args[i])}) << "\n" << text(BookUsage);
            return 2;
        } else
            operands.push_back(args[i]);
    }
    const std::string command = operands.empty() ? "" : operands[0];
    const bool takesOperand = command == "find" || command == "import" || command == "export" || command == "restore";
    const bool alone = command == "list" || command == "check" || command == "backup" || command == "backups";
    if (!(alone && operands.size() == 1) && !(takesOperand && operands.size() == 2)) {
        err << text(BookUsage);
        return 2;
    }
    if (classical && command != "export") {
        err << "kazane-chart: " << text("--classical is for export only") << "\n" << text(BookUsage);
        return 2;
    }
    if (settingGiven && command != "export") {
        err << "kazane-chart: " << text("the settings options are for export only") << "\n" << text(BookUsage);
        return 2;
    }

    if (command == "backups") {  // the folder only: the book is not opened (nor made)
        for (const std::string& backup : listBackups(path)) out << terminalText(backup) << "\n";
        return 0;
    }
    PersonBook::Opened opened = PersonBook::open(path);
    if (!opened.book) {
        // A damaged book's problems in full on request: check reads them without opening it.
        if (command == "check" && opened.failure == BookFailure::Damaged) {
            out << oneLine(opened.detail) << "\n";
            for (const std::string& problem : checkBookFile(path)) out << terminalText(problem) << "\n";
            return 1;
        }
        const bool damaged = opened.failure == BookFailure::Damaged;
        const char* what =
            damaged ? text("the person book is damaged; it was not changed")
            : opened.failure == BookFailure::Newer
                ? text("the person book was written by a newer version of the program; it was not changed")
                : text("the person book cannot be opened");
        err << "kazane-chart: " << echoed(path) << ": " << what << " (" << oneLine(opened.detail)
            << (damaged ? text("; details: kazane-chart book check") : "") << ")\n";
        return 1;
    }
    PersonBook& book = *opened.book;
    if (book.logNotApplied())
        err << "kazane-chart: " << echoed(path) << ": "
            << text(
                   "the book's log (-wal) could not be applied, as the book cannot be written; its last changes are "
                   "not shown")
            << "\n";
    const bool writes = command == "import" || command == "restore";
    if (writes && book.readOnly()) {
        err << "kazane-chart: " << echoed(path) << ": " << text("the person book is read-only") << "\n";
        return 1;
    }
    try {
        if (command == "list") {
            listPersons(book.list(), out);
            reportUnreadable(book, path, N_("not listed"), err);
        } else if (command == "find") {
            listPersons(book.find(decodeUtf8(operands[1])), out);
            reportUnreadable(book, path, N_("not searched"), err);
        } else if (command == "export") {
            if (isBookFile(book, operands[1])) {
                err << "kazane-chart: " << echoed(operands[1]) << ": "
                    << text("this is the person book itself; nothing was written") << "\n";
                return 1;
            }
            if (!exportChartFile(book, operands[1], classical, settings)) {
                err << "kazane-chart: " << echoed(operands[1]) << ": " << text("the file could not be saved") << "\n";
                return 1;
            }
            if (reportUnreadable(book, path, N_("not exported"), err) > 0) return 1;
        } else if (command == "check") {
            const std::vector<std::string> problems = book.check();
            for (const std::string& problem : problems) out << terminalText(problem) << "\n";
            if (problems.empty()) out << "ok\n";
            return problems.empty() ? 0 : 1;
        } else if (command == "backup") {
            out << terminalText(book.backup(now())) << "\n";
        } else if (command == "restore") {
            const std::string kept = book.restoreFrom(operands[1], now());
            out << text("restored {1}; the book as it was is kept in {2}",
                        {terminalText(operands[1]), terminalText(kept)})
                << "\n";
        } else {
            // An import changes many rows: the book is checked and backed up first.
            book.backup(now());
            return importFile(book, operands[1], out, err);
        }
    } catch (const sqlite::Error& error) {
        err << "kazane-chart: " << echoed(path) << ": " << oneLine(error.what()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kazane::cli
