#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Dhl.h"

// "Regiezentrum: DHL - Frachtbrief", the register of DHL waybills.
using TfrmRegieDHL = Familienregister<DhlFrachtbrief>;

// Opens the waybill of that number in its entry form without showing the
// register (the ATLAS transfer wrote it): no key range, AktuelleBelegNr
// untouched; a number without a waybill shows nothing.
inline void BelegBearbeitenDHL(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieDHL>(belegNr);
}
