// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart book: the same book and the same rules as the window's 名簿.
#include "cli/book_cli.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "birth/birth_check.h"
#include "book/book_backup.h"
#include "book/book_recovery.h"
#include "book/book_transfer.h"
#include "book/import_words.h"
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
       "  or:  kazane-chart book [--book=PATH] check|backup|backups|restore FILE|salvage NEW\n");

long long now() { return static_cast<long long>(std::time(nullptr)); }

// False only when the path is known to name nothing; where that cannot be told, opening will say why.
bool mayExist(const std::string& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown) || unknown;
}

// SQLite's or the system's words on one line: the first line, at most 200 bytes.
std::string oneLine(const std::string& detail) {
    std::string line = detail.substr(0, detail.find('\n'));
    if (line.size() > 200) line = line.substr(0, 200) + "...";
    return terminalText(line);
}

// What SQLite found wrong in a book's file, one finding a line behind words in the language of
// the messages; a finding of several lines gives several, its heading ("*** in database main
// ***") none.
void writeDamage(const std::string& found, std::ostream& out) {
    std::istringstream lines(found);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !line.starts_with("*** in database "))
            out << text("SQLite found: {1}", {oneLine(line)}) << "\n";
}

// The stored values a row may be unreadable for, as the book names them: its columns and the
// parts of a birth its checks test.
struct StoredValue {
    std::string_view name;
    const char* words;
};
constexpr StoredValue StoredValues[] = {
    {"name", N_("the name")},
    {"furigana", N_("the furigana")},
    {"era", N_("the era")},
    {"era_name", N_("the era")},
    {"era_year", N_("the era")},
    {"year", N_("the year")},
    {"month", N_("the month")},
    {"day", N_("the day")},
    {"date", N_("the date")},
    {"hour", N_("the period")},
    {"period", N_("the period")},
    {"clock_minute", N_("the clock time")},
    {"clock time", N_("the clock time")},
    {"sex", N_("the sex")},
    {"prefecture", N_("the prefecture")},
    {"longitude", N_("the longitude")},
    {"utc_offset", N_("the UTC offset")},
    {"UTC offset", N_("the UTC offset")},
    {"repeated_hour_pass", N_("the pass of a repeated hour")},
    {"repeated-hour pass", N_("the pass of a repeated hour")},
    {"memo", N_("the memo")},
    {"group_name", N_("the group")},
    {"created", N_("the time it was added")},
    {"changed", N_("the time it was changed")},
    {"times", N_("the times it was added and changed")},
};

// Why a row cannot be read, in the language of the messages: the book says "era out of range"
// or "set aside on upgrade (date)"; a reason it words otherwise is shown as it is.
std::string rowReason(const std::string& why) {
    constexpr std::string_view OutOfRange = " out of range";
    constexpr std::string_view SetAside = "set aside on upgrade (";
    const bool outOfRange = why.ends_with(OutOfRange);
    const bool setAside = why.starts_with(SetAside) && why.ends_with(')');
    const std::string_view value = outOfRange ? std::string_view(why).substr(0, why.size() - OutOfRange.size())
                                   : setAside
                                       ? std::string_view(why).substr(SetAside.size(), why.size() - SetAside.size() - 1)
                                       : std::string_view();
    for (const StoredValue& stored : StoredValues)
        if (stored.name == value)
            return outOfRange ? text("{1} is out of range", {text(stored.words)})
                              : text("set aside on upgrade: {1} was out of range", {text(stored.words)});
    return terminalText(why);
}

// The rows a command leaves out because they cannot be read, each on its own line.
std::size_t reportUnreadable(const PersonBook& book, const std::string& path, const char* leftOut, std::ostream& err) {
    const std::vector<UnreadablePerson> rows = book.unreadable();
    for (const UnreadablePerson& row : rows)
        err << "kazane-chart: " << echoed(path) << ": "
            << text("person {1} cannot be read ({2}); {3}", {std::to_string(row.id), rowReason(row.why), text(leftOut)})
            << "\n";
    return rows.size();
}

