// SPDX-License-Identifier: GPL-3.0-or-later
// Long work with a progress dialog after half a second, and what waits for its end.
#include "mainwindow/long_work.h"

#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace kazane {
namespace {

// All of this lives on the window's thread.
int running = 0;  // long work may run inside the wait of another (a question during a backup)
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
std::function<void()> testProbe;

}  // namespace

void runLongWork(QWidget* owner, const QString& label, const std::function<void()>& work) {
    QProgressDialog progress(label, QString(), 0, 0, owner);  // no cancel: the work cannot stop halfway
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::promise<void> probed;
    std::future<void> mayStart = probed.get_future();
    if (!testProbe) probed.set_value();
    ++running;
    std::thread worker([&] {
        mayStart.wait();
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
    if (testProbe)
        QTimer::singleShot(0, &loop, [&] {
            testProbe();
            probed.set_value();
        });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    progress.close();
    if (--running == 0) {
        // What waited runs now; a check may start long work of its own, which then takes its turn.
        auto checks = std::exchange(waiting, {});
        for (auto& [context, check] : checks)
            if (context) check();
    }
    if (failure) std::rethrow_exception(failure);
}

bool longWorkRunning() { return running > 0; }

void afterLongWork(QObject* context, std::function<void()> check) {
    if (running == 0)
        check();
    else
        waiting.emplace_back(context, std::move(check));
}

void probeLongWorkWith(std::function<void()> probe) { testProbe = std::move(probe); }

}  // namespace kazane
