#pragma once

#include "platform/db/TableDef.h"

// B_ATA1: the carnet's goods list, keyed by belegnr and nr: opening texts,
// goods and closing texts in one sequence of numbers.
db::TableDef Tabelle_B_ATA1();
