// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart find: the dates, and with an hour pillar the periods, that give a set of pillars.
#include <ostream>

#include "chartfile/utf8.h"
#include "cli/calendar_output.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/terminal_text.h"
#include "engine/conventions.h"
#include "texts/pillar_search_text.h"

namespace kazane::cli {

int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The years of the search are find's own; the rest is the command line every chart reads.
    PillarQuery query;
    std::vector<std::string> rest = {args[0]};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string arg = args[i];
        std::string value;
        int* year = &query.firstYear;
        int found = optionValue(args, i, "--from", value);
        if (found == 0) {
            year = &query.lastYear;
            found = optionValue(args, i, "--to", value);
        }
        if (found == 0) {
            rest.push_back(arg);
            continue;
        }
        const std::optional<int> read = found > 0 ? wholeNumber(plainOperand(value), 4, 4) : std::nullopt;
        if (!read) {
            err << "kazane-chart: " << echoed(arg) << ": "
                << (found > 0 ? text("expected a year YYYY") : text("a value is missing")) << "\n";
            return 2;
        }
        *year = *read;
    }
    CommandLine line;
    if (const int status = readCommandLine(rest, 1, line, out, err); status >= 0) return status;
    // The settings a search takes are those that decide the pillars from a date and a period alone.
    std::string pillarOptions;
    for (const Convention& convention : Conventions)
        if (convention.scope == ConventionScope::Pillars)
            pillarOptions += (pillarOptions.empty() ? "--" : ", --") + std::string(convention.key);
    if (line.detailGiven || line.batch || line.file || line.luckOptionGiven) {
        err << "kazane-chart: "
            << text("find takes --classical, --csv, --from, --to and the settings of the pillars ({1})",
                    {pillarOptions})
            << "\n"
            << text(Usage);
        return 2;
    }
    // A setting of the chart beyond the pillars needs what a search has not got (a birthplace) or
    // decides nothing it looks for.
    for (const Convention& convention : Conventions) {
        if (convention.scope != ConventionScope::Chart || convention.choiceOf(line.options.settings) == 0) continue;
        err << "kazane-chart: --" << convention.key << ": "
            << text("a search from pillars takes only the settings of the pillars ({1})", {pillarOptions}) << "\n";
        return 2;
    }
    // --classical: the dates and periods found name no pillar; only a refusal does.
    const std::vector<std::string>& operands = line.operands;
    if (operands.size() < 3 || operands.size() > 4) {
        err << text(Usage);
        return 2;
    }
    int* const pillars[] = {&query.year, &query.month, &query.day, &query.hour};
    for (std::size_t at = 0; at < operands.size(); ++at) {
        *pillars[at] = parsePillar(operands[at]);
        if (*pillars[at] < 0) {
            err << "kazane-chart: " << echoed(operands[at]) << ": " << text("not a pillar of the sixty (甲子 ... 癸亥)")
                << "\n";
            return 2;
        }
    }
    const PillarSearch search = findPillarDates(query, line.options.settings);
    if (search.problem != PillarQueryProblem::None) {
        // Worded as the calendar window words it, the pillars in the notation they were typed in
        // (甲乙… or the symbols), or 甲乙… with --classical. Years out of order are a command line
        // that cannot be used; pillars that cannot follow each other are a search without a match.
        const bool kanji = line.classical || decodeUtf8(operands[0]).find_first_of(u"甲乙丙丁戊己庚辛壬癸") == 0;
        err << "kazane-chart: "
            << encodeUtf8(
                   pillarQueryProblemMessage(query, search.problem, line.options.settings, kanji, messageLanguage()))
            << "\n";
        return search.problem == PillarQueryProblem::MonthNotOfYear ||
                       search.problem == PillarQueryProblem::HourNotOfDay
                   ? 0
                   : 2;
    }
    if (search.matches.empty()) {
        err << "kazane-chart: " << encodeUtf8(noMatchMessage(query, messageLanguage())) << "\n";
        return 0;
    }
    out << (line.csv ? findCsv(search.matches) : findText(search.matches));
    return 0;
}

}  // namespace kazane::cli
