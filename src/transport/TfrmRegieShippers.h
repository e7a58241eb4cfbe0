#pragma once

#include "common/register/TfrmRegie.h"
#include "transport/Shippers.h"

// "Regiezentrum: Shipper`s Declaration", the register of shipper's
// declarations for dangerous goods.
using TfrmRegieShippers = Familienregister<ShippersDeclaration>;

// Opens the declaration of that number in its entry form without showing
// the register; a number without a declaration shows nothing.
inline void BelegBearbeitenShippers(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieShippers>(belegNr);
}
