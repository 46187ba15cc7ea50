// SPDX-License-Identifier: GPL-3.0-or-later
// The icon: icons/kazane.svg, with PNGs rendered from it at each size (16 … 256 pixels).
#include "resources/icon.h"

// The resource initialiser must be named from the global namespace.
static void initKazaneResources() { Q_INIT_RESOURCE(kazane); }

namespace kazane::resources {

void initResources() { initKazaneResources(); }

QIcon programIcon() {
    initResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/kazane/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace kazane::resources
