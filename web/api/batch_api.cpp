// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart --batch through the module: a block of "DATE [HOUR]" lines read by the command
// line's own reader of operands, each good line's chart-file line and each bad line's message
// as kazane-chart writes them (its messages in English, the language of a program without a
// catalogue).
#include <string>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/birth_chart.h"
#include "engine/chart.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// The next word of `rest`, words being separated by spaces and tabs; empty at the end.
std::string_view nextWord(std::string_view& rest) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t start = 0;
    while (start < rest.size() && isBlank(rest[start])) ++start;
    std::size_t end = start;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return word;
}

// One line without its LF: its chart-file line added to `out`, or its message to `err`; a blank
// line adds nothing.
void convertLine(std::string_view line, long number, const cli::ChartOptions& options, bool classical, std::string& out,
                 std::string& err) {
    std::string error;
    if (line.size() > CCsvFile::MaxLineLength) {
        error = text("longer than {1} bytes", {std::to_string(CCsvFile::MaxLineLength)});
    } else {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        const std::string_view dateWord = nextWord(rest);
        if (dateWord.empty()) return;
        const std::string_view hourWord = nextWord(rest);
        if (!nextWord(rest).empty()) error = text("expected DATE [HOUR]");
        cli::RefusedPart refused = cli::RefusedPart::Birth;
        std::optional<BirthInput> input;
        if (error.empty()) input = cli::birthOfOperands(dateWord, hourWord, options, error, refused);
        if (input) {
            const PersonChart chart = input->details.empty() && options.settings == ChartSettings{}
                                          ? computeChart(*input)
                                          : computeBirthChart(*input, input->details, options.settings).chart;
            appendChartLineUtf8(out, *input, chart, classical);
            return;
        }
    }
    err +=
        "kazane-chart: " + text("line {1}", {std::to_string(number)}) + ": " + cli::echoed(line) + ": " + error + "\n";
}

}  // namespace

std::string batchCall(std::string_view requestText, std::string_view lines) {
    Request request(requestText);
    cli::ChartOptions options;
    options.settings = readSettings(request);
    const bool classical = request.flag("classical");
    long number = request.integer("firstLine", 1, 1, 2'000'000'000);
    std::string out;
    std::string err;
    for (; !lines.empty(); ++number) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        convertLine(lines.substr(0, end), number, options, classical, out, err);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return answer({{"out", out}, {"err", err}}, request);
}

}  // namespace kazane::web
