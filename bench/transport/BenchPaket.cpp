// The international parcel card register (Kurierbench.h). The large store
// must open about as fast as the small one (within twice its time), since
// opening reads no more than the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/TfrmRegiePaket.h"

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegiePaket> karten(Tabelle_B_PACKET(), QStringLiteral("VorschlagNr_15"));
    return karten.laufen("BM_PaketRegisterOpen", argc, argv);
}
