// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include <optional>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "cli/terminal_text.h"
#include "engine/birth_chart.h"
#include "engine/chart.h"
#include "messages/message_catalogue.h"

namespace kazane::cli {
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

}  // namespace

void convertBatchLine(std::string_view line, long lineNumber, const ChartOptions& options, bool classical,
                      std::string& out, std::string& messages) {
    std::string error;
    if (line.size() > CCsvFile::MaxLineLength) {
        error = text("longer than {1} bytes", {std::to_string(CCsvFile::MaxLineLength)});
    } else {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        const std::string_view dateWord = nextWord(rest);
        if (dateWord.empty()) return;
        const std::string_view hourWord = nextWord(rest);
        RefusedPart refused = RefusedPart::Birth;
        if (!nextWord(rest).empty()) {
            error = text("expected DATE [HOUR]");
        } else if (const std::optional<BirthInput> input =
                       birthOfOperands(dateWord, hourWord, options, error, refused)) {
            appendBatchChartLine(out, *input, options.settings, classical);
            return;
        }
    }
    messages +=
        "kazane-chart: " + text("line {1}", {std::to_string(lineNumber)}) + ": " + echoed(line) + ": " + error + "\n";
}

void appendBatchChartLine(std::string& out, const BirthInput& input, const ChartSettings& settings, bool classical) {
    // The common line, a date and a period under the default settings, is the plain chart
    // exactly; the detailed computation's notices are no part of a batch's output.
    const PersonChart chart = input.birth.details.empty() && settings == ChartSettings{}
                                  ? computeChart(input.birth)
                                  : computeBirthChart(input.birth, settings).chart;
    appendChartLineUtf8(out, input, chart, classical);
}

}  // namespace kazane::cli
