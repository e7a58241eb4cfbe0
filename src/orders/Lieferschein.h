#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

// The delivery note: its header in LIEFER1, at most 44 lines in LIEFER2,
// numbered through VorschlagNr_25.
const Belegart &Lieferschein();

// Its entry form and line form as data (the control names are stored in
// Memo_25, the fixed fields, so they stay as they are).
QList<Eingabefeld> LieferscheinFelder();
QList<Auswahlbindung> LieferscheinAuswahlen();
QList<Eingabefeld> LieferscheinPositionFelder();

// Its print onto the pre-printed form: the head on every sheet, the lines
// by the rows they take, the remarks after the last line.
Belegart::Druck LieferscheinDruck();

// "Lieferschein - Druck", the print dialog of a delivery note.
using TfrmLieferscheinDruck = Familiendruck<Lieferschein>;
