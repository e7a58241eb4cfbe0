#pragma once

#include "common/register/TfrmRegie.h"
#include "orders/Packliste.h"

// "Regiezentrum: Packliste", the register of packing lists.
using TfrmRegiePackliste = Familienregister<Packliste>;

// Opens the packing list of that number in its entry form without showing
// the register; a number without one opens nothing.
inline void BelegBearbeitenPackliste(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegiePackliste>(belegNr);
}
