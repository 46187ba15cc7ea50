// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart calendar: the 万年暦 of one month, its days with their pillars by the day rule and
// the 節 that falls in it.
#include <ostream>

#include "cli/calendar_output.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/terminal_text.h"

namespace kazane::cli {
namespace {

// "YYYY-MM" of a month the calendar shows, full-width digits and hyphen read as ASCII.
std::optional<std::pair<int, int>> parseMonth(std::string_view typed) {
    const std::string plain = plainOperand(typed);
    const std::string_view text = plain;
    if (text.size() != 7 || text[4] != '-') return std::nullopt;
    const std::optional<int> year = wholeNumber(text.substr(0, 4), 4, 4);
    const std::optional<int> month = wholeNumber(text.substr(5, 2), 2, 2);
    if (!year || !month || !isAlmanacMonth(*year, *month)) return std::nullopt;
    return std::pair{*year, *month};
}

}  // namespace

int runCalendar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool classical = false;
    bool csv = false;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--classical") {
            classical = true;
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--help" || arg == "-h") {
            out << text(Usage) << helpDetails();
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The calendar follows the day rule whatever the settings: it takes none of them.
            err << "kazane-chart: " << text("calendar takes only --classical and --csv, not {1}", {echoed(arg)}) << "\n"
                << text(Usage);
            return 2;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 1) {
        err << text(Usage);
        return 2;
    }
    const std::optional<std::pair<int, int>> month = parseMonth(operands[0]);
    if (!month) {
        err << "kazane-chart: " << echoed(operands[0]) << ": "
            << text("expected a month as YYYY-MM, 1600-01 to 2199-12") << "\n";
        return 2;
    }
    const std::optional<AlmanacMonth> days = almanacMonth(month->first, month->second);
    out << (csv ? calendarCsv(*days, classical) : calendarText(*days, classical));
    return 0;
}

}  // namespace kazane::cli
