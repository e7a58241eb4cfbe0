// The international parcel card register (Kurierbench.h): opening on 100 and
// on 100,000 cards. The large store must open about as fast as the small
// one (within twice its time), since opening reads no more than the rows the
// list shows.
#include "../QtBenchMain.h"
#include "Kurierbench.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/TfrmRegiePaket.h"

namespace {

Kurierbench<TfrmRegiePaket> karten(Tabelle_B_PACKET(), QStringLiteral("VorschlagNr_15"));

void BM_PaketRegisterOpen(benchmark::State &state)
{
    karten.registerOeffnen(state);
}
BENCHMARK(BM_PaketRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { karten.freigeben(); });
}
