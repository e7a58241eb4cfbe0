#pragma once

#include "common/belegart/Belegart.h"

// The ATLAS export declaration: a header in AtlasKopf, goods items, seals
// and route countries under it, and under each goods item its previous
// documents, packages, containers and documents; numbered through
// Vorschlag_AtlasAE.
const Belegart &AtlasAusfuhranmeldung();
