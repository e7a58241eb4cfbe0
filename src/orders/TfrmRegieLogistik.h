#pragma once

#include "common/register/TfrmRegie.h"
#include "orders/Logistik.h"

// "Regiezentrum: Logistik", the register of the logistics records.
using TfrmRegieLogistik = Familienregister<Logistik>;
