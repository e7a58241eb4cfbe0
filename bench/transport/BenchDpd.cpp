// The DPD label register (Kurierbench.h), whose list shows the master record
// among the labels. The large store must open about as fast as the small one
// (within twice its time), since opening reads no more than the rows the
// list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_DPD.h"
#include "transport/TfrmRegieDPD.h"

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieDPD> labels(Tabelle_DPD(), QStringLiteral("VorschlagNr_28"),
                                     {.zeichen = {}, .schluesselbereich = false});
    return labels.laufen("BM_DpdRegisterOpen", argc, argv);
}
