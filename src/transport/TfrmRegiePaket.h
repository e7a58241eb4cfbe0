#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Paket.h"

// "Regiezentrum: Paketkarte", the register of international parcel cards.
using TfrmRegiePaket = Familienregister<Paketkarte>;

// Opens the card of that number in its entry form without showing the
// register; a number without a card shows nothing.
inline void BelegBearbeitenPaket(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegiePaket>(belegNr);
}
