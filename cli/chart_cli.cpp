// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart: the command line handed to its command, the single chart and its grid.
#include "cli/chart_cli.h"

#include <ostream>

#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "cli/batch.h"
#include "cli/book_cli.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/luck_cli.h"
#include "cli/terminal_text.h"
#include "engine/conventions.h"
#include "engine/notation.h"
#include "texts/birth_text.h"

namespace kazane::cli {

// The entered date's text, two spaces, then the hour choice's text looked up by `hourIndex`, which
// must be a valid index into HourChoices.
std::string birthLineText(const BirthInput& input) {
    return encodeUtf8(dateText(enteredDate(input.birth))) + "  " +
           encodeUtf8(HourChoices[static_cast<std::size_t>(input.birth.hourIndex)]);
}

// The single chart as tab-separated text: the birth line, a heading row, then one row for each
// pillar giving its name, basic cells, gods, stages and stars, and finally the notice line when
// the chart carries notices.
void writeGrid(std::ostream& out, const BirthInput& input, const ShownChart& shown, bool classical) {
    const ChartCells cells = chartCells(shown.chart, shown.hourIndex, classical);
    out << birthLineText(input) << "\n";
    // The tab before each heading leaves the first column empty, so the headings sit over the
    // cells and not over the pillar names.
    for (const std::u16string_view heading : gridHeadings(classical)) out << '\t' << encodeUtf8(heading);
    out << "\n";
    for (std::size_t row = 0; row < PillarCount; ++row) {
        std::u16string stars = cells.stars[row];
        for (char16_t& unit : stars)
            if (unit == u'\n') unit = u',';  // the cell's second line joins the first
        out << encodeUtf8(PillarNames[row]) << '\t' << encodeUtf8(cells.basic[row]) << '\t'
            << encodeUtf8(cells.gods[row]) << '\t' << encodeUtf8(cells.stages[row]) << '\t' << encodeUtf8(stars)
            << "\n";
    }
    if (!shown.notices.empty()) out << encodeUtf8(shown.noticeLine()) << "\n";
}

// Reads the birth from the date and hour words. On a refusal it writes one line to `err`, echoing
// only the part that was refused: the date word, the hour word, or both joined by a space.
std::optional<BirthInput> birthOrRefusal(const std::string& dateWord, const std::string& hourWord,
                                         const ChartOptions& options, std::ostream& err) {
    std::string error;
    // Starts as Birth, so when the check names no single part, the message echoes the whole typed
    // birth.
    RefusedPart refused = RefusedPart::Birth;
    std::optional<BirthInput> input = birthOfOperands(dateWord, hourWord, options, error, refused);
    if (!input) {
        const std::string what = hourWord.empty() ? dateWord : dateWord + " " + hourWord;
        const std::string& named = refused == RefusedPart::Date   ? dateWord
                                   : refused == RefusedPart::Hour ? hourWord
                                                                  : what;
        err << "kazane-chart: " << echoed(named) << ": " << error << "\n";
    }
    return input;
}

// Accepts one or two operands, the date and then an optional hour. Any other count writes the
// usage and sets `status` to 2. `what` is set before the check, so it names the birth even when
// the birth is refused. `status` is left unchanged on success.
std::optional<BirthInput> birthOfCommandLine(const CommandLine& line, std::ostream& err, int& status,
                                             std::string& what) {
    if (line.operands.empty() || line.operands.size() > 2) {
        err << text(Usage);
        status = 2;
        return std::nullopt;
    }
    const std::string& dateWord = line.operands[0];
    const std::string hourWord = line.operands.size() == 2 ? line.operands[1] : std::string();
    what = hourWord.empty() ? dateWord : dateWord + " " + hourWord;
    std::optional<BirthInput> input = birthOrRefusal(dateWord, hourWord, line.options, err);
    if (!input) status = 2;  // typed operands and options the birth check refuses
    return input;
}

namespace {

// One chart from "DATE [HOUR]", or the course of fortune of that birth.
int runChart(const CommandLine& line, bool luck, std::ostream& out, std::ostream& err) {
    int status = 0;
    std::string what;
    const std::optional<BirthInput> input = birthOfCommandLine(line, err, status, what);
    if (!input) return status;
    // The luck run takes its notation and CSV choice from the command line. Its other fields come
    // from the luck options that readCommandLine gathered.
    if (luck) {
        LuckRun run = line.luck;
        run.classical = line.classical;
        run.csv = line.csv;
        return writeLuck(input->birth, line.options.settings, run, what, out, err);
    }
    const BirthChart chart = computeBirthChart(input->birth, line.options.settings);
    if (line.csv)
        out << encodeUtf8(chartLine(*input, chart.chart, line.classical));
    else
        writeGrid(out, *input, shownChart(chart), line.classical);
    return 0;
}

// Commands that parse their own arguments are handed the whole list here. For luck and full,
// readCommandLine starts reading at index 1 to skip the command word. Each remaining misuse is
// refused with status 2 before any work starts, and the bare chart is the last case.
int runMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "terms") return runTerms(args, out, err);
    if (!args.empty() && args[0] == "book") return runBook(args, out, err);
    if (!args.empty() && args[0] == "calendar") return runCalendar(args, out, err);
    if (!args.empty() && args[0] == "find") return runFind(args, out, err);
    if (!args.empty() && args[0] == "why") return runWhy(args, out, err);
    if (!args.empty() && args[0] == "compare") return runCompare(args, out, err);

