// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's usage lines and its help, from which the manual page is made.
#pragma once

namespace kazane::cli {

// Both are English message ids: print them through text(), which gives the user's language.
// The usage lines, printed after a message on bad arguments and at the head of --help.
extern const char* const Usage;
// Every option and command after the usage: the rest of --help.
extern const char* const HelpDetails;

}  // namespace kazane::cli
