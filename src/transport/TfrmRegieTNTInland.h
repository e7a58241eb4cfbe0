#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/TntInland.h"

// "Regiezentrum: TNT Express - Inland", the register of TNT domestic
// consignment notes.
using TfrmRegieTNTInland = Familienregister<TntInlandFrachtbrief>;

// Opens the note of that number in its entry form without showing the
// register; a number without a note shows nothing.
inline void BelegBearbeitenTNTInland(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieTNTInland>(belegNr);
}
