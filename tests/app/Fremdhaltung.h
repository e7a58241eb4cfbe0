#pragma once

// Another workstation holding a table of the store exclusively, as its
// widening of an older store's text fields does; and the start's wait on a
// clock of the test's own, whose pauses pass no real time.

#include "app/Startwarten.h"

#include "platform/db/Database.h"
#include "platform/db/Locks.h"
#include "platform/ui/WaitNotice.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Fremdhaltung
{
public:
    Fremdhaltung(const QString &pfad, const QString &tabelle) : arbeitsplatz_(QStringLiteral("Z_Tavero"))
    {
        arbeitsplatz_.setPath(pfad);
        arbeitsplatz_.open();
        haltung_ = std::make_unique<db::TableHold>(arbeitsplatz_, tabelle, true);
    }
    void beenden() { haltung_.reset(); }

private:
    db::Database arbeitsplatz_;
    std::unique_ptr<db::TableHold> haltung_;
};

// The text of the wait's note on the screen; empty when none is shown.
inline QString warteHinweis()
{
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (fenster->objectName() == ui::WaitNotice::name() && fenster->isVisible())
            return fenster->findChild<QLabel *>()->text();
    }
    return {};
}

// While it lives the start waits `grenze` on this clock; each pause passes
// its time, notes what the screen shows and runs `inDerPause` (where a test
// ends the other workstation's hold).
class Testwartezeit
{
public:
    explicit Testwartezeit(std::function<void()> inDerPause = {},
                           std::chrono::milliseconds grenze = std::chrono::seconds(10))
    {
        db::OpenWait wartezeit;
        wartezeit.bound = grenze;
        wartezeit.now = [this] { return uhr_; };
        wartezeit.pause = [this, inDerPause = std::move(inDerPause)](std::chrono::milliseconds dauer) {
            uhr_ += dauer;
            hinweise << warteHinweis();
            sanduhr << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            if (inDerPause)
                inDerPause();
        };
        vorher_ = setStartwartezeit(std::move(wartezeit));
    }
    ~Testwartezeit() { setStartwartezeit(std::move(vorher_)); }
    Testwartezeit(const Testwartezeit &) = delete;
    Testwartezeit &operator=(const Testwartezeit &) = delete;

    // What the screen showed at each pause: the note's text, the hourglass.
    QStringList hinweise;
    QList<bool> sanduhr;

private:
    db::OpenWait::Clock::time_point uhr_{};
    db::OpenWait vorher_;
};
