#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

// The DHL waybill: one record per waybill in B_DHL, numbered through
// VorschlagNr_23, on the carriers' pattern (Kurierdienst.h).
const Belegart &DhlFrachtbrief();

// Its entry form as data (the control names are stored in Memo_23, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> DhlFelder();
QList<Auswahlbindung> DhlAuswahlen();
Belegart::Druck DhlDruck();

// The print dialog of a DHL waybill.
using Tfrmdhl_d = Familiendruck<DhlFrachtbrief>;
