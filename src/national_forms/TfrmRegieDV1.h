#pragma once

#include "common/register/TfrmRegie.h"
#include "national_forms/Zollwertanmeldung.h"

// "Regiezentrum: DV 1", the register of customs value declarations; only
// the main window opens it.
using TfrmRegieDV1 = Familienregister<Zollwertanmeldung>;

// Opens the D.V.1 of that number in its entry form without showing the
// register; a number without a document shows nothing.
inline void BelegBearbeitenDV1(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieDV1>(belegNr);
}
