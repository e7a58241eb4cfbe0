// A logistics record becomes an export declaration through the declared
// transfer (the record's header and positions read through its register,
// the declaration started empty, the same-name copy, one item per
// position, boxes 3 and 5 and the item count stored, one transaction): a
// record of 999 positions against one of 10, per position. Each
// declaration is removed again outside the timing.
#include "../QtBenchMain.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Uebertragung.h"
#include "orders/Logistik.h"
#include "orders/LogistikUebertragungen.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store()
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchLogistik"));
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &def :
             {Tabelle_Logistik(), Tabelle_LogPos(), Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_S_PARAME()})
            database->createTable(def);
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_1_1\", \"VorschlagNr_24\") "
                                         "VALUES (1, 1, 1)"));
        // Record n holds n positions.
        for (int record : {10, 999}) {
            database->execute(QStringLiteral("INSERT INTO \"Logistik\" (\"BELEGNR\", \"DATUM\", \"F2_1\", \"F8_1\", "
                                             "\"F8_2\", \"F15\", \"F17_2\", \"F54_1\") VALUES (?, ?, 'Versender AG', "
                                             "'Kunde GmbH', 'Einkauf', '004', 'Frankreich', 'Hamburg')"),
                              {record, QDate(2024, 5, 2)});
            database->execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO \"LogPos\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F31_3\", "
                               "\"F33_1\", \"F34_1\", \"F35_1\", \"F37_1\", \"F37_2\", \"F38\", \"F46\", \"RET\", "
                               "\"DM\", \"EURO\") SELECT ?, x, x || ' KT', 'Laptops Modell ' || x, 'Zubehör', "
                               "'84713000', '276', '12,5', '1000', '0', '11', '250', 'False', 0, 1 FROM n"),
                {record, record});
        }
        transaction.commit();
        // The export declaration's master exists before timing starts.
        TfrmRegie ausfuhr(Ausfuhranmeldung(), *database);
    }

    void removeDeclaration(int number)
    {
        database->execute(QStringLiteral("DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = ?"), {number});
        database->execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = ?"), {number});
    }
};

std::unique_ptr<Store> store;

Store &daten()
{
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

// The record numbered as many as it has positions; items processed are the
// positions, so the rate reads per position.
void BM_LogistikZuAusfuhranmeldung(benchmark::State &state)
{
    const int positions = int(state.range(0));
    Store &speicher = daten();
    Belegregister logistik(Logistik(), *speicher.database);
    logistik.oeffnen();
    Belegregister ausfuhr(Ausfuhranmeldung(), *speicher.database);
    ausfuhr.oeffnen();
    const Uebertragung &uebertragung = LogistikZuAusfuhranmeldung();
    for (auto _ : state) {
        logistik.kopf().findKey({positions});
        const Uebertragungsquelle werte(logistik, uebertragung);
        ausfuhr.folgebelegAnlegen(positions, [&](Belegregister &ziel) { werte.fuellen(ziel); },
                                  uebertragung.art.anfang);
        state.PauseTiming();
        if (ausfuhr.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger() != positions
            || ausfuhr.kopf().fieldByName(QStringLiteral("F5")).asString() != QString::number(positions))
            state.SkipWithError("the declaration has not every item");
        speicher.removeDeclaration(positions);
        ausfuhr.kopf().refresh();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * positions);
}
BENCHMARK(BM_LogistikZuAusfuhranmeldung)->Arg(10)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    sad_export::familienAnmelden();
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
