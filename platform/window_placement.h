// SPDX-License-Identifier: GPL-3.0-or-later
// Where a small window goes beside another, and bringing a window back to the front: the two
// things the program's non-modal windows (根拠, 名簿, 万年暦) ask of the desktop.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace kazane::platform {

// The frame for a window of `preferred` size beside `owner` (the owner's frame) within `screen`
// (the available area): right of the owner when it fits there, else left of it, else on the
// side with more room, narrowed down to `minimumWidth`. When neither side has even that, it
// goes left over the owner's edge but never past `keepClear` (a rectangle of the owner that must
// stay visible). The top is the owner's, moved up or down to stay on the screen.
QRect placeBeside(const QRect& owner, const QRect& keepClear, const QRect& screen, const QSize& preferred,
                  int minimumWidth, int gap);

// Shows `window` and brings it to the front: restored when it was minimised (a maximised window
// stays maximised), raised and activated.
void bringToFront(QWidget* window);

}  // namespace kazane::platform
