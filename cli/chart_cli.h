// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart: charts from the command line, one at a time, in batch from standard input, the
// rows of a chart file, the luck pillars, the person book and the stored solar-term rows. Kept
// apart from main() so that tests can run it in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/options.h"

namespace kazane::cli {

// Runs the tool with the arguments after the program name; returns the exit status.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
