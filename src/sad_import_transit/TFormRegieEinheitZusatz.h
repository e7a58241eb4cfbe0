#pragma once

#include "common/register/TfrmRegie.h"
#include "sad_import_transit/EinheitZusatz.h"

// "Regiezentrum: Zusatzblatt zum Einheitspapier für die Abfertigung von
// Waren", the register of supplementary sheets for inward processing. The
// logistics hub makes its sheets through it, created without being shown.
using TFormRegieEinheitZusatz = Familienregister<EinheitZusatzblatt>;
