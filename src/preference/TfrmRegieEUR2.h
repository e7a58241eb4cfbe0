#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/Eur2.h"

// "Regiezentrum: EUR 2", the register of EUR.2 forms.
using TfrmRegieEUR2 = Familienregister<Eur2Formblatt>;
