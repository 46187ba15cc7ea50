// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl shortcuts that never examine Alt: Ctrl+Alt+O does what Ctrl+O does.
#pragma once

#include <QKeySequence>
#include <QList>

namespace kazane::platform {

inline QList<QKeySequence> ctrlShortcuts(const QKeySequence& shortcut) {
    const QKeyCombination keys = shortcut[0];
    return {shortcut, QKeySequence(QKeyCombination(keys.keyboardModifiers() | Qt::AltModifier, keys.key()))};
}

}  // namespace kazane::platform
