#pragma once

#include "common/belegart/Belegart.h"

// The packing list: its header in B_PALI, one position per package kind in
// B_PALI2 (numbered by the text `auftrnr` in the order written), numbered
// through VorschlagNr_16. Orders, export declarations and ATLAS
// declarations write it as "Packliste".
const Belegart &Packliste();

// Its entry form and position form as data (the control names are stored
// in Memo_16, the fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> PacklisteFelder();
QList<Auswahlbindung> PacklisteAuswahlen();
QList<Eingabefeld> PacklistePositionFelder();
QList<Auswahlbindung> PacklistePositionAuswahlen();
Belegart::Druck PacklisteDruck();
