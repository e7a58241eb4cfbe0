// The German Parcel and domestic parcel card registers (Kurierbench.h). Both
// list their master record as a row, so neither sets a key range. The
// large store must open about as fast as the small one (within twice its
// time), since opening reads no more than the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_German.h"
#include "transport/Tabelle_PacketInland.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "transport/TfrmRegiePaketInland.h"

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieGermanParcel> label(Tabelle_German(), QStringLiteral("VorschlagNr_27"),
                                             {.schluesselbereich = false});
    Kurierbench<TfrmRegiePaketInland> karten(Tabelle_PacketInland(), QStringLiteral("VorschlagNr_PacketInland"),
                                             {.schluesselbereich = false});
    label.anmelden("BM_GermanParcelRegisterOpen");
    karten.anmelden("BM_PaketInlandRegisterOpen");
    return runQtBenchmarks(argc, argv, [&] {
        label.freigeben();
        karten.freigeben();
    });
}
