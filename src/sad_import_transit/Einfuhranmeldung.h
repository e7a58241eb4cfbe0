#pragma once

#include "common/Belegart.h"

// The import declaration on the single administrative document: headers in
// S_IMPEIN, items in S_IMPFOL, numbered through VorschlagNr_11.
const Belegart &Einfuhranmeldung();

// Its entry form and check as data. The control names are stored in Memo_11
// (the fixed fields), and the pickers with a Tag write into the form
// "frmEinheit2" by field, so they stay as they are.
QList<Eingabefeld> Einheit2Felder();
QList<Auswahlbindung> Einheit2Auswahlen();
Pruefung PruefungEinfuhr();
