/*
 * Calls the registration function of one module after another and holds no definitions itself. The
 * calls run in three steps: tables first, then the page kinds, then the families. A module that
 * gains tables or families of its own needs its call in the matching step, or the callers of this
 * function will not get them.
 */
#include "Tabellen.h"

#include "atlas/Familien.h"
#include "atlas/Tabellen.h"
#include "common/dienste/Tabellen.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "masterdata/Tabellen.h"
#include "national_forms/Familien.h"
#include "national_forms/Tabellen.h"
#include "orders/Familien.h"
#include "orders/Tabellen.h"
#include "preference/Familien.h"
#include "preference/Tabellen.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabellen.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabellen.h"
#include "transit_notices/BvdTabellen.h"
#include "transit_notices/Familien.h"
#include "transit_notices/T5Tabellen.h"
#include "transit_notices/TabellenT2L.h"
#include "transit_notices/ZollmitteilungTabellen.h"
#include "transport/Familien.h"
#include "transport/Gefahrgutseitenarten.h"
#include "transport/Tabellen.h"

#include "platform/db/Schema.h"

void alleTabellenAnmelden()
{
    common::tabellenAnmelden();
    masterdata::tabellenAnmelden();
    orders::tabellenAnmelden();
    sad_export::tabellenAnmelden();
    preference::tabellenAnmelden();
    sad_import_transit::tabellenAnmelden();
    transit_notices::t2lTabellenAnmelden();
    preference::tabellenAnmelden();
    transport::tabellenAnmelden();
    transit_notices::bvdTabellenAnmelden();
    transit_notices::t5TabellenAnmelden();
    transit_notices::zollmitteilungTabellenAnmelden();
    national_forms::tabellenAnmelden();
    intrastat::tabellenAnmelden();
    atlas::tabellenAnmelden();
    // The page kinds come from transport alone, after the table calls and before the first family
    // call.
    transport::seitenartenAnmelden();
    sad_export::familienAnmelden();
    sad_import_transit::familienAnmelden();
    preference::familienAnmelden();
    transport::familienAnmelden();
    // One call covers the families of transit_notices, whereas its tables are registered by four
    // separate calls above.
    transit_notices::familienAnmelden();
    national_forms::familienAnmelden();
    intrastat::familienAnmelden();
    atlas::familienAnmelden();
    orders::familienAnmelden();
}
