#pragma once

#include "atlas/Atlas.h"
#include "common/register/TfrmRegie.h"

// "Regiezentrum: Atlas AE", the register of ATLAS export declarations.
using TfrmRegieAtlas = Familienregister<AtlasAusfuhranmeldung>;
