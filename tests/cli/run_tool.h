// Test helper: kazane-chart run in-process on a command line, with its status and both outputs.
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

inline ToolResult runTool(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::run(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace kazane::test
