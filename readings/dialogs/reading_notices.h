// SPDX-License-Identifier: GPL-3.0-or-later
// The notice lines of a reading dialog: under its controls, for each row the reading shows whose
// chart depends on something the user did not give or chose, the row's name and the same notice
// the main window shows under that chart.
#pragma once

#include "engine/records.h"

namespace kazane::platform {
class Dialog;
}

namespace kazane {

// Grows `dialog` by the lines of its notices and adds the lines at its foot; nothing for ordinary
// charts. The lower row's notice is left out in upper-only mode.
void addNoticeLines(platform::Dialog& dialog, const ChartRows& rows);

}  // namespace kazane
