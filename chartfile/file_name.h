// SPDX-License-Identifier: GPL-3.0-or-later
// The file name every save of the rows proposes: the chart file, the PDF and the picture share
// one rule and differ only in their extensions.
#pragma once

#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// "上段-下段.EXTENSION" from the names (the lower name only for the lower-row save, the upper name
// alone in upper-only mode or when the lower name is empty), without the characters a file name
// cannot hold; empty when no name is left. `extension` without its dot: csv, pdf, png.
std::u16string proposedFileName(const ChartRows& rows, bool lowerOnly, std::u16string_view extension);

}  // namespace kazane
