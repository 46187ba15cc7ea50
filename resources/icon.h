// SPDX-License-Identifier: GPL-3.0-or-later
// Icon 128, the program's icon, from the compiled-in resources.
#pragma once

#include <QIcon>

namespace kazane::resources {

// Makes the compiled-in files (the icon) reachable under ":/kazane"; call once at start-up
// before the icon is used. Safe to call more than once.
void initResources();

// The program's icon in all its sizes.
QIcon programIcon();

}  // namespace kazane::resources
