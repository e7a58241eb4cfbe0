#pragma once

#include "common/register/TfrmRegie.h"
#include "sad_import_transit/Versandanmeldung.h"

// "Regiezentrum: Versandmeldung", the register of transit declarations. The
// export declaration's and the logistics record's transfers make their
// declarations through it, created without being shown (Folgebeleg.h).
using TfrmRegieT1_T2 = Familienregister<Versandanmeldung>;

// Opens the declaration of that number in its entry form without showing
// the register; a number without a declaration shows nothing.
inline void BelegBearbeitenT1T2(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieT1_T2>(belegNr);
}
