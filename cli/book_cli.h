// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart book: the person book from the command line (list, find, import, export).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kazane::cli {

// args[0] is "book". Returns the exit status.
int runBook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
