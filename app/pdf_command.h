// SPDX-License-Identifier: GPL-3.0-or-later
// kazane --pdf OUT CHARTFILE [--classical] [--reading=NAME]: the charts of a chart file (and one
// reading) as a PDF file, without a window and without a display.
#pragma once

#include <optional>

namespace kazane {

// When the arguments ask for --pdf: runs it and returns the exit status (0 done, 1 a file that
// cannot be read or written, 2 bad arguments). Otherwise nothing, before anything else is done.
// Call it first in main: it picks the offscreen platform itself.
std::optional<int> runPdfCommand(int argc, char** argv);

}  // namespace kazane
