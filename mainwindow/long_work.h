// SPDX-License-Identifier: GPL-3.0-or-later
// Long work of the book window (the integrity check, a backup, a restore, a salvage) run off the
// window's thread while the window waits: over half a second, a modal progress dialog shows.
#pragma once

#include <functional>

#include <QString>

class QObject;
class QWidget;

namespace kazane {

// Runs `work` on a thread of its own and returns when it is done, rethrowing what it threw. The
// window takes no input meanwhile; after half a second a progress dialog titled `label` shows.
// Events other than input (a window coming to the front) are still delivered while it waits.
void runLongWork(QWidget* owner, const QString& label, const std::function<void()>& work);

// Whether long work is under way. The worker may be using the book's connection, which serves
// one thread at a time: a window must not touch it until the work has ended.
bool longWorkRunning();
// Runs `check` when the long work under way has ended (at once when there is none), unless
// `context` is gone by then.
void afterLongWork(QObject* context, std::function<void()> check);

// For tests: `probe` runs on the window's thread, inside the wait, before each long work starts
// (the worker waits for it), as an event may come at any moment of the work. Empty: none.
void probeLongWorkWith(std::function<void()> probe);

}  // namespace kazane
