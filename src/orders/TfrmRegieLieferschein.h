#pragma once

#include "common/TfrmRegie.h"
#include "orders/Lieferschein.h"

// "Regiezentrum: Lieferschein", the register of delivery notes.
using TfrmRegieLieferschein = Familienregister<Lieferschein>;