    const bool luck = !args.empty() && args[0] == "luck";
    const bool full = !args.empty() && args[0] == "full";
    CommandLine line;
    // A status of zero or more means readCommandLine has already answered or refused, so it is
    // returned as it is. A negative status means the command line was read and the run goes on.
    if (const int status = readCommandLine(args, luck || full ? 1 : 0, line, out, err); status >= 0) return status;
    if (line.with && !full) {
        err << "kazane-chart: " << text("--with belongs to the full command") << "\n" << text(Usage);
        return 2;
    }
    if (full && (line.batch || line.file || line.luckOptionGiven)) {
        err << "kazane-chart: " << text("full takes one DATE [HOUR] and the options of a single chart") << "\n"
            << text(Usage);
        return 2;
    }
    if (full) return runFull(line, out, err);
    if (line.luckOptionGiven && !luck) {
        // The luck's own settings, as the table lists them.
        std::string luckOptions;
        // Each luck-scoped convention key is written as "--key, ", so the message reads, for
        // example, "--a, --b, --years belong to the luck command".
        for (const Convention& convention : Conventions)
            if (convention.scope == ConventionScope::Luck) luckOptions += "--" + std::string(convention.key) + ", ";
        err << "kazane-chart: " << text("{1}--years belong to the luck command", {luckOptions}) << "\n" << text(Usage);
        return 2;
    }
    if (luck && (line.batch || line.file)) {
        err << "kazane-chart: " << text("luck takes one DATE [HOUR], not --batch or --file") << "\n" << text(Usage);
        return 2;
    }
    if (line.batch) {
        if (!line.operands.empty() || line.file) {
            err << "kazane-chart: " << text("--batch reads its dates from standard input") << "\n" << text(Usage);
            return 2;
        }
        return runBatch(in, out, err, BatchOptions{line.classical, line.options});
    }
    if (line.file) {
        if (!line.operands.empty()) {
            err << "kazane-chart: " << text("--file takes no DATE") << "\n" << text(Usage);
            return 2;
        }
        // Rows read from a file keep their own birth details, so only the settings options are
        // allowed alongside --file.
        if (line.detailGiven) {
            err << "kazane-chart: "
                << text(
                       "with --file the rows keep their own details; only --term-rule, --day-change and "
                       "--solar-time apply")
                << "\n";
            return 2;
        }
        return runFile(*line.file, out, err, line.classical, line.csv, line.options.settings);
    }
    return runChart(line, luck, out, err);
}

}  // namespace

// Runs the chosen mode, then flushes `out`. A failed flush turns a success into 1 but keeps any
// nonzero status the mode already gave, so a usage error stays 2.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = runMode(args, in, out, err);
    // Every mode: output that could not be written whole (a full disk, a closed pipe, /dev/full)
    // is a failure, whatever else went well.
    if (!out.flush()) {
        err << "kazane-chart: " << text("the output could not be written") << "\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace kazane::cli
