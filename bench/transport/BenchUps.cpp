// The UPS waybill register (Kurierbench.h): opening on 100 and on 100,000
// waybills. The large store must open about as fast as the small one
// (within twice its time), since opening reads no more than the rows the
// list shows.
#include "../QtBenchMain.h"
#include "Kurierbench.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/TfrmRegieUPS.h"

namespace {

Kurierbench<TfrmRegieUPS> frachtbriefe(Tabelle_B_UPS(), QStringLiteral("VorschlagNr_22"));

void BM_UpsRegisterOpen(benchmark::State &state)
{
    frachtbriefe.registerOeffnen(state);
}
BENCHMARK(BM_UpsRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { frachtbriefe.freigeben(); });
}
