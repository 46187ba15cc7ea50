// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart: the command-line front end of the chart engine.
#include <iostream>

#include "cli/chart_cli.h"
#include "messages/message_catalogue.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    kazane::useMessageCatalogue();
    std::vector<std::string> args(argv + 1, argv + argc);
    return kazane::cli::run(args, std::cin, std::cout, std::cerr);
}
