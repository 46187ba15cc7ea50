// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window beside another and bringing a window back to the front.
#include "platform/window_placement.h"

#include <algorithm>

#include <QWidget>

namespace kazane::platform {

QRect placeBeside(const QRect& owner, const QRect& keepClear, const QRect& screen, const QSize& preferred,
                  int minimumWidth, int gap) {
    // QRect's right() is the last pixel inside: the room begins one pixel further.
    const int rightRoom = screen.right() - (owner.right() + gap);
    const int leftRoom = owner.left() - gap - screen.left();
    int width = preferred.width();
    int left = 0;
    if (rightRoom >= width) {
        left = owner.right() + 1 + gap;
    } else if (leftRoom >= width) {
        left = owner.left() - gap - width;
    } else if (std::max(rightRoom, leftRoom) >= minimumWidth) {
        width = std::max(rightRoom, leftRoom);
        left = rightRoom >= leftRoom ? owner.right() + 1 + gap : owner.left() - gap - width;
    } else {
        // Over the owner's left edge, up to what must stay clear, from the screen's edge.
        left = screen.left();
        width = std::clamp(keepClear.left() - gap - left, 1, preferred.width());
    }
    const int height = std::min(preferred.height(), screen.height());
    const int top = std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - height);
    return {left, top, width, height};
}

void bringToFront(QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace kazane::platform
