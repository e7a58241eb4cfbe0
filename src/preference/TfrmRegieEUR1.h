#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/Eur1.h"

// "Regiezentrum: EUR. 1", the register of EUR.1 movement certificates.
using TfrmRegieEUR1 = Familienregister<Eur1Bescheinigung>;

// Opens the certificate of that number in its entry form without showing
// the register; a number without a certificate shows nothing.
inline void BelegBearbeitenEUR1(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieEUR1>(belegNr);
}
