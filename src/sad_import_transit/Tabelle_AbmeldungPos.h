#pragma once

#include "platform/db/TableDef.h"

// The goods positions of box 4 of a discharge notice, keyed by BELEGNR and
// POS, numbered from 1 without gaps.
db::TableDef Tabelle_AbmeldungPos();