// A text of the book on one field of a tab-separated line: control characters (a tab among
// them) written as escapes.
std::string field(std::u16string_view text) { return terminalText(encodeUtf8(text)); }

std::string birthText(const BirthInput& input) { return encodeUtf8(westernBirthText(input.birth)); }

void listPersons(const std::vector<Person>& persons, std::ostream& out) {
    for (const Person& person : persons)
        out << person.id << '\t' << field(person.input.name) << '\t' << birthText(person.input) << '\t'
            << field(person.group) << '\n';
}

int importFile(PersonBook& book, const std::string& path, std::ostream& out, std::ostream& err) {
    const ImportReport report = importChartFile(book, path);
    if (!report.fileRead) {
        err << "kazane-chart: " << echoed(path) << ": " << text(unreadChartFileReason(path)) << "\n";
        return 1;
    }
    // The words the book window uses, with the line's number the way compilers give it; a dropped
    // detail's field echoed as any input is.
    for (ImportProblem problem : report.problems) {
        problem.detail.field = echoedField(problem.detail.field);
        err << "kazane-chart: " << echoed(path) << ":" << problem.line << ": "
            << field(importProblemText(problem, messageLanguage())) << "\n";
    }
    out << encodeUtf8(importSummaryText(report, messageLanguage())) << "\n";
    const bool allAdded = std::all_of(report.problems.begin(), report.problems.end(),
                                      [](const ImportProblem& problem) { return problem.added(); });
    return allAdded ? 0 : 1;
}

// A damaged book is set aside under a name that says so, and a new one restored from the backup
// takes its place: a restore is what a damaged book needs.
int restoreDamaged(const std::string& path, const std::string& backup, std::ostream& out, std::ostream& err) {
    const std::string aside = damagedBookName(path, now());
    try {
        restoreDamagedBook(path, backup, aside, now());
    } catch (const sqlite::Error& error) {
        err << "kazane-chart: " << echoed(path) << ": " << text("the damaged person book could not be replaced") << " ("
            << oneLine(error.what()) << ")\n";
        return 1;
    }
    out << text("restored {1}; the damaged book is kept as {2}", {terminalText(backup), terminalText(aside)}) << "\n";
    return 0;
}

