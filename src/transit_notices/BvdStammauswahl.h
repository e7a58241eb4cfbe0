#pragma once

#include "common/eingabe/Eingabeauswahl.h"

namespace db {
class Database;
}

// The accompanying document's lookups into the master data: a picker
// gives a number (or the goods number's parts), and the row is read anew by
// it with bound values. A cancelled picker or a number without a row gives
// nothing, so nothing is written.
namespace transit_notices {

// The customer of that number with every column; "LandBez" the name of its
// country where the country table has one.
Auswahlergebnis kundeNachNummer(db::Database &datenbank, int nummer);
Auswahlergebnis spediteurNachNummer(db::Database &datenbank, int nummer);
// "waren;waren2;waren3;waren4" as the goods picker gives it: the row with
// exactly these four parts, empty ones included.
Auswahlergebnis wareNachTeilen(db::Database &datenbank, const QString &teile);

// Registers "AuswahlKundeNr", "AuswahlSpediteurNr", "AuswahlLandBezeichnung"
// and "AuswahlWarenNrTeile" on the program's data store.
void bvdAuswahlenAnmelden();

} // namespace transit_notices
