/*
 * Collects the table definitions of the order documents and hands them to the schema catalogue
 * under one shared alias. Each definition is built by its own function and passed on at once;
 * nothing is kept here.
 */
#include "orders/Tabellen.h"

#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "orders/Tabelle_LIEFER1.h"
#include "orders/Tabelle_LIEFER2.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "platform/db/Schema.h"

namespace orders {

void tabellenAnmelden()
{
    // One alias for all tables, so headers and their lines belong to the same data store. A new
    // table needs its include above and a line below.
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_RECHNUNG());
    db::Schema::registerTable(alias, Tabelle_ARTIKE());
    db::Schema::registerTable(alias, Tabelle_TEXTE());
    db::Schema::registerTable(alias, Tabelle_PACK());
    db::Schema::registerTable(alias, Tabelle_B_PALI());
    db::Schema::registerTable(alias, Tabelle_B_PALI2());
    db::Schema::registerTable(alias, Tabelle_VERSAN());
    db::Schema::registerTable(alias, Tabelle_VPOS());
    db::Schema::registerTable(alias, Tabelle_LIEFER1());
    db::Schema::registerTable(alias, Tabelle_LIEFER2());
    db::Schema::registerTable(alias, Tabelle_Logistik());
    db::Schema::registerTable(alias, Tabelle_LogPos());
}

} // namespace orders
