// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units to pixels, the way Windows converts them: one horizontal unit is a quarter of
// the dialog font's average character width, one vertical unit an eighth of its height, so a
// template keeps its proportions whatever the font and the screen resolution.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/dialog_template.h"

namespace kazane::platform {

struct DialogUnits {
    int baseX = 8;   // average character width in pixels
    int baseY = 16;  // character height in pixels

    static DialogUnits ofFont(const QFont& font);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(const DialogRect& rect) const;
};

}  // namespace kazane::platform
