#pragma once

#include "WaitCursor.h"

#include <QString>
#include <memory>

class QWidget;

namespace ui {

// A small window in the middle of the screen that says what the program
// waits for, with the hourglass, while the object lives. It is painted at
// once, also before the event loop runs.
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
};

} // namespace ui
