#pragma once

#include "WaitCursor.h"

#include <QString>
#include <memory>

class QWidget;

namespace db {
class WaitTurning;
}

namespace ui {

// A small window in the middle of the screen that says what the program
// waits for, with the hourglass, while the object lives. It is on the screen
// and painted once the constructor returns, also before the event loop
// runs, and stays painted while the data store waits (db::WaitTurning).
class WaitNotice
{
public:
    explicit WaitNotice(const QString &text);
    ~WaitNotice();
    WaitNotice(const WaitNotice &) = delete;
    WaitNotice &operator=(const WaitNotice &) = delete;

    // The window's object name.
    static QString name();

private:
    WaitCursor cursor_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<db::WaitTurning> turning_;
};

} // namespace ui
