#pragma once

#include "common/Belegart.h"
#include "common/TfrmBelegdruck.h"

// The DHL waybill: one record per waybill in B_DHL. Its print is built; its
// register and entry form, which open the print, are not yet.
const Belegart &DhlFrachtbrief();
Belegart::Druck DhlDruck();

// The print dialog of a DHL waybill.
using Tfrmdhl_d = Familiendruck<DhlFrachtbrief>;
