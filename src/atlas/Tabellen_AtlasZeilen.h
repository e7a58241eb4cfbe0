#pragma once

#include "platform/db/TableDef.h"

// The lines of an ATLAS declaration. Under the header (BelegNr, Pos): the
// goods items, the seals and the countries of the route. Under a goods item
// (BelegNr, WarenPos = the item's Pos, their own Pos): its previous
// documents, packages, containers and documents.
db::TableDef Tabelle_AtlasWare();
db::TableDef Tabelle_AtlasVerschluss();
db::TableDef Tabelle_AtlasRoute();
db::TableDef Tabelle_AtlasVorpapier();
db::TableDef Tabelle_AtlasPackst();
db::TableDef Tabelle_AtlasContainer();
db::TableDef Tabelle_AtlasUnterlage();

// The document codes an item's documents take their code and qualifier from.
db::TableDef Tabelle_S_Unterlagen();
