// An order becomes an export declaration: its header, calculation lines and
// positions read through the order's register, the positions grouped into
// items by goods number, origin and region (three positions to an item),
// the items' passes (masses, origins, the delivery term's adjustment), and
// the declaration made from its master with its items and their count, in
// one write. An order of 999 positions against one of 10, each per
// position ("je Position"): the grouping must not search the items for each
// position. The declaration is removed again outside the timing.
#include "../QtBenchMain.h"
#include "Auftragslager.h"
#include "common/register/Belegregister.h"
#include "common/register/Uebertragung.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_LIEFER.h"
#include "orders/Auftrag.h"
#include "orders/AuftragUmwandlungen.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Store : Auftragslager
{
    Store() : Auftragslager(QStringLiteral("BenchAuftragAusfuhr"))
    {
        for (const db::TableDef &def : {Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_S_LANDBZ(), Tabelle_S_LIEFER()})
            database->createTable(def);
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_1_1\" = 1"));
        database->execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\", \"Zug\", \"Verfahren1\", "
                                         "\"Verfahren2\") VALUES ('004', 'Deutschland', 'DE', 'EX', '1000', '000'), "
                                         "('001', 'Frankreich', 'FR', 'EU', '1040', '001'), "
                                         "('400', 'Vereinigte Staaten', 'US', 'EX', '1000', '002')"));
        database->execute(QStringLiteral("INSERT INTO \"S_LIEFER\" (\"Lieferb\", \"Preis\") VALUES ('EXW', 0.5)"));
        database->execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"f20_1\") "
                                         "VALUES (2000000000, ?, 'EXW')"),
                          {QDate(2024, 1, 2)});
        for (const auto &[nummer, positionen] : {std::pair{1, 999}, std::pair{2, 10}}) {
            database->execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", \"land\", "
                                             "\"aufnr\", \"proforma\", \"Waehrung\", \"AnzPos\") "
                                             "VALUES (?, ?, 'Kunde GmbH', 'US', 'A-1', 'N', 'EUR', ?)"),
                              {nummer, QDate(2024, 5, 2), positionen});
            database->execute(QStringLiteral("INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"quersum\") "
                                             "VALUES (?, 1, 'Endsumme', '12.345,67')"),
                              {nummer});
            // Three positions to a goods number, the goods numbers of German
            // and French origin by turns.
            database->execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"wabe1\", \"wabe2\", \"waren\", "
                               "\"urland\", \"buland\", \"bruttoges\", \"nettoges\", \"quersum\", \"anzahl\", "
                               "\"BesMassEinheit\") SELECT ?, x, 'Artikel ' || x, 'Datenverarbeitungsmaschinen', "
                               "'tragbar', printf('8471%04d', (x - 1) / 3), "
                               "CASE WHEN ((x - 1) / 3) % 2 = 0 THEN 'DE' ELSE 'FR' END, '', x * 1.5, x * 1.25, "
                               "x * 10.25, x, 1 FROM n"),
                {positionen, nummer});
        }
        transaction.commit();
    }
};

std::unique_ptr<Store> store;

Store &daten()
{
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

void BM_OrderToDeclaration(benchmark::State &state)
{
    const int nummer = int(state.range(0));
    const int positionen = int(state.range(1));
    const int items = (positionen + 2) / 3;
    Store &speicher = daten();
    Belegregister auftrag(Auftragsdaten(), *speicher.database);
    auftrag.oeffnen();
    Belegregister ausfuhr(Ausfuhranmeldung(), *speicher.database);
    ausfuhr.oeffnen();
    for (auto _ : state) {
        auftrag.kopf().findKey({nummer});
        const Uebertragung uebertragung = AuftragZuAusfuhr(auftrag);
        const Uebertragungsquelle quelle(auftrag, uebertragung);
        ausfuhr.folgebelegAnlegen(nummer, [&quelle](Belegregister &ziel) { quelle.fuellen(ziel); });
        state.PauseTiming();
        if (ausfuhr.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger() != items) {
            state.SkipWithError("the declaration has not every item");
            break;
        }
        speicher.database->execute(QStringLiteral("DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = ?"), {nummer});
        speicher.database->execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = ?"), {nummer});
        ausfuhr.kopf().refresh();
        state.ResumeTiming();
    }
    state.counters["je Position"] = benchmark::Counter(
        positionen, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OrderToDeclaration)->Args({1, 999})->Args({2, 10})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
