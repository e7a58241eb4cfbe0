#pragma once

#include "common/belegart/Belegart.h"

// The TNT worldwide consignment note: one record per note in B_PDIEN2,
// numbered through VorschlagNr_172, on the carriers' pattern
// (Kurierdienst.h).
const Belegart &TntWeltweitFrachtbrief();

// Its entry form as data (the control names are stored in Memo_172, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> TntWeltweitFelder();
QList<Auswahlbindung> TntWeltweitAuswahlen();
QList<Formschmuck> TntWeltweitSchmuck();
Belegart::Druck TntWeltweitDruck();
