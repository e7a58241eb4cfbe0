#pragma once

#include "common/TfrmRegie.h"
#include "orders/Auftrag.h"

// "Regiezentrum: Rechnung", the register of orders.
using TfrmRegieAuftragsdaten = Familienregister<Auftragsdaten>;

// Opens the order of that number in its entry form without showing the
// register; a number without an order shows nothing.
inline void BelegBearbeitenAuftrag(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieAuftragsdaten>(belegNr);
}
