#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Ups.h"

// "Regiezentrum: UPS - Frachtbrief", the register of UPS waybills.
using TfrmRegieUPS = Familienregister<UpsFrachtbrief>;

// Opens the waybill of that number in its entry form without showing the
// register; a number without a waybill shows nothing.
inline void BelegBearbeitenUPS(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieUPS>(belegNr);
}
