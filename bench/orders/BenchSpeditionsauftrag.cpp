// The forwarding order printed on blank paper through its print dialog:
// order 10 fills one sheet, order 999 a hundred. Each further sheet of the
// long order must cost at most 1.5 times what a sheet of the short one does
// (timePrintRuns reports the cost per further page; the whole run of the
// short order, divided by its one page, is its cost per sheet).
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "orders/Speditionsauftrag.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "platform/db/Database.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

struct Store : Druckspeicher
{
    Store() : Druckspeicher({QStringLiteral("SPEDITIONSAUFTRAG")})
    {
        database.createTable(Tabelle_VERSAN());
        database.createTable(Tabelle_VPOS());
        database.createTable(Tabelle_S_PARAME());
        for (int positionen : {10, 999}) {
            database.execute(QStringLiteral("INSERT INTO \"VERSAN\" (\"BELEGNR\", \"DATUM\", \"S1_1\", \"S2_1\", "
                                            "\"S6_1\", \"S11_1\", \"S11_2\", \"S12_1\", \"S9_1\", \"S10_1\", "
                                            "\"S14_1\", \"S15_1\", \"S25_1\", \"S27_1\", \"S28_1\", \"S31_1\", "
                                            "\"S32_1\", \"W1\", \"S35_1\", \"S40_1\") VALUES (?, ?, "
                                            "'Maschinenbau GmbH', '4711', ?, 'Buyer Ltd', 'Harbour Road 5', 17, "
                                            "'Spedition Nord', 3, 'Lager 2', 'Vorsicht Glas', ?, ?, ?, 'frei Haus', "
                                            "'12500', 'EUR', 'Rechnung', 'LKW')"),
                             {positionen, QDate(2024, 5, 2), QDate(2024, 5, 3), positionen * 2, positionen * 0.5,
                              positionen * 100.25});
            db::Transaction transaktion(database);
            for (int pos = 1; pos <= positionen; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"VPOS\" (\"BELEGNR\", \"POS\", \"S18\", \"S20\", \"S21\", "
                                                "\"S22\", \"S19\", \"S23\", \"S24\") VALUES (?, ?, ?, 'Kiste', '2', "
                                                "'Maschinenteile aus Stahl', 2, 0.5, 100.25)"),
                                 {positionen, pos, QStringLiteral("KI %1").arg(pos)});
            transaktion.commit();
        }
    }
};

void printForwardingOrder(benchmark::State &state)
{
    druckdialogMessen(state, Speditionsauftrag(), benchStoreHolen<Store>(), state.range(0) == 10);
}
BENCHMARK(printForwardingOrder)->Arg(10)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