// The persons still readable in a damaged book moved to the new book NEW, as the window's
// 読める分を新しい名簿に移す does; every person not moved on a line of its own, then the count.
int salvage(const std::string& path, const std::string& fresh, std::ostream& out, std::ostream& err) {
    if (isBookFileAt(path, fresh)) {
        err << "kazane-chart: " << echoed(fresh) << ": " << text("this is the person book itself; nothing was written")
            << "\n";
        return 1;
    }
    SalvageReport report;
    try {
        report = salvageBook(path, fresh);
    } catch (const sqlite::Error& error) {
        err << "kazane-chart: " << echoed(fresh) << ": " << text("the new person book could not be made") << " ("
            << oneLine(error.what()) << ")\n";
        return 1;
    }
    for (const std::string& problem : report.problems)
        err << "kazane-chart: " << echoed(path) << ": " << text("SQLite found: {1}", {oneLine(problem)}) << "\n";
    if (report.saved == 0 && report.lost.empty() && report.highestGiven == 0 && !report.problems.empty()) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);  // the empty book just made: nothing could be read into it
        err << "kazane-chart: " << echoed(path) << ": "
            << text("the person book cannot be read at all; nothing was written") << "\n";
        return 1;
    }
    for (const LostPerson& lost : report.lost)
        out << "lost\t" << lost.id << '\t' << (lost.name ? field(*lost.name) : "") << '\t'
            << (lost.birth ? encodeUtf8(westernBirthText(*lost.birth)) : "") << '\n';
    const std::string saved = std::to_string(report.saved), into = terminalText(fresh),
                      lost = std::to_string(report.lost.size());
    if (report.highestGiven > report.highestSeen)
        out << text(
            "{1} moved to {2}, {3} not moved; the ids {4} to {5} were given but are found nowhere (removed "
            "before, or lost)",
            {saved, into, lost, std::to_string(report.highestSeen + 1), std::to_string(report.highestGiven)});
    else
        out << text("{1} moved to {2}, {3} not moved", {saved, into, lost});
    out << "\n";
    return 0;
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
    const bool takesOperand =
        command == "find" || command == "import" || command == "export" || command == "restore" || command == "salvage";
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

    // Only import makes a book where there is none. The backups and a restore from them are
    // wanted most when the book is lost, so they need the book or its backups/ folder; the other
    // commands need the book itself. A mistyped --book so makes no folder and no empty book.
    const bool fromBackups = command == "backups" || command == "restore";
    if (command != "import" && !mayExist(path) && !(fromBackups && mayExist(backupFolder(path)))) {
        err << "kazane-chart: " << echoed(path) << ": " << text("there is no person book; nothing was made") << "\n";
        return 1;
    }
    if (command == "backups") {  // the folder only: the book is not opened (nor made)
        std::string problem;
        const std::vector<std::string> backups = listBackups(path, &problem);
        if (!problem.empty()) {
            err << "kazane-chart: " << echoed(backupFolder(path)) << ": "
                << text("the backups cannot be read ({1})", {oneLine(problem)}) << "\n";
            return 1;
        }
        for (const std::string& backup : backups) out << terminalText(backup) << "\n";
        return 0;
    }
    // A salvage reads the book as it stands, never opened (nor written): it is for a damaged one.
    if (command == "salvage") return salvage(path, operands[1], out, err);
    if (command == "restore") {
        // The backup is checked before the book is opened, so that a wrong one makes nothing.
        try {
            checkRestorable(operands[1]);
        } catch (const sqlite::Error& error) {
            err << "kazane-chart: " << echoed(operands[1]) << ": " << text("this is no backup of a person book") << " ("
                << oneLine(error.what()) << ")\n";
            return 1;
        }
    }
    PersonBook::Opened opened = PersonBook::open(path);
    if (!opened.book && command == "restore" && opened.failure == BookFailure::Damaged)
        return restoreDamaged(path, operands[1], out, err);
    if (!opened.book) {
        // A damaged book's problems in full on request: check reads them without opening it.
        if (command == "check" && opened.failure == BookFailure::Damaged) {
            writeDamage(opened.detail, out);
            for (const std::string& problem : checkBookFile(path)) writeDamage(problem, out);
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
            // check() gives SQLite's findings first, then a line for each unreadable row, which
            // are worded here from the rows themselves.
            std::vector<std::string> damage = book.check();
            const std::vector<UnreadablePerson> rows = book.unreadable();
            damage.resize(damage.size() - std::min(damage.size(), rows.size()));
            for (const std::string& problem : damage) writeDamage(problem, out);
            for (const UnreadablePerson& row : rows)
                out << text("person {1} cannot be read ({2})", {std::to_string(row.id), rowReason(row.why)}) << "\n";
            const bool sound = damage.empty() && rows.empty();
            if (sound) out << "ok\n";
            return sound ? 0 : 1;
        } else if (command == "backup") {
            out << terminalText(book.backup(now())) << "\n";
        } else if (command == "restore") {
            const std::string kept = book.restoreFrom(operands[1], now());
            // A book that held nobody is not kept.
            out << (kept.empty() ? text("restored {1}", {terminalText(operands[1])})
                                 : text("restored {1}; the book as it was is kept in {2}",
                                        {terminalText(operands[1]), terminalText(kept)}))
                << "\n";
        } else {
            return importFile(book, operands[1], out, err);
        }
    } catch (const sqlite::Error& error) {
        err << "kazane-chart: " << echoed(path) << ": " << oneLine(error.what()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kazane::cli
