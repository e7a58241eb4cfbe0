/*
 * Checks against the real clock that setting a property starts the timer, that ticks come only
 * while it is enabled, and that OnEnableChange reports real changes alone.
 */
#include "common/dienste/MMTimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Waits in an event loop instead of sleeping, so that ticks delivered through this thread's events
// can arrive.
void warten(int millisekunden)
{
    QEventLoop loop;
    QTimer::singleShot(millisekunden, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(TMMTimer, TicksOnlyWhileEnabledAndReportsEveryChangeOfEnabled)
{
    TMMTimer timer;
    int ticks = 0;
    QList<bool> wechsel;
    timer.OnTimer = [&](QObject *sender, qint64) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    timer.OnEnableChange = [&](QObject *, bool enabled) { wechsel << enabled; };

    // Nothing runs until a property is set, as when a form loads it.
    warten(30);
    EXPECT_FALSE(timer.isRunning());
    timer.setInterval(10);
    timer.setResolution(1);
    warten(80);
    EXPECT_GT(ticks, 0);

    timer.setEnabled(true);   // no change: nothing raised
    EXPECT_TRUE(wechsel.isEmpty());

    timer.setEnabled(false);
    EXPECT_EQ(wechsel, QList<bool>{false});
    const int bisher = ticks;
    warten(60);
    // Disabling only silences the timer: it keeps running, but the tick count stands still.
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(ticks, bisher);

    timer.setEnabled(true);
    warten(60);
    EXPECT_GT(ticks, bisher);
    EXPECT_EQ(wechsel, (QList<bool>{false, true}));
}

} // namespace
