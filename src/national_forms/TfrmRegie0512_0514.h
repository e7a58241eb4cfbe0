#pragma once

#include "common/register/TfrmRegie.h"
#include "national_forms/Zollanmeldung0512.h"

// "Regiezentrum: Ergänzende Zollanmeldung", the register of supplementary
// customs declarations (forms 0512 and 0514).
using TfrmRegie0512_0514 = Familienregister<ErgaenzendeZollanmeldung>;

// Opens the declaration of that number (after the form choice) without
// showing the register; a number without a declaration shows nothing.
inline void BelegBearbeiten0512_0514(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegie0512_0514>(belegNr);
}
