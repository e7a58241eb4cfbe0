#pragma once

#include "common/belegart/Belegart.h"

// The UPS waybill: one record per waybill in B_UPS, numbered through
// VorschlagNr_22, on the carriers' pattern (Kurierdienst.h).
const Belegart &UpsFrachtbrief();

// Its entry form as data (the control names are stored in Memo_22, the fixed
// fields, so they stay as they are) and its print.
QList<Eingabefeld> UpsFelder();
QList<Auswahlbindung> UpsAuswahlen();
Belegart::Druck UpsDruck();
