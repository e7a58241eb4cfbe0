#pragma once

#include "atlas/AtlasXmlBaum.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class Belegregister;
class QMenu;
namespace db {
class Database;
}

// The ATLAS files: written into the folder the ATLAS client program takes
// them from, one file per export, built whole, checked against its schema
// and only then written.

// The INI key naming that folder in place of the default.
extern const QString AtlasImportOrdnerSchluessel;
// "Atlas_ImportOrdner" of "Razazu.ini" where set, else "ATLAS_Ausfuhr/importDir/"
// in the user's application-data folder; with a trailing separator. The
// program never creates it.
QString AtlasImportOrdner();
// The prefix, the time as yyyymmdd_hhnnss and ".xml".
QString AtlasDateiname(const QString &praefix, const QDateTime &zeit);
// The declarations a condition names ("BelegNr = 5", "BelegNr in (3, 7)")
// that exist, in key order; never the master record. DatabaseError for a
// condition of another form.
QList<qint64> AtlasKoepfe(db::Database &datenbank, const QString &bedingung);

// One export of the file kind for the condition, its name made from zeit:
// asks before replacing a file of that name, says when the condition finds
// no declaration, refuses a declaration whose required fields are empty
// (AtlasMussfelder.h), and says when the file is written. Errors (no folder, a
// mass that is no number, a document its schema refuses, a failed write)
// pass on to the error dialog, and no file is written then. `gewaehlt`: the
// condition names declarations the clerk chose; one another workstation
// deleted meanwhile writes no file, and "BelegNr wurde nicht gefunden!"
// names it.
void AtlasDateiExportieren(const AtlasDatei &datei, db::Database &datenbank, const QString &Bedingung,
                           const QDateTime &zeit = QDateTime::currentDateTime(), bool gewaehlt = false);
void AMExportieren(db::Database &datenbank, const QString &Bedingung);
void AtlasExportieren(db::Database &datenbank, const QString &Bedingung);
void ErgAMExportieren(db::Database &datenbank, const QString &Bedingung);
// AtlasExportieren of the declarations picked in the register's selection.
void AtlasGewaehlteExportieren(db::Database &datenbank, const QString &Bedingung);

// The messages of an export.
extern const QString AtlasUeberschreibenFrage;
extern const QString AtlasNichtGefunden;
extern const QString AtlasExportiert;

// The entry form's items "AMExportieren1" and "ErgAMExportieren1" in menu:
// each posts what is pending (buchen) and writes the declaration on screen.
// In the master record they stay disabled: it is a template, not a
// declaration.
void AtlasExportMenue(QMenu &menu, Belegregister &daten, const std::function<void()> &buchen);
