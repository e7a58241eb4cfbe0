// The UPS waybill register (Kurierbench.h). The large store must open about
// as fast as the small one (within twice its time), since opening reads no
// more than the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/TfrmRegieUPS.h"

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieUPS> frachtbriefe(Tabelle_B_UPS(), QStringLiteral("VorschlagNr_22"));
    return frachtbriefe.laufen("BM_UpsRegisterOpen", argc, argv);
}
