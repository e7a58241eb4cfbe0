/*
 * Passes the ticks and enabled changes of the interval timer on to two handlers, either of which
 * may be left empty.
 */
#include "MMTimer.h"

TMMTimer::TMMTimer(QObject *owner) : sys::IntervalTimer(owner)
{
    connect(this, &sys::IntervalTimer::enabledChanged, this, [this](bool enabled) {
        if (OnEnableChange)
            OnEnableChange(this, enabled);
    });
}

void TMMTimer::Timer(qint64 time)
{
    if (isEnabled() && OnTimer)
        OnTimer(this, time);
}

void TMMTimer::tick(qint64 milliseconds)
{
    // The base class handles the tick before OnTimer can run.
    sys::IntervalTimer::tick(milliseconds);
    Timer(milliseconds);
}
