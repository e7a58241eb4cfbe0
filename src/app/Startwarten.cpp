/*
 * Keeps one wait setting for the process and hands a copy of it to each Startwarten, whose
 * lifetime spans the waiting. A setting exchanged through setStartwartezeit therefore reaches only
 * objects constructed afterwards.
 */
#include "Startwarten.h"

#include "platform/db/Database.h"
#include "platform/db/Locks.h"
#include "platform/ui/WaitNotice.h"

#include <QCoreApplication>
#include <QThread>

namespace {

db::OpenWait standardwartezeit()
{
    db::OpenWait wartezeit;
    wartezeit.bound = std::chrono::seconds(db::lockWaitSeconds);
    // The note stays painted and the clock goes on while the start waits.
    wartezeit.pause = [](std::chrono::milliseconds dauer) {
        // User input is held back, so no click or key can start an action in the middle of opening
        // a table.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(dauer.count()));
    };
    return wartezeit;
}

db::OpenWait &wartezeit()
{
    static db::OpenWait eingestellt = standardwartezeit();
    return eingestellt;
}

} // namespace

db::OpenWait setStartwartezeit(db::OpenWait neu)
{
    return std::exchange(wartezeit(), std::move(neu));
}

Startwarten::Startwarten()
{
    // Both callbacks share this one slot: begins fills it with the note, ends empties it, which
    // destroys the note.
    auto hinweis = std::make_shared<std::unique_ptr<ui::WaitNotice>>();
    db::OpenWait warten = wartezeit();
    warten.begins = [hinweis](const QString &tabelle) {
        *hinweis = std::make_unique<ui::WaitNotice>(
            QStringLiteral("Die Tabelle %1 wird von einem anderen Arbeitsplatz exklusiv benutzt.\nBitte warten...")
                .arg(tabelle));
    };
    warten.ends = [hinweis] { hinweis->reset(); };
    warten_ = std::make_unique<db::OpenWaiting>(db::Database::alias(QStringLiteral("Z_Tavero")), std::move(warten));
}

Startwarten::~Startwarten() = default;
