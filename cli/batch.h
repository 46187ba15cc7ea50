// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart --batch: "DATE [HOUR]" lines from standard input become chart-file lines. The
// input is cut into blocks of whole lines that worker threads and the main thread convert, the
// main thread also reading ahead and writing the converted blocks in input order.
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace kazane::cli {

// What every line of a batch shares: the options of the command line.
struct BatchOptions {
    bool classical = false;
    ChartOptions chart;  // the birth details and settings every line shares
};

// Writes one chart-file line per good line, in input order, and one message per bad line on
// `err` with its number; blank lines are skipped. Returns 0, or 1 when a line was bad. The
// reading stops when the output can no longer be written.
int runBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options);

}  // namespace kazane::cli
