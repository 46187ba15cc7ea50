// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart full: the full chart (命式の詳細) of one birth, as tables under the grid or as
// comma-separated records, and with --with the relations to a second birth.
#include <ostream>

#include "chartfile/utf8.h"
#include "cli/commands.h"
#include "cli/full_output.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/full_chart.h"

namespace kazane::cli {
namespace {

// The chart of a birth the check let through; nothing, and the reason on `err`, when its clock
// time cannot be used.
std::optional<BirthChart> chartOrRefusal(const BirthInput& input, const ChartSettings& settings,
                                         const std::string& what, std::ostream& err) {
    BirthChart chart = computeBirthChart(input.birth, settings);
    if (chart.error) {
        err << "kazane-chart: " << echoed(what) << ": " << chartRefusal(input) << "\n";
        return std::nullopt;
    }
    return chart;
}

}  // namespace

int runFull(const CommandLine& line, std::ostream& out, std::ostream& err) {
    int status = 0;
    std::string what;
    const std::optional<BirthInput> input = birthOfCommandLine(line, err, status, what);
    if (!input) return status;
    const std::optional<BirthChart> detailed = chartOrRefusal(*input, line.options.settings, what, err);
    if (!detailed) return 2;
    const FullChart chart = computeFullChart(detailed->chart);

    // The second birth: "YYYY-MM-DD[/HH:MM]" under the same settings, without the first's details.
    std::optional<BirthInput> otherInput;
    std::optional<FullChart> other;
    if (line.with) {
        const std::size_t slash = line.with->find('/');
        const std::string otherDate = line.with->substr(0, slash);
        const std::string otherHour = slash == std::string::npos ? std::string() : line.with->substr(slash + 1);
        const ChartOptions otherOptions{BirthEntry{}, line.options.settings};
        otherInput = birthOrRefusal(otherDate, otherHour, otherOptions, err);
        if (!otherInput) return 2;
        const std::optional<BirthChart> otherChart =
            chartOrRefusal(*otherInput, line.options.settings, *line.with, err);
        if (!otherChart) return 2;
        other = computeFullChart(otherChart->chart);
    }
    const FullChart* partner = other ? &*other : nullptr;

    if (line.csv) {
        out << fullChartCsv(chart, line.classical, partner);
        return 0;
    }
    writeGrid(out, *input, shownChart(*detailed), line.classical);
    if (otherInput) out << "相手  " << birthLineText(*otherInput) << "\n";
    out << "\n" << fullChartText(chart, line.classical, partner);
    return 0;
}

}  // namespace kazane::cli
