#pragma once

// Runs the event loop of a widget benchmark until what it waits for holds,
// as a clerk waits for the screen to settle.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <stdexcept>

// Throws with `what` when `done` does not hold within ten seconds.
inline void runEventsUntil(const std::function<bool()> &done, const char *what)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop now and then: waiting for more events would otherwise
    // sleep once everything is done.
    QTimer wake;
    wake.start(1);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done())
            return;
        if (clock.elapsed() > 10000)
            throw std::runtime_error(what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
