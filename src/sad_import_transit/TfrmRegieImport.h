#pragma once

#include "common/register/TfrmRegie.h"
#include "sad_import_transit/Einfuhranmeldung.h"

// "Regiezentrum: Einheitspapier Import", the register of import
// declarations.
using TfrmRegieImport = Familienregister<Einfuhranmeldung>;
