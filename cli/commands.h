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

// --file PATH: the charts of a chart file's rows, read as the window's open command reads them.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, bool classical, bool csv,
            const ChartSettings& settings);

// why [--classical] [OPTIONS] DATE [HOUR]: the explanation of every cell of the chart.
int runWhy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
