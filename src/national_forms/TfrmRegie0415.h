#pragma once

#include "common/register/TfrmRegie.h"
#include "national_forms/Sammelzollanmeldung.h"

// "Regiezentrum: Sammel Zoll - Anmeldung", the register of collective
// customs declarations (forms 0415 and 0416).
using TfrmRegie0415 = Familienregister<Sammelzollanmeldung>;

// Opens the declaration of that number in its entry form without showing
// the register; a number without a declaration shows nothing.
inline void BelegBearbeiten0415(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegie0415>(belegNr);
}
