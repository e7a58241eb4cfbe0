#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/Atr.h"

// "Regiezentrum: A.TR.", the register of A.TR. movement certificates.
using TfrmRegieATR = Familienregister<AtrBescheinigung>;

// Opens the certificate of that number in its entry form without showing
// the register; a number without a certificate shows nothing.
inline void BelegBearbeitenATR(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieATR>(belegNr);
}
