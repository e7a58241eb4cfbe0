#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/GermanParcel.h"

// "Regiezentrum: German Parcel", the register of German Parcel labels.
using TfrmRegieGermanParcel = Familienregister<GermanParcelAufkleber>;

// Opens the label of that number in its entry form without showing the
// register; a number without a label shows nothing.
inline void BelegBearbeitenGermanParcel(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieGermanParcel>(belegNr);
}
