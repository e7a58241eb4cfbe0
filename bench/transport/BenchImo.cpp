// The IMO declaration register (Kurierbench.h), whose list shows the master
// record as an ordinary row. The large store must open about as fast as the
// small one (within twice its time), since opening reads no more than the
// rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_B_GSEE.h"
#include "transport/TfrmRegieIMO.h"

#include <QDate>

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieIMO> erklaerungen(Tabelle_B_GSEE(), QStringLiteral("VorschlagNr_12"),
                                           {.datum = QDate(2024, 5, 2), .zeichen = QStringLiteral("X"),
                                            .schluesselbereich = false});
    return erklaerungen.laufen("BM_ImoRegisterOpen", argc, argv);
}
