#pragma once

#include "common/druck/TfrmBelegdruck.h"
#include "common/register/TfrmRegie.h"
#include "orders/Auftrag.h"

// "Regiezentrum: Rechnung", the register of orders.
using TfrmRegieAuftragsdaten = Familienregister<Auftragsdaten>;
// "Auftrag - DRUCK", the print dialog of an order.
using TfrmAuftr_d = Familiendruck<Auftragsdaten>;

// Opens the order of that number in its entry form without showing the
// register; a number without an order shows nothing.
inline void BelegBearbeitenAuftrag(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieAuftragsdaten>(belegNr);
}
