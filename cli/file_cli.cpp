// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart --file: the charts of a chart file's rows.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "birth/birth_check.h"
#include "birth/row_chart.h"
#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/calendar.h"

namespace kazane::cli {

const char* unreadChartFileReason(const std::string& path) {
    std::error_code unknown;  // set where the file's presence cannot be told
    if (!std::filesystem::exists(path, unknown) && !unknown) return N_("no such file");
    return N_("not a chart file");
}

// The rows of a chart file, read as the window's open command reads them: the lower row counts
// only when the file supplied it. A day past the end of its month is brought back to the last
// day, as the window's day list does after an open. A detail the birth check drops (a clock time
// that never existed among them) is said on standard error, and the row's chart is still written
// with the period alone, as the window draws it.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, bool classical, bool csv,
            const ChartSettings& settings) {
    ChartRows rows;
    rows.inputs[1].birth.year = 0;  // a year no line gives: untouched unless line 2 is read
    if (CCsvFile(&rows).ReadChart(path) == 0) {
        err << "kazane-chart: " << echoed(path) << ": " << text(unreadChartFileReason(path)) << "\n";
        return 1;
    }
    constexpr std::u16string_view rowNames[] = {u"上段", u"下段"};
    constexpr const char* warnedRowNames[] = {N_("upper row"), N_("lower row")};
    for (std::size_t row = 0; row < rows.inputs.size(); ++row) {
        BirthInput& input = rows.inputs[row];
        if (input.birth.year == 0) continue;
        clampDayToMonth(input.birth);
        for (const ReadNotice& notice : input.readNotices)
            err << "kazane-chart: " << echoed(path) << ": " << text(warnedRowNames[row]) << ": " << text("warning: ")
                << noticeReason(notice) << "\n";
        const ShownChart chart = computeRowChart(input, settings);
        if (csv) {
            out << encodeUtf8(chartLine(input, chart.chart, classical));
            continue;
        }
        if (row > 0) out << "\n";
        out << encodeUtf8(rowNames[row]) << "  " << terminalText(encodeUtf8(input.name)) << "\n";
        writeGrid(out, input, chart, classical);
    }
    return 0;
}

}  // namespace kazane::cli
