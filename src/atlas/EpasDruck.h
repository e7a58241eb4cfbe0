#pragma once

#include "atlas/EpasFelder.h"
#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

#include <optional>

class QWidget;

namespace db {
class Database;
}

// The EPAS print of an ATLAS declaration (export and security declaration
// on blank paper): per copy the main page, then the goods-item list pages,
// each sheet in the designations 1, 2 and 3, each a job of its own, on the
// page kinds "EPAS - Hauptseite" and "EPAS - Positionen".
const Belegart &AtlasEpasDruck();

// "Druck EPAS BelegNr.: " and the number; "OK" prints with the record the
// print-fields dialog gave it (EpasDruckParameterSetzen).
using TAtlasEPASPrintFrm = Familiendruck<AtlasEpasDruck>;
void EpasDruckParameterSetzen(TAtlasEPASPrintFrm &form, const TEpasDruckParameter &parameter);

// The entry form's "EPAS-Drucken": the declaration `belegNr`, a number the
// store lacks refused with "Die BelegNr konnte nicht gefunden werden!";
// then the print-fields dialog, and after its "OK" the print form, which
// finds the declaration again (deleted meanwhile: said once, no print form).
void ZeigeEpasDruck(int belegNr, QWidget *parent = nullptr);
void ZeigeEpasDruck(int belegNr, db::Database &datenbank, QWidget *parent = nullptr);

// The print form alone, on a declaration that exists, with the record.
void EpasDruckformZeigen(int belegNr, const TEpasDruckParameter &parameter, db::Database &datenbank,
                         QWidget *parent = nullptr);

// A print without dialogs: the declaration with the record, the copies of
// the print settings or `kopien`. False where there is no such declaration.
bool EpasDrucken(db::Database &datenbank, qint64 belegNr, const TEpasDruckParameter &parameter,
                 std::optional<int> kopien = std::nullopt);
