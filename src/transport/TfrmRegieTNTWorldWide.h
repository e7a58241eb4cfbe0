#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/TntWeltweit.h"

// "Regiezentrum: TNT Express - Worldwide", the register of TNT worldwide
// consignment notes.
using TfrmRegieTNTWorldWide = Familienregister<TntWeltweitFrachtbrief>;

// Opens the note of that number in its entry form without showing the
// register; a number without a note shows nothing.
inline void BelegBearbeitenTNTWorldWide(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieTNTWorldWide>(belegNr);
}
