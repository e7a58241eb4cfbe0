#pragma once

#include "platform/db/TableDef.h"

// The EUR.1 movement certificates, front and back side in one record, keyed
// by Belegnr; 2000000000 is the master record.
db::TableDef Tabelle_EUR1();
