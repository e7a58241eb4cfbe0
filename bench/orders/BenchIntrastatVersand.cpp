// The order register's monthly Intrastat run over 1,000 and over 100,000
// order lines of one month (invoices of ten positions, 60 groups of member
// state, region and commodity code, every tenth invoice a credit note):
// reading the month, summing, and writing the dispatch declaration in one
// transaction under the number after the highest. The entry form is not
// opened. The declaration is removed again outside the timing. Compare the
// time per line of both sizes.
#include "../QtBenchMain.h"
#include "Auftragslager.h"
#include "common/register/Belegregister.h"
#include "intrastat/Familien.h"
#include "intrastat/Intrastat.h"
#include "intrastat/IntrastatTabellen.h"
#include "orders/Auftrag.h"
#include "orders/IntrastatVersandlauf.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int positionenJeRechnung = 10;

struct Store : Auftragslager
{
    explicit Store(int zeilen) : Auftragslager(QStringLiteral("BenchIntrastat%1").arg(zeilen))
    {
        intrastat::tabellenAnmelden();
        database->createTable(Tabelle_INTRAV());
        database->createTable(Tabelle_INTRAV_X());
        db::Transaction transaction(*database);
        const int rechnungen = zeilen / positionenJeRechnung;
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"Reklau14\") "
                                         "SELECT x, ?, CASE WHEN x % 10 = 0 THEN '1' ELSE '' END FROM n"),
                          {rechnungen, QDate(2024, 3, 15)});
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                                         "INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"waren\", \"urland\", \"buland\", "
                                         "\"wabe1\", \"wabe2\", \"nettoges\", \"anzahl\", \"quersum\") "
                                         "SELECT x / ? + 1, x % ? + 1, '8471' || (3000 + x % 20), "
                                         "CASE x % 3 WHEN 0 THEN 'FR' WHEN 1 THEN 'AT' ELSE 'IT' END, '0' || (x % 2), "
                                         "'Ware ' || (x % 20), 'Beschreibung', 12.5, 2, 250.4 FROM n"),
                          {zeilen, positionenJeRechnung, positionenJeRechnung});
        transaction.commit();
        // The masters exist before timing starts.
        Belegregister(Auftragsdaten(), *database).oeffnen();
        Belegregister(IntrastatVersendung(), *database).oeffnen();
    }
};

std::map<int, std::unique_ptr<Store>> stores;

void BM_IntrastatMonthlyRun(benchmark::State &state)
{
    const int zeilen = int(state.range(0));
    auto &store = stores[zeilen];
    if (!store)
        store = std::make_unique<Store>(zeilen);
    db::Database &datenbank = *store->database;
    Belegregister auftraege(Auftragsdaten(), datenbank);
    auftraege.oeffnen();
    Belegregister versand(IntrastatVersendung(), datenbank);
    versand.oeffnen();
    for (auto _ : state) {
        const Versandmonat summen = VersandmonatSammeln(auftraege, 3, 2024);
        const qint64 nummer = versand.folgebelegUnterFreierNummer(
            [&] { return versand.nummerNachDerHoechsten(); },
            [&](Belegregister &ziel) { VersandmonatEintragen(ziel, summen, 3, 2024, {}); });
        state.PauseTiming();
        if (summen.zeilen.zeilen().size() != 60 || nummer != 1)
            state.SkipWithError("the declaration is not as expected");
        db::Transaction weg(datenbank);
        versand.entfernen(nummer);
        weg.commit();
        state.ResumeTiming();
    }
    versand.schliessen();
    auftraege.schliessen();
    state.counters["per_line"] =
        benchmark::Counter(double(zeilen), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IntrastatMonthlyRun)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
