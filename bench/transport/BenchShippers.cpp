// The shipper's declaration register (Kurierbench.h), whose list hides the
// master record by a key range. The large store must open about as fast as
// the small one (within twice its time), since opening reads no more than
// the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_SHIP.h"
#include "transport/Tabelle_SHIP1.h"
#include "transport/TfrmRegieShippers.h"

#include <QDate>

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieShippers> erklaerungen(Tabelle_SHIP(), QStringLiteral("VorschlagNr_21_2"),
                                                {.datum = QDate(2024, 5, 2), .zeichen = {}, .zeilentabellen = {Tabelle_SHIP1()}});
    return erklaerungen.laufen("BM_ShippersRegisterOpen", argc, argv);
}
