// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart compare: one birth under every combination of the conventions that can apply to
// it (流派比較), the charts side by side and a sentence for each convention that changes one.
#include <ostream>

#include "cli/commands.h"
#include "cli/compare_output.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/convention_comparison.h"

namespace kazane::cli {

int runCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line;
    if (const int status = readCommandLine(args, 1, line, out, err); status >= 0) return status;
    // The conventions of the luck are the comparison's too; the years of the 年運 are not.
    if (line.batch || line.file || line.with || line.luck.firstYear) {
        err << "kazane-chart: "
            << text("compare takes one DATE [HOUR] with --classical, --csv, the birth options and the conventions")
            << "\n"
            << text(Usage);
        return 2;
    }
    std::string what;
    int status = 0;
    const std::optional<BirthInput> input = birthOfCommandLine(line, err, status, what);
    if (!input) return status;
    const ConventionComparison comparison = compareConventions(input->birth, line.options.settings);
    if (comparison.error) {
        err << "kazane-chart: " << echoed(what) << ": " << chartRefusal(*input) << "\n";
        return 2;
    }
    out << (line.csv ? comparisonCsv(input->birth, comparison, line.classical)
                     : comparisonText(birthLineText(*input), input->birth, comparison, line.classical));
    return 0;
}

}  // namespace kazane::cli
