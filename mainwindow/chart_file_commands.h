// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the open and save commands that do not need the main window: the folder a
// chart-file dialog starts in and the file name a save dialog proposes.
#pragma once

#include <QString>

#include "engine/records.h"

namespace kazane {

// The folder of `recentFile` (the path last chosen in a chart-file dialog), or, while there is
// none, `programFolder` (the folder of the executable); an installed program's folder cannot
// be written to, so then the user's home folder.
QString initialChartFolder(const QString& recentFile, const QString& programFolder);

// "上段-下段.csv" from the names (the lower name only for the lower-row save, the upper name
// alone in upper-only mode or when the lower name is empty), without the characters a file
// name cannot hold; empty when no name is left.
QString defaultChartFileName(const ChartRows& rows, bool lowerOnly);

}  // namespace kazane
