#pragma once

#include "common/register/TfrmRegie.h"
#include "transit_notices/T5.h"

// "Regiezentrum: Einheitspapier T5", the register of T5 control copies; the
// main window opens it, nothing else makes T5 documents.
using TFormRegieT5 = Familienregister<T5Kontrollexemplar>;

// Opens the T5 of that number in its entry form without showing the
// register; a number without a document shows nothing.
inline void BelegBearbeitenT5(int belegNr)
{
    TfrmRegie::belegBearbeiten<TFormRegieT5>(belegNr);
}
