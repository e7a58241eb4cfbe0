// Opening an entry form with three lists of lines (an order's articles,
// calculation lines and packages, each on a page of its own) on a document
// with 1,000 lines in each table, against the same form on a document with
// 10 in each: built, shown, the event loop run until the grids have drawn,
// and closed. The large document must open about as fast, since a grid
// reads no more than the rows it shows.
#include "../../tests/common/Auftragsart.h"
#include "../QtBenchMain.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using auftragsart::auftrag;

// Document 1 with 10 lines in each table, document 2 with 1,000.
struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store()
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchZeilengruppen"));
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &tabelle : auftragsart::tabellen())
            database->createTable(tabelle);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\") VALUES (1, 3)"));
        for (const auto &[nummer, zeilen] : {std::pair{1, 10}, std::pair{2, 1000}}) {
            database->execute(QStringLiteral("INSERT INTO \"AKOPF\" (\"BelegNr\", \"Datum\", \"Name\") VALUES (?, ?, 'Kunde')"),
                              {nummer, QDate(2024, 3, 1)});
            for (const char *tabelle : {"AARTIKEL", "ATEXTE", "APACK"})
                database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
                                                 "x < ?) INSERT INTO \"%1\" SELECT ?, x, 'Zeile ' || x FROM n")
                                      .arg(QLatin1String(tabelle)),
                                  {zeilen, nummer});
        }
        transaction.commit();
    }
};

std::unique_ptr<Store> store;

void BM_EntryFormThreeLineLists(benchmark::State &state)
{
    if (!store)
        store = std::make_unique<Store>();
    TfrmRegie regie(auftrag(), *store->database);
    const int nummer = state.range(0) == 10 ? 1 : 2;
    for (auto _ : state) {
        regie.kopf().findKey({nummer});
        Belegformular form(regie, QStringLiteral("BelegNr: %1").arg(nummer));
        form.show();
        form.seiten()->zeigen(1);
        QApplication::processEvents();
        form.seiten()->zeigen(2);
        QApplication::processEvents();
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EntryFormThreeLineLists)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
