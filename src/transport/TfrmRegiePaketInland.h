#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/PaketInland.h"

// "Regiezentrum: Paketkarte-Inland", the register of domestic parcel cards.
using TfrmRegiePaketInland = Familienregister<PaketkarteInland>;

// Opens the card of that number in its entry form without showing the
// register; a number without a card shows nothing.
inline void BelegBearbeitenPaketInland(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegiePaketInland>(belegNr);
}
