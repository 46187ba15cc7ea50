// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart why: the explanation of every cell of one chart (根拠), a paragraph a cell, with
// the terms, instants, day counts and rules that decided it.
#include <ostream>

#include "chartfile/utf8.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "texts/explanation.h"

namespace kazane::cli {

int runWhy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line;
    if (const int status = readCommandLine(args, 1, line, out, err); status >= 0) return status;
    if (line.csv || line.batch || line.file || line.luckOptionGiven) {
        err << "kazane-chart: " << text("why takes one DATE [HOUR] with --classical and the birth options") << "\n"
            << text(Usage);
        return 2;
    }
    std::string what;
    int status = 0;
    const std::optional<BirthInput> input = birthOfCommandLine(line, err, status, what);
    if (!input) return status;
    const ExplainedChart explained = explainChart(input->birth, line.options.settings, line.classical);
    if (explained.chart.error) {
        err << "kazane-chart: " << echoed(what) << ": " << chartRefusal(*input) << "\n";
        return 2;
    }
    out << encodeUtf8(explanationText(explained.explanation));
    return 0;
}

}  // namespace kazane::cli
