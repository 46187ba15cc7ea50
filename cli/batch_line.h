// SPDX-License-Identifier: GPL-3.0-or-later
// One line of kazane-chart --batch: "DATE [HOUR]" read by the command line's own reader of
// operands, turned into its chart-file line or into the message that names the line. Free of
// threads, so that the web edition's module converts lines with it too.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"

namespace kazane::cli {

// `line` without its LF, number `lineNumber` of the input: its chart-file line is added to
// `out`, or its message to `messages`; a blank line adds nothing.
void convertBatchLine(std::string_view line, long lineNumber, const ChartOptions& options, bool classical,
                      std::string& out, std::string& messages);

// The chart-file line of a batch line's birth under `settings`, added to `out`.
void appendBatchChartLine(std::string& out, const BirthInput& input, const ChartSettings& settings, bool classical);

}  // namespace kazane::cli
