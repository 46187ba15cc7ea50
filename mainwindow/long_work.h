// SPDX-License-Identifier: GPL-3.0-or-later
// Long work of the book window (the integrity check, a backup, a restore, a salvage) run off the
// window's thread while the window waits: over half a second, a modal progress dialog shows.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace kazane {

// Runs `work` on a thread of its own and returns when it is done, rethrowing what it threw. The
// window takes no input meanwhile; after half a second a progress dialog titled `label` shows.
void runLongWork(QWidget* owner, const QString& label, const std::function<void()>& work);

}  // namespace kazane
