#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

// The FedEx air waybill: one record per waybill in FEDEX, numbered through
// VorschlagNr_30, on the carriers' pattern (Kurierdienst.h); its master
// record is dated like any waybill.
const Belegart &FedexFrachtbrief();

// Its entry form as data (the control names are stored in Memo_30, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> FedexFelder();
Belegart::Druck FedexDruck();

// The print dialog of a FedEx air waybill.
using TfrmFedex_d = Familiendruck<FedexFrachtbrief>;
