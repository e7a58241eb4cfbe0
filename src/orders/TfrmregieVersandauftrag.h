#pragma once

#include "common/register/TfrmRegie.h"
#include "orders/Speditionsauftrag.h"

// "Regiezentrum Speditionsauftrag", the register of forwarding orders.
using TfrmregieVersandauftrag = Familienregister<Speditionsauftrag>;

// Opens the forwarding order of that number in its entry form without
// showing the register; a number without one shows nothing.
inline void BelegBearbeitenVersandauftrag(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmregieVersandauftrag>(belegNr);
}
