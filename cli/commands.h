// The commands of kazane-chart, one file each: what run() hands the command line to.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/options.h"
#include "engine/detailed_chart.h"

namespace kazane::cli {

// The grid of one chart: the date and period, the headings, a row a pillar, the notice line.
void writeGrid(std::ostream& out, const BirthInput& input, const DetailedChart& detailed, bool classical);

// terms FIRST [LAST]: the stored instants of each year's twelve month-opening terms.
int runTerms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// calendar [--classical] [--csv] YYYY-MM: the days of a month with their pillars and its 節.
int runCalendar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// find [OPTIONS] YEAR MONTH DAY [HOUR]: the dates (and periods) that give the pillars.
int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// --file PATH: the charts of a chart file's rows, read as the window's open command reads them.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, bool classical, bool csv,
            const ChartSettings& settings);

}  // namespace kazane::cli
