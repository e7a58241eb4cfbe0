// An export declaration becomes a T1/T2 transit declaration through its
// declared transfer (header and items read through the export register,
// the transit declaration made from its master in the transit register,
// the country name looked up, every item a line, the line count and form
// counters stored, one transaction): 999 items against 10, per item. Each
// transit declaration is removed again outside the timing.
#include "../QtBenchMain.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Uebertragung.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "sad_export/Umwandlungen.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/Versandanmeldung.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Declaration n holds n items.
constexpr int wenige = 10;
constexpr int viele = 999;

// Two export declarations, numbers 10 and 999, lie side by side, so both sizes run on the same
// store.
struct Store
{
    QTemporaryDir folder;
    // The country master is read where the program keeps it.
    db::Database *database = &db::Database::alias(QStringLiteral("Z_Tavero"));

    Store()
    {
        // alias() hands out a database this struct does not own, so its path is set here and
        // ~Store closes it instead of deleting it.
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &def : {Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_AUSFUHR(), Tabelle_AUSFOLG(),
                                        Tabelle_S_PARAME(), Tabelle_S_LANDBZ()})
            database->createTable(def);
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_1_1\") VALUES (1, 1)"));
        // The header's f34_1 holds the same '004'; the check in the loop expects the name found by
        // it in f8_5.
        database->execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\") VALUES ('004', 'Afghanistan')"));
        for (const int items : {wenige, viele}) {
            database->execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f8_1\", "
                                             "\"f2_1\", \"f34_1\", \"f7\") VALUES (?, ?, ?, 'Kunde GmbH', "
                                             "'Versender AG', '004', 'REF-7')"),
                              {items, QDate(2024, 5, 2), items});
            // The first value bounds the recursion, the second is the number written: {10, 10}
            // gives items 1 to 10 of declaration 10.
            database->execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", \"f31_3\", "
                               "\"f33_1\", \"f35_1\", \"f38\", \"f44_1\") SELECT ?, x, x || ' KT', 'Laptops Modell ' || x, "
                               "'Zubehör', '84713000', '12,5', '10', 'N380' FROM n"),
                {items, items});
        }
        transaction.commit();
        // The masters exist before timing starts.
        TfrmRegie ausfuhr(Ausfuhranmeldung(), *database);
        // Needed only for the master it leaves behind; it is gone when the constructor ends.
        TfrmRegie versand(Versandanmeldung(), *database);
    }
    // The body runs before `folder` is destroyed, so the database is closed when its files are
    // removed.
    ~Store() { database->close(); }
};

// Emptied by main's last step; left to static destruction, it would close the database after the
// application is gone.
std::unique_ptr<Store> store;

Store &daten()
{
    // The benchmark calls this before its loop, so the set-up is not timed, and the second size
    // finds the store made.
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

void BM_TransferToTransit(benchmark::State &state)
{
    // Both the declaration's number and its item count. per_item divides a round's time by it: 50
    // ms for 999 items shows as about 50 µs.
    const int items = int(state.range(0));
    Store &speicher = daten();
    Belegregister ausfuhr(Ausfuhranmeldung(), *speicher.database);
    ausfuhr.oeffnen();
    Belegregister versand(Versandanmeldung(), *speicher.database);
    versand.oeffnen();
    const Uebertragung &uebertragung = AusfuhranmeldungZuVersandanmeldung();
    constexpr int ziel = 1;
    for (auto _ : state) {
        ausfuhr.kopf().findKey({items});
        const Uebertragungsquelle werte(ausfuhr, uebertragung);
        // The lambda borrows `werte` by reference and copies nothing, so `werte` has to live
        // through this call; being local to the round, it does.
        versand.folgebelegAnlegen(ziel, [&](Belegregister &regie) { werte.fuellen(regie); }, uebertragung.art.anfang);
        state.PauseTiming();
        // F5 is compared as text, "10" or "999". With the country name it shows that both the
        // counting and the lookup took place, so a round that skipped either is reported.
        if (versand.kopf().fieldByName(QStringLiteral("F5")).asString() != QString::number(items)
            || versand.kopf().fieldByName(QStringLiteral("f8_5")).asString() != QLatin1String("Afghanistan"))
            state.SkipWithError("the transit declaration is not as made");
        // Lines and header are deleted past the register to free number 1 for the next round;
        // refresh() then has the header read again.
        speicher.database->execute(QStringLiteral("DELETE FROM \"AUSFOLG\" WHERE \"belegnr\" = ?"), {ziel});
        speicher.database->execute(QStringLiteral("DELETE FROM \"AUSFUHR\" WHERE \"belegnr\" = ?"), {ziel});
        versand.kopf().refresh();
        state.ResumeTiming();
    }
    // Time per item.
    state.counters["per_item"] = benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate
                                                               | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TransferToTransit)->Arg(wenige)->Arg(viele)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Runs before runQtBenchmarks, hence before a Store builds the first register.
    sad_import_transit::familienAnmelden();
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
