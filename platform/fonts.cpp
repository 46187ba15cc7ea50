// SPDX-License-Identifier: GPL-3.0-or-later
// Point fonts from tenths of a point.
#include "platform/fonts.h"

namespace kazane::platform {

QFont pointFont(int tenthsOfPoint, const QString& face) {
    QFont font(face);
    font.setPointSizeF(tenthsOfPoint / 10.0);
    return font;
}

}  // namespace kazane::platform
