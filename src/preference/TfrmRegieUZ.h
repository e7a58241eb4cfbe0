#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/Ursprungszeugnis.h"

// "Regiezentrum: Ursprungszeugnis", the register of certificates of origin.
using TfrmRegieUZ = Familienregister<Ursprungszeugnis>;

// Opens the certificate of that number in its entry form without showing
// the register; a number without a certificate shows nothing.
inline void BelegBearbeitenUZ(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieUZ>(belegNr);
}
