// The TNT domestic consignment note register (Kurierbench.h), whose list
// shows the master record as its last row. The large store must open about
// as fast as the small one (within twice its time), since opening reads no
// more than the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/TfrmRegieTNTInland.h"

#include <QDate>

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieTNTInland> notes(Tabelle_B_PDIEN1(), QStringLiteral("VorschlagNr_171"),
                                          {.datum = QDate(2024, 5, 2), .zeichen = {}, .schluesselbereich = false});
    return notes.laufen("BM_TntInlandRegisterOpen", argc, argv);
}
