#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/EurMed.h"

// "Regiezentrum: EUR-MED", the register of EUR-MED movement certificates.
using TfrmRegieEur_Med = Familienregister<EurMedBescheinigung>;
