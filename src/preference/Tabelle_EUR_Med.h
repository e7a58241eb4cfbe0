#pragma once

#include "platform/db/TableDef.h"

// The EUR-MED movement certificates, front and exporter's declaration in one
// record, keyed by Belegnr; 2000000000 is the master record.
db::TableDef Tabelle_EUR_Med();
