// SPDX-License-Identifier: GPL-3.0-or-later
// What kazane settles before its application object exists: --help and --version, which need
// no display, an option it does not know (status 2), and one clear line instead of Qt's abort
// where no display can be reached.
#pragma once

#include <optional>

namespace kazane {

// The exit status when the program ends here. Otherwise nothing, and the start of Qt's window
// platform is watched: where it fails, the program prints the line and ends with status 1.
std::optional<int> beforeWindow(int argc, char** argv);

}  // namespace kazane
