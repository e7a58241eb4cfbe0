#pragma once

#include "platform/db/TableDef.h"

// B_ATA: the A.T.A. carnet's header (cover, vouchers and the totals of its
// goods list), keyed by belegnr.
db::TableDef Tabelle_B_ATA();
