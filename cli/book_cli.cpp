// kazane-chart book: the same book and the same rules as the window's 名簿.
#include "cli/book_cli.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

#include "book/book_transfer.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "cli/options.h"
#include "cli/terminal_text.h"

namespace kazane::cli {
namespace {

constexpr const char* BookUsage =
    "Usage: kazane-chart book [--book=PATH] list|find TEXT|import FILE|export FILE [--classical]\n"
    "       export also takes --term-rule=day|time --day-change=0|23 --solar-time=none|mean|true\n";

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
        case ImportProblem::Kind::Unreadable: return "not a chart-file line (name, era and year); not added";
        case ImportProblem::Kind::Incomplete: return "the month, day or period is missing or wrong; not added";
        case ImportProblem::Kind::TooLong: return "longer than a chart-file line may be; not added";
        case ImportProblem::Kind::Duplicate: return "already in the book (the same name and birth); not added";
        case ImportProblem::Kind::DetailDropped: return "added without a detail: ";
        case ImportProblem::Kind::Undecodable: return "bytes that are no text in the file's encoding; not added";
        case ImportProblem::Kind::TextReplaced: return "added with a broken character stored as U+FFFD";
    }
    return "";
}

int importFile(PersonBook& book, const std::string& path, std::ostream& out, std::ostream& err) {
    const ImportReport report = importChartFile(book, path);
    if (!report.fileRead) {
        err << "kazane-chart: " << echoed(path) << ": ファイルの内容に異常がありました。 (not a chart file)\n";
        return 1;
    }
    for (const ImportProblem& problem : report.problems) {
        err << "kazane-chart: " << echoed(path) << ":" << problem.line << ": ";
        if (!problem.name.empty()) err << field(problem.name) << ": ";
        err << problemText(problem.kind) << field(problem.message) << "\n";
    }
    const auto notAdded = std::count_if(report.problems.begin(), report.problems.end(),
                                        [](const ImportProblem& problem) { return !problem.added(); });
    out << report.added.size() << " added, " << notAdded << " not added\n";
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
            err << "kazane-chart: " << error << "\n" << BookUsage;
            return 2;
        }
        if (setting > 0) {
            settingGiven = true;
            continue;
        }
        const int found = optionValue(args, i, "--book", value);
        if (found < 0 || (found > 0 && value.empty())) {
            err << "kazane-chart: --book: a path is missing\n" << BookUsage;
            return 2;
        }
        if (found > 0)
            path = value;
        else if (args[i] == "--classical")
            classical = true;
        else if (args[i].size() > 1 && args[i][0] == '-') {
            err << "kazane-chart: unknown option " << echoed(args[i]) << "\n" << BookUsage;
            return 2;
        } else
            operands.push_back(args[i]);
    }
    const std::string command = operands.empty() ? "" : operands[0];
    const bool takesOperand = command == "find" || command == "import" || command == "export";
    if (!(command == "list" && operands.size() == 1) && !(takesOperand && operands.size() == 2)) {
        err << BookUsage;
        return 2;
    }
    if (classical && command != "export") {
        err << "kazane-chart: --classical is for export only\n" << BookUsage;
        return 2;
    }
    if (settingGiven && command != "export") {
        err << "kazane-chart: the settings options are for export only\n" << BookUsage;
        return 2;
    }

    PersonBook::Opened opened = PersonBook::open(path);
    if (!opened.book) {
        const char* what = opened.failure == BookFailure::Damaged ? "the person book is damaged; it was not changed"
                           : opened.failure == BookFailure::Newer
                               ? "the person book was written by a newer version of the program; it was not changed"
                               : "the person book cannot be opened";
        err << "kazane-chart: " << echoed(path) << ": " << what << " (" << opened.detail << ")\n";
        return 1;
    }
    PersonBook& book = *opened.book;
    try {
        if (command == "list") {
            listPersons(book.list(), out);
        } else if (command == "find") {
            listPersons(book.find(decodeUtf8(operands[1])), out);
        } else if (command == "export") {
            if (isBookFile(book, operands[1])) {
                err << "kazane-chart: " << echoed(operands[1])
                    << ": this is the person book itself; nothing was written\n";
                return 1;
            }
            if (!exportChartFile(book, operands[1], classical, settings)) {
                err << "kazane-chart: " << echoed(operands[1]) << ": ファイルの保存に失敗しました。\n";
                return 1;
            }
        } else {
            if (book.readOnly()) {
                err << "kazane-chart: " << echoed(path) << ": the person book is read-only\n";
                return 1;
            }
            return importFile(book, operands[1], out, err);
        }
    } catch (const sqlite::Error& error) {
        err << "kazane-chart: " << echoed(path) << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kazane::cli
