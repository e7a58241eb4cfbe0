/*
 * Adds eight master tables to the given test database by looping over their definitions; the line
 * form tests call it once the order's own tables exist, then insert the few goods, package kinds
 * and articles they look up.
 */
#pragma once

// The master tables the order's forms and lookups read besides its own.

#include "common/dienste/Tabelle_S_SPRACH.h"
#include "masterdata/Tabelle_S_ARTIST.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "masterdata/Tabelle_S_SPEDIT.h"
#include "masterdata/Tabelle_S_VERSAN.h"
#include "masterdata/Tabelle_S_WARENN.h"
#include "platform/db/Database.h"

inline void auftragsstammAnlegen(db::Database &datenbank)
{
    for (const db::TableDef &def : {Tabelle_S_WARENN(), Tabelle_S_PACKST(), Tabelle_S_ARTIST(), Tabelle_S_SPRACH(),
                                    Tabelle_S_KUNDEN(), Tabelle_S_SPEDIT(), Tabelle_S_VERSAN(), Tabelle_S_LANDBZ()})
        datenbank.createTable(def);
}
