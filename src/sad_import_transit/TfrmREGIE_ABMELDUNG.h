#pragma once

#include "common/register/TfrmRegie.h"
#include "sad_import_transit/Abmeldung.h"

// "Regiezentrum: Abmeldung von Waren aus der aktiven Veredelung (Formblatt
// 0243)", the register of discharge notices from inward processing.
using TfrmREGIE_ABMELDUNG = Familienregister<AbmeldungVeredelung>;
