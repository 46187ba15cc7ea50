// SPDX-License-Identifier: GPL-3.0-or-later
// Long work with a progress dialog after half a second.
#include "mainwindow/long_work.h"

#include <atomic>
#include <exception>
#include <thread>

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace kazane {

void runLongWork(QWidget* owner, const QString& label, const std::function<void()>& work) {
    QProgressDialog progress(label, QString(), 0, 0, owner);  // no cancel: the work cannot stop halfway
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    // The window's own events wait; the progress dialog's timer still runs and shows it.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done) loop.quit();
    });
    poll.start(20);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    progress.close();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kazane
