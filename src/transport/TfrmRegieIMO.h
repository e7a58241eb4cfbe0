#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Imo.h"

// "Regiezentrum: IMO - Erklärung", the register of IMO declarations.
using TfrmRegieIMO = Familienregister<ImoErklaerung>;

// Opens the declaration of that number in its entry form without showing
// the register; a number without a declaration shows nothing.
inline void BelegBearbeitenIMO(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieIMO>(belegNr);
}
