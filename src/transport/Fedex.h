#pragma once

#include "common/Belegart.h"
#include "common/TfrmBelegdruck.h"

// The FedEx air waybill: one record per waybill in FEDEX. Its print is
// built; its register and entry form, which open the print, are not yet.
const Belegart &FedexFrachtbrief();
Belegart::Druck FedexDruck();

// The print dialog of a FedEx air waybill.
using TfrmFedex_d = Familiendruck<FedexFrachtbrief>;
