#pragma once

#include "common/register/TfrmRegie.h"
#include "transit_notices/EinheitspapierT2L.h"

// "Regiezentrum: Einheitspapier", the register of T2L documents.
using TfrmRegieT2L = Familienregister<EinheitspapierT2L>;

// Opens the T2L of that number in its entry form without showing the
// register; a number without a document shows nothing.
inline void BelegBearbeitenT2L(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieT2L>(belegNr);
}
