#pragma once

#include "platform/db/OpenWait.h"

#include <memory>

// While the start opens its tables (the login's users, the parameters, the
// data module), a table another workstation holds exclusively, because it
// widens an older store's text fields say, is waited for a few seconds, the
// hourglass and a note naming the table shown meanwhile; then it opens, or
// the refusal goes on as before.
class Startwarten
{
public:
    Startwarten();
    ~Startwarten();
    Startwarten(const Startwarten &) = delete;
    Startwarten &operator=(const Startwarten &) = delete;

private:
    std::unique_ptr<db::OpenWaiting> warten_;
};

// How long the start waits, on which clock, with which pause between two
// tries (db::OpenWait's bound, now and pause; the note is the start's own).
// Returns the setting before; tests give their own clock.
db::OpenWait setStartwartezeit(db::OpenWait wartezeit);
