// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart luck: the table and the comma-separated lines of the course of fortune.
#include "cli/luck_cli.h"

#include <algorithm>
#include <ostream>

#include "chartfile/utf8.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "messages/message_catalogue.h"
#include "readings/luck_reading.h"
#include "readings/today.h"

namespace kazane::cli {
namespace {

// The seven columns, each behind the separator.
std::string columnsText(const LuckColumns& columns, bool classical, char separator) {
    // Writes the seven column texts in a fixed order (pillar, stem god, branch god, stage, void
    // mark, clashes, combines) with the separator before each one. The result is therefore
    // appended directly after a leading field, as in "大運,1,..." followed by ",PILLAR,...".
    // Headings and CSV fields depend on this order.
    const LuckColumnTexts texts = luckColumnTexts(columns, classical);
    std::string line;
    for (const std::u16string* text : {&texts.pillar, &texts.stemGod, &texts.branchGod, &texts.stage, &texts.voidMark,
                                       &texts.clashes, &texts.combines}) {
        line += separator;
        line += encodeUtf8(*text);
    }
    return line;
}

// Each heading is preceded by a tab, so the line continues after the fixed leading headings such
// as 大運, 年齢 and 年, matching the layout of columnsText.
std::string headingsText(bool classical) {
    std::string line;
    for (const std::u16string_view heading : luckColumnHeadings(classical)) line += "\t" + encodeUtf8(heading);
    return line;
}

// Joins two numbers with the given dash, as in "0-2" or "2025-2034".
std::string span(int from, int to, const char* dash) { return std::to_string(from) + dash + std::to_string(to); }

// A year's age; a year before the birth has none.
std::string ageText(const YearLuck& year, const char* none) { return year.age >= 0 ? std::to_string(year.age) : none; }

}  // namespace

bool parseYearSpan(std::string_view operand, LuckRun& run, std::string& error) {
    const std::string span = plainOperand(operand);
    const std::size_t dash = span.find('-');
    const std::optional<int> first =
        dash == std::string::npos ? std::nullopt : wholeNumber(std::string_view(span).substr(0, dash), 4, 4);
    const std::optional<int> last =
        dash == std::string::npos ? std::nullopt : wholeNumber(std::string_view(span).substr(dash + 1), 4, 4);
    if (!first || !last || *first > *last) {
        error = text("expected the years as FROM-TO, for example 2025-2034");
        return false;
    }
    if (*first < FirstLuckYear || *last > LastLuckYear) {
        error = text("the years must lie between {1} and {2}",
                     {std::to_string(FirstLuckYear), std::to_string(LastLuckYear)});
        return false;
    }
    run.firstYear = first;
    run.lastYear = last;
    return true;
}

// Computes the whole course first. If the course reports a problem, only one line goes to err,
// prefixed with the echoed operand; nothing is written to out and the status is 2. Otherwise it
// writes either CSV records or the table and returns 0.
int writeLuck(const Birth& birth, const ChartSettings& settings, const LuckRun& run, std::string_view what,
              std::ostream& out, std::ostream& err) {
    const LuckCourse course = computeLuck(birth, settings);
    const char* problem = nullptr;
    switch (course.problem) {
        case LuckProblem::NoSex: problem = text("the direction of the luck pillars needs --sex=m or --sex=f"); break;
        case LuckProblem::NoMinute: problem = text("--luck-method=minutes needs the clock time HH:MM"); break;
        case LuckProblem::NoChart: problem = text("the clock time never existed on the summer clock"); break;
        case LuckProblem::None: break;
    }
    if (problem) {
        err << "kazane-chart: " << echoed(what) << ": " << problem << "\n";
        return 2;
    }
    // Unset year bounds default to ten years starting with today's year, for example 2025 to 2034.
    // A single bound that is given is combined with the other bound's default.
    const CivilDate today = kazane::today();
    const int firstYear = run.firstYear.value_or(today.year);
    const int lastYear = run.lastYear.value_or(today.year + 9);
    const bool classical = run.classical;
    const std::string direction = encodeUtf8(luckDirectionText(course.forward));

    // The CSV form writes one 立運 record, a 大運 record per luck pillar, and a 年運 record per year. In
    // each 年運 record, the age and the luck index are left empty when they are negative. It returns
    // before any of the table is written.
    if (run.csv) {
        // Comma-separated, CR LF, no byte order mark.
        out << "立運," << direction << ',' << course.start.years << ',' << course.start.months << ','
            << course.start.days << "\r\n";
        for (const LuckPillar& pillar : course.pillars)
            out << "大運," << pillar.index << ',' << pillar.fromAge << ',' << pillar.toAge << ',' << pillar.fromYear
                << ',' << pillar.toYear << columnsText(pillar.columns, classical, ',') << "\r\n";
        for (const YearLuck& year : yearLuck(course, firstYear, lastYear))
            out << "年運," << year.year << columnsText(year.columns, classical, ',') << ',' << ageText(year, "") << ','
                << (year.luckIndex >= 0 ? std::to_string(year.luckIndex) : "") << "\r\n";
        return 0;
    }
    // 日数法 names what it does with its remainder when that is not the default.
    std::u16string method(chosenName(ConventionRow::LuckMethod, settings));
    // The rounding choice is named in brackets only under the day-count method, and only when it
    // is not Round. The minutes method and the default rounding show just the method's name.
    if (course.method == LuckMethod::Days && course.rounding != LuckRounding::Round)
        method += u"（" + std::u16string(chosenName(ConventionRow::LuckRounding, settings)) + u"）";
    out << direction << "  立運 " << encodeUtf8(startAgeText(course)) << "  " << encodeUtf8(method) << "\n";
    out << "大運\t年齢\t年" << headingsText(classical) << "\n";
    // The month pillar row covers the ages before the start age, from 0 to start years - 1,
    // clamped at 0. For example, a start age of 3 gives ages 0-2 and the years birthYear to
    // birthYear+2. A start age of 0 gives "0-0".
    out << "月柱\t" << span(0, std::max(course.start.years - 1, 0), "-") << "\t"
        << span(course.birthYear, course.birthYear + std::max(course.start.years - 1, 0), "-")
        << columnsText(course.monthPillar, classical, '\t') << "\n";
    for (const LuckPillar& pillar : course.pillars)
        out << pillar.index << '\t' << span(pillar.fromAge, pillar.toAge, "-") << '\t'
            << span(pillar.fromYear, pillar.toYear, "-") << columnsText(pillar.columns, classical, '\t') << "\n";
    out << "年運\t年齢\t大運" << headingsText(classical) << "\n";
    for (const YearLuck& year : yearLuck(course, firstYear, lastYear)) {
        // Shows which pillar is in force for the year. A positive index is that luck pillar's
        // number, 0 means the month pillar (before the start age), and a negative index is shown
        // as "-".
        const std::string inForce = year.luckIndex > 0    ? std::to_string(year.luckIndex)
                                    : year.luckIndex == 0 ? "月柱"
                                                          : "-";
        out << year.year << '\t' << ageText(year, "-") << '\t' << inForce << columnsText(year.columns, classical, '\t')
            << "\n";
    }
    return 0;
}

}  // namespace kazane::cli
