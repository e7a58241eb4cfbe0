// The delivery note printed through its print dialog into a PDF: note 5
// has 5 lines, note 44 has 44, each line with five description lines, so
// the rows break the sheets (6 lines to a sheet) and every block is
// measured. Each further sheet of the long note must cost at most 1.5 times
// what the sheet of the short one does (timePrintRuns reports the cost per
// further page; the whole run of the short note is its cost per sheet).
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "orders/Lieferschein.h"
#include "orders/Tabelle_LIEFER1.h"
#include "orders/Tabelle_LIEFER2.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

struct Store : Druckspeicher
{
    Store() : Druckspeicher({QStringLiteral("LIEFERSCHEIN")})
    {
        database.createTable(Tabelle_LIEFER1());
        database.createTable(Tabelle_LIEFER2());
        database.createTable(Tabelle_S_PARAME());
        for (int zeilen : {5, 44}) {
            database.execute(QStringLiteral("INSERT INTO \"LIEFER1\" (\"BelegNr\", \"Datum\", \"L1_1\", \"L1_2\", "
                                            "\"L5_1\", \"L3_1\", \"L6_1\", \"L7_2\", \"L19_1\", \"L25_1\", "
                                            "\"Bemerk1\", \"Bemerk2\") VALUES (?, '02.05.2024', 'Kandrel GmbH', "
                                            "'Wareneingang', 'Maschinenbau AG', 'LS-4711', ?, ?, 'LKW', "
                                            "'Lager Bremen', 'Zerbrechlich', 'Bitte trocken lagern')"),
                             {zeilen, true, true});
            db::Transaction transaktion(database);
            for (int pos = 1; pos <= zeilen; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"LIEFER2\" VALUES (?, ?, ?, 'Maschinenteile aus Stahl', "
                                                "'verzinkt', 'in Holzkisten', 'je 25 kg', 'Palette 3', '12', 'Stk')"),
                                 {zeilen, pos, QStringLiteral("ART-%1").arg(pos)});
            transaktion.commit();
        }
    }
};

void printDeliveryNote(benchmark::State &state)
{
    druckdialogMessen(state, Lieferschein(), benchStoreHolen<Store>(), state.range(0) == 5);
}
BENCHMARK(printDeliveryNote)->Arg(5)->Arg(44)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
