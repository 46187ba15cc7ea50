// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart --batch through the module: a block of "DATE [HOUR]" lines read by the command
// line's own reader of operands, each good line's chart-file line and each bad line's message
// as kazane-chart writes them (its messages in English, the language of a program without a
// catalogue). And the same for every day of a range, the lines only counted and summed: the
// module's speed measured without the cost of handing 219 146 lines to JavaScript.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "birth/birth_parse.h"
#include "cli/batch_line.h"
#include "engine/civil_date.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// FNV-1a of 32 bits over a line taken four bytes at a time, little-endian, the last four padded
// with zero bytes: a checksum of every byte at a quarter of the cost of one byte at a time.
std::uint32_t addToChecksum(std::uint32_t checksum, std::string_view line) {
    for (std::size_t at = 0; at < line.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t byte = 0; byte < 4 && at + byte < line.size(); ++byte)
            word |= std::uint32_t{static_cast<unsigned char>(line[at + byte])} << (8 * byte);
        checksum = (checksum ^ word) * 16777619u;
    }
    return checksum;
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
        cli::convertBatchLine(lines.substr(0, end), number, options, classical, out, err);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return answer({{"out", out}, {"err", err}}, request);
}

std::string batchRangeCall(std::string_view requestText) {
    Request request(requestText);
    const ChartSettings settings = readSettings(request);
    const bool classical = request.flag("classical");
    const auto day = [&request](const char* key) -> std::optional<long long> {
        const std::optional<CivilDate> date = parseDate(request.text(key));
        if (!date || date->year < FirstInputYear || date->year > LastInputYear) return std::nullopt;
        return daysFromCivil(*date);
    };
    const std::optional<long long> first = day("from");
    const std::optional<long long> last = day("to");
    if (!first || !last || *last < *first)
        request.fail("from, to: expected YYYY-MM-DD of 1600-01-01 to 2199-12-31, from not after to");
    long long lines = 0;
    long long bytes = 0;
    std::uint32_t checksum = 2166136261u;
    if (!request.failed()) {
        std::string line;
        for (long long date = *first; date <= *last; ++date, ++lines) {
            const int period = static_cast<int>(lines % HourChoiceCount);
            line.clear();
            cli::appendBatchChartLine(line, cli::birthInput(civilFromDays(date), period), settings, classical);
            bytes += static_cast<long long>(line.size());
            checksum = addToChecksum(checksum, line);
        }
    }
    return answer({{"lines", lines}, {"bytes", bytes}, {"fnv1a", checksum}}, request);
}

}  // namespace kazane::web
