#pragma once

#include "common/register/TfrmRegie.h"
#include "preference/Lieferantenerklaerung.h"

// "Regiezentrum: (Langzeit)-Lieferantenerklärung", the register of single
// and long-term supplier declarations.
using TfrmRegieLL = Familienregister<Lieferantenerklaerungen>;
