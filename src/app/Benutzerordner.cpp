/*
 * Builds the path of a user's folder from his number and fills the store in it with a copy of the
 * print settings. New folders and existing ones share the same copy step; creation turns a failure
 * into false, while the later top-up lets the exception through.
 */
#include "Benutzerordner.h"

#include "common/dienste/Util.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"

namespace {

const QString druckEinstellungen = QStringLiteral("S_BENUTZ");

void einstellungenKopieren(const QString &ordner, db::Database &datenbank)
{
    // The user's own store is written on its own, whatever write of the
    // users' table it goes with.
    const db::PostGroup::Aside eigenes;
    db::Database ziel(QStringLiteral("Razazu"));
    ziel.setPath(ordner);
    ziel.open();
    db::Table vorlage(datenbank, druckEinstellungen);
    vorlage.setReadOnly(true);
    vorlage.open();
    vorlage.first();
    db::batchMove(vorlage, ziel, druckEinstellungen, db::BatchMode::Copy);
}

} // namespace

QString BenutzerOrdner(int userNr)
{
    // No separator is added, so ProgrammVerzeichnis() has to end with one; number 7 gives "User7"
    // there.
    return ProgrammVerzeichnis() + QStringLiteral("User") + QString::number(userNr);
}

bool BenutzerOrdnerAnlegen(const QString &ordner, db::Database &datenbank)
{
    if (sys::folderExists(ordner))
        return true;
    try {
        sys::ensureFolder(ordner);
        einstellungenKopieren(ordner, datenbank);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

void BenutzerEinstellungenSicherstellen(const QString &ordner, db::Database &datenbank)
{
    sys::ensureFolder(ordner);
    {
        // The block ends this connection before einstellungenKopieren opens the same folder under
        // the same database name.
        db::Database ziel(QStringLiteral("Razazu"));
        ziel.setPath(ordner);
        ziel.open();
        if (ziel.tableExists(druckEinstellungen))
            return;
    }
    einstellungenKopieren(ordner, datenbank);
}
