#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Fedex.h"

// "Regiezentrum: Fedex - Frachtbrief", the register of FedEx air waybills.
using TfrmRegieFedEx = Familienregister<FedexFrachtbrief>;

// Opens the waybill of that number in its entry form without showing the
// register (the ATLAS transfer wrote it); a number without a waybill shows
// nothing.
inline void BelegBearbeitenFedEx(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieFedEx>(belegNr);
}
