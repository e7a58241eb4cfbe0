#pragma once

#include "common/register/TfrmRegie.h"
#include "orders/Lieferschein.h"

// "Regiezentrum: Lieferschein", the register of delivery notes.
using TfrmRegieLieferschein = Familienregister<Lieferschein>;
