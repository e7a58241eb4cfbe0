/*
 * Makes the tables of the transport documents known to db::Schema. tabellenAnmelden calls each
 * layout function once and hands the result to registerTable together with one shared alias.
 */
#include "transport/Tabellen.h"

#include "platform/db/Schema.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_DPD.h"
#include "transport/Tabelle_FEDEX.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/Tabelle_German.h"
#include "transport/Tabelle_PacketInland.h"
#include "transport/Tabelle_B_GSEE.h"
#include "transport/Tabelle_SHIP.h"
#include "transport/Tabelle_SHIP1.h"

namespace transport {

void tabellenAnmelden()
{
    // The print dialog TfrmCmr_d opens the tables CMR and Cmrfolg through this same alias, so a
    // change here has to be made there too.
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_CMR());
    db::Schema::registerTable(alias, Tabelle_Cmrfolg());
    db::Schema::registerTable(alias, Tabelle_B_UPS());
    db::Schema::registerTable(alias, Tabelle_DPD());
    db::Schema::registerTable(alias, Tabelle_B_DHL());
    db::Schema::registerTable(alias, Tabelle_FEDEX());
    db::Schema::registerTable(alias, Tabelle_B_PDIEN2());
    db::Schema::registerTable(alias, Tabelle_B_PDIEN1());
    db::Schema::registerTable(alias, Tabelle_B_PACKET());
    db::Schema::registerTable(alias, Tabelle_German());
    db::Schema::registerTable(alias, Tabelle_PacketInland());
    db::Schema::registerTable(alias, Tabelle_B_GSEE());
    db::Schema::registerTable(alias, Tabelle_SHIP());
    // The lines of the declarations whose headers are registered just above, a table of their own
    // as with CMR and Cmrfolg.
    db::Schema::registerTable(alias, Tabelle_SHIP1());
}

} // namespace transport
