// The entry forms of the export and the transit declaration and the T2L opening on a
// declaration with 1 item and on one with 999 items: created on the
// register's tables (the master's first item read for the pre-fill, the
// fixed fields applied), shown with its item list, the event loop run until
// the list is at rest, and closed (the close query and the posts included).
// The large declaration must open about as fast as the small one: the list
// reads only the rows it shows. Each opening on a fresh connection, the
// register made anew outside the timing (Listenruhe.h).
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/register/Belegformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "sad_export/TfrmRegieAE.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"
#include "transit_notices/Tabelle_EinFT2L.h"
#include "transit_notices/Tabelle_EinHT2L.h"
#include "transit_notices/TfrmRegieT2L.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// One family's tables in a store of their own: declaration 1 with 1 item,
// declaration 999 with 999 items, and its register on them. The item's goods
// number goes into `warenNr`.
struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TfrmRegie> regie;

    Store(const QString &name, const db::TableDef &kopf, const db::TableDef &positionen, const QString &vorschlag,
          const std::function<std::unique_ptr<TfrmRegie>(db::Database &)> &registerMachen,
          const QString &warenNr = QStringLiteral("f33_1"))
    {
        database = std::make_unique<db::Database>(name);
        database->setPath(folder.path());
        database->open();
        database->createTable(kopf);
        database->createTable(positionen);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"%1\") VALUES (1, 1)").arg(vorschlag));
        const QString kopfTabelle = database->quote(kopf.name);
        const QString positionenTabelle = database->quote(positionen.name);
        for (int nummer : {1, 999}) {
            database->execute(QStringLiteral("INSERT INTO %1 (\"belegnr\", \"datum\", \"f8_1\") VALUES (?, ?, 'Kunde')")
                                  .arg(kopfTabelle),
                              {nummer, QDate(2024, 5, 2)});
            database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                             "INSERT INTO %1 (\"belegnr\", \"pos\", %2, \"f31_1\", \"f31_2\") "
                                             "SELECT ?, x, '84713000', '1 KT', 'Ware ' || x FROM n")
                                  .arg(positionenTabelle, database->quote(warenNr)),
                              {nummer, nummer});
        }
        transaction.commit();
        machen = registerMachen;
        regie = machen(*database);
    }

    // The register anew on a fresh connection (outside the timing), on `nummer`.
    void frischAuf(benchmark::State &state, int nummer)
    {
        state.PauseTiming();
        regie.reset();
        database->close();
        database->open();
        AktuelleBelegNr = nummer;
        regie = machen(*database);
        regie->kopf().findKey({nummer});
        state.ResumeTiming();
    }

    std::function<std::unique_ptr<TfrmRegie>(db::Database &)> machen;
};

Store &ausfuhr()
{
    static Store daten(QStringLiteral("BenchEingabe"), Tabelle_EINHEIT(), Tabelle_EINFOLG(),
                       QStringLiteral("VorschlagNr_1_1"),
                       [](db::Database &datenbank) { return std::make_unique<TfrmRegieAE>(datenbank); });
    return daten;
}

Store &versand()
{
    static Store daten(QStringLiteral("BenchVersand"), Tabelle_AUSFUHR(), Tabelle_AUSFOLG(),
                       QStringLiteral("VorschlagNr_20"),
                       [](db::Database &datenbank) { return std::make_unique<TfrmRegieT1_T2>(datenbank); });
    return daten;
}

Store &t2l()
{
    static Store daten(QStringLiteral("BenchT2L"), Tabelle_EinHT2L(), Tabelle_EinFT2L(), QStringLiteral("Vorschlag_T2L"),
                       [](db::Database &datenbank) { return std::make_unique<TfrmRegieT2L>(datenbank); },
                       QStringLiteral("F33"));
    return daten;
}

void formOeffnen(benchmark::State &state, Store &daten)
{
    const int nummer = int(state.range(0));
    for (auto _ : state) {
        daten.frischAuf(state, nummer);
        eingabeformularOeffnen(*daten.regie, nummer);
    }
}

void BM_EntryFormOpen(benchmark::State &state)
{
    formOeffnen(state, ausfuhr());
}
BENCHMARK(BM_EntryFormOpen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

void BM_TransitEntryFormOpen(benchmark::State &state)
{
    formOeffnen(state, versand());
}
BENCHMARK(BM_TransitEntryFormOpen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

void BM_T2LEntryFormOpen(benchmark::State &state)
{
    formOeffnen(state, t2l());
}
BENCHMARK(BM_T2LEntryFormOpen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] {
        ausfuhr().regie.reset();
        versand().regie.reset();
        t2l().regie.reset();
    });
}
