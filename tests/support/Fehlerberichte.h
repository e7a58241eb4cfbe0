#pragma once

// What reaches the error report while it lives, instead of the error dialog.
#include "platform/sys/UnhandledException.h"

#include <QStringList>

class Fehlerberichte
{
public:
    Fehlerberichte()
        : vorher_(sys::setExceptionHandler([this](const sys::ExceptionReport &bericht) {
              berichte << bericht.message + QStringLiteral(" (") + bericht.context + u')';
          }))
    {
    }
    ~Fehlerberichte() { sys::setExceptionHandler(vorher_); }
    Fehlerberichte(const Fehlerberichte &) = delete;
    Fehlerberichte &operator=(const Fehlerberichte &) = delete;

    QStringList berichte;

private:
    sys::ExceptionHandler vorher_;
};
