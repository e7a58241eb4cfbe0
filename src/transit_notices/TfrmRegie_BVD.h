#pragma once

#include "common/register/TfrmRegie.h"
#include "transit_notices/Verwaltungsdokument.h"

// "Regiezentrum: Begleitendes Verwaltungsdokument", the register of the
// accompanying administrative documents.
using TfrmRegie_BVD = Familienregister<Verwaltungsdokument>;

// Opens the document of that number in its entry form without showing the
// register; a number without a document shows nothing.
inline void BelegBearbeitenBVD(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegie_BVD>(belegNr);
}
