#pragma once

#include "common/belegart/Belegart.h"

// The T1/T2 transit declaration on the single administrative document:
// headers in AUSFUHR, items in AUSFOLG, numbered through VorschlagNr_20.
const Belegart &Versandanmeldung();

// Its entry form and item form as data. The entry form's control names are
// stored in Memo_20 (the fixed fields), so they stay as they are.
QList<Eingabefeld> EversandFelder();
QList<Auswahlbindung> EversandAuswahlen();
QList<Eingabefeld> EversandPositionFelder();
QList<Auswahlbindung> EversandPositionAuswahlen();
// The box-44 panel of the item form, hidden for the first item of an
// ordinary declaration: its box 44 is the header's.
QString VersandPosition44Kasten();
