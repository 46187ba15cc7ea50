// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: kazane-chart run in-process on a command line (with empty standard input unless
// one is given), and the status and the two outputs it gave.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/chart_cli.h"

namespace kazane::test {

struct ToolResult {
    int status;
    std::string out, err;
};

inline ToolResult runTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::run(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace kazane::test
