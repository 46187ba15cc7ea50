// kazane-chart find: the dates, and with an hour pillar the periods, that give a set of pillars.
#include <ostream>

#include "cli/calendar_output.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/terminal_text.h"

namespace kazane::cli {
namespace {

bool readYear(const std::string& text, int& year) {
    const std::optional<int> value = wholeNumber(text, 4, 4);
    if (!value) return false;
    year = *value;
    return true;
}

}  // namespace

int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool csv = false;
    PillarQuery query;
    ChartSettings settings;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        std::string error;
        if (int found = optionValue(args, i, "--from", value); found != 0) {
            if (found < 0 || !readYear(value, query.firstYear)) error = "expected a year YYYY";
        } else if (found = optionValue(args, i, "--to", value); found != 0) {
            if (found < 0 || !readYear(value, query.lastYear)) error = "expected a year YYYY";
        } else if (found = optionValue(args, i, "--term-rule", value); found != 0) {
            if (found > 0 && value == "day")
                settings.termRule = TermRule::Day;
            else if (found > 0 && value == "time")
                settings.termRule = TermRule::Time;
            else
                error = "expected day or time";
        } else if (found = optionValue(args, i, "--day-change", value); found != 0) {
            if (found > 0 && value == "0")
                settings.dayChange = DayChange::Midnight;
            else if (found > 0 && value == "23")
                settings.dayChange = DayChange::At23;
            else
                error = "expected 0 or 23";
        } else if (arg == "--classical") {
            // Accepted as every command accepts it; the dates and periods found name no pillar.
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--help" || arg == "-h") {
            out << Usage << HelpDetails;
            return 0;
        } else if (arg == "--solar-time" || arg.rfind("--solar-time=", 0) == 0) {
            error = "local solar time needs a birthplace, which a search from pillars has not got";
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "kazane-chart: find takes --classical, --csv, --from, --to, --term-rule and --day-change, not "
                << echoed(arg) << "\n"
                << Usage;
            return 2;
        } else {
            operands.push_back(arg);
        }
        if (!error.empty()) {
            err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
            return 2;
        }
    }
    if (operands.size() < 3 || operands.size() > 4) {
        err << Usage;
        return 2;
    }
    int* const pillars[] = {&query.year, &query.month, &query.day, &query.hour};
    for (std::size_t at = 0; at < operands.size(); ++at) {
        *pillars[at] = parsePillar(operands[at]);
        if (*pillars[at] < 0) {
            err << "kazane-chart: " << echoed(operands[at]) << ": not a pillar of the sixty (甲子 ... 癸亥)\n";
            return 2;
        }
    }
    const PillarSearch search = findPillarDates(query, settings);
    if (search.problem == PillarQueryProblem::Range) {
        err << "kazane-chart: the years must run forward within " << FirstInputYear << " to " << LastInputYear << "\n";
        return 2;
    }
    if (search.matches.empty()) {
        err << "kazane-chart: no date from " << query.firstYear << " to " << query.lastYear << " has these pillars\n";
        return 0;
    }
    out << (csv ? findCsv(search.matches) : findText(search.matches));
    return 0;
}

}  // namespace kazane::cli
