// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's usage lines and its help, from which the manual page is made.
#pragma once

#include <string>

namespace kazane::cli {

// The usage lines, printed after a message on bad arguments and at the head of --help: an
// English message id, printed through text(), which gives the user's language.
extern const char* const Usage;
// Every option and command after the usage, the conventions from their table: the rest of
// --help, from which the manual page is made.
std::string helpDetails();

}  // namespace kazane::cli
