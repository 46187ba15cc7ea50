// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units from the average width of the 52 Latin letters and the font's line height,
// rounded as Windows rounds them.
#include "platform/dialog_units.h"

#include <QFontMetrics>

namespace kazane::platform {

DialogUnits DialogUnits::ofFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits units;
    units.baseX = (letters / 26 + 1) / 2;  // the average of 52, rounded
    units.baseY = metrics.height();
    if (units.baseX < 1) units.baseX = 1;
    if (units.baseY < 1) units.baseY = 1;
    return units;
}

// MulDiv: multiply, then divide with rounding.
static int scaleRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

int DialogUnits::toPixelsX(int units) const { return scaleRounded(units, baseX, 4); }
int DialogUnits::toPixelsY(int units) const { return scaleRounded(units, baseY, 8); }

QRect DialogUnits::toPixels(const DialogRect& rect) const {
    return {toPixelsX(rect.x), toPixelsY(rect.y), toPixelsX(rect.width), toPixelsY(rect.height)};
}

}  // namespace kazane::platform
