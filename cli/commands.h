// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of kazane-chart, one file each: what run() hands the command line to.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "texts/chart_notices.h"

namespace kazane::cli {

// The date and period of a birth, the grid's first line.
std::string birthLineText(const BirthInput& input);

// The grid of one chart: the date and period, the headings, a row a pillar, the notice line.
void writeGrid(std::ostream& out, const BirthInput& input, const ShownChart& shown, bool classical);

// The birth of "DATE [HOUR]" with the options' details; nothing, and the refusal written to `err`
// naming the operand at fault, when it cannot be used.
std::optional<BirthInput> birthOrRefusal(const std::string& dateWord, const std::string& hourWord,
                                         const ChartOptions& options, std::ostream& err);

// The birth of the command line's "DATE [HOUR]" operands, and those operands as typed in `what`.
// Nothing, with `status` 2, when there are not one or two of them (the usage on `err`) or the
// birth is refused (the reason on `err`).
std::optional<BirthInput> birthOfCommandLine(const CommandLine& line, std::ostream& err, int& status,
                                             std::string& what);

// terms FIRST [LAST]: the stored instants of each year's twelve month-opening terms.
int runTerms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// calendar [--classical] [--csv] YYYY-MM: the days of a month with their pillars and its 節.
int runCalendar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// find [OPTIONS] YEAR MONTH DAY [HOUR]: the dates (and periods) that give the pillars.
int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Why a chart file could not be read: the untranslated id of "no such file" when it is not
// there, of "not a chart file" otherwise (a folder that cannot be searched among them).
const char* unreadChartFileReason(const std::string& path);

// --file PATH: the charts of a chart file's rows, read as the window's open command reads them.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, bool classical, bool csv,
            const ChartSettings& settings);

// full DATE [HOUR]: the full chart (命式の詳細) as tables or records, with --with the relations
// to a second birth.
int runFull(const CommandLine& line, std::ostream& out, std::ostream& err);

// why [--classical] [OPTIONS] DATE [HOUR]: the explanation of every cell of the chart.
int runWhy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// compare [--classical] [--csv] [OPTIONS] DATE [HOUR]: the chart under every combination of the
// conventions that can apply to the birth, side by side, with a sentence for each difference.
int runCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
