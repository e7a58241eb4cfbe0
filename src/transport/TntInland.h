#pragma once

#include "common/belegart/Belegart.h"

// The TNT domestic consignment note: one record per note in B_PDIEN1,
// numbered through VorschlagNr_171, on the carriers' pattern
// (Kurierdienst.h) with its master record listed as the last row.
const Belegart &TntInlandFrachtbrief();

// Its entry form as data (the control names are stored in Memo_171, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> TntInlandFelder();
QList<Formschmuck> TntInlandSchmuck();
Belegart::Druck TntInlandDruck();
