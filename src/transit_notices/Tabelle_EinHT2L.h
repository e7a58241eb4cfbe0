#pragma once

#include "platform/db/TableDef.h"

// The T2L headers, keyed by BelegNr; the date kept as text.
db::TableDef Tabelle_EinHT2L();
