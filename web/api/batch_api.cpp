// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart --batch through the module: a block of "DATE [HOUR]" lines read by the command
// line's own reader of operands, each good line's chart-file line and each bad line's message
// as kazane-chart writes them (its messages in English, the language of a program without a
// catalogue).
#include <algorithm>
#include <string>

#include "cli/batch_line.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {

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
        cli::convertBatchLine(lines.substr(0, end), number, options, classical, out, err);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return answer({{"out", out}, {"err", err}}, request);
}

}  // namespace kazane::web
