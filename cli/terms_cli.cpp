// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart terms: the stored solar-term rows of a span of years.
#include <ostream>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/terminal_text.h"
#include "engine/solar_terms.h"

namespace kazane::cli {

int runTerms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args[0] is the command word; one year or a FROM and TO year follow.
    if (args.size() < 2 || args.size() > 3) {
        err << text(Usage);
        return 2;
    }
    const auto first = wholeNumber(plainOperand(args[1]), 4, 4);
    // With one year the span is that year alone.
    const auto last = args.size() == 3 ? wholeNumber(plainOperand(args[2]), 4, 4) : first;
    // Both ends are checked against the table's span; with one year the same operand is checked
    // twice, and a FROM after TO prints nothing and returns 0.
    for (const auto& [value, typed] : {std::pair{first, args[1]}, std::pair{last, args.back()}}) {
        if (!value || *value < SolarTermFirstYear || *value > SolarTermLastYear) {
            err << "kazane-chart: " << echoed(typed) << ": "
                << text("the table holds the years {1} to {2}",
                        {std::to_string(SolarTermFirstYear), std::to_string(SolarTermLastYear)})
                << "\n";
            return 2;
        }
    }
    for (int year = *first; year <= *last; ++year) {
        out << year;
        // Each line holds the year and then its twelve term instants, months 1 to 12, separated by
        // spaces.
        for (int month = 1; month <= 12; ++month) out << ' ' << termInstant(year, month);
        out << '\n';
    }
    return 0;
}

}  // namespace kazane::cli
