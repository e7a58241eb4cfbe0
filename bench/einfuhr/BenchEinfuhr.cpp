// The import declaration's register.
//
// Opening on 100 declarations with 1,000 items and on 100,000 declarations
// with 1,000,000 items: creating it (the tables opened, the master record
// and its item checked), showing it with its list, the event loop run until
// the list has drawn, and closing it. The large store must open about as
// fast as the small one: the item count is kept where items change, so
// opening walks no declarations to recount them.
#include "../QtBenchMain.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Store(int declarations)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchEinfuhr%1").arg(declarations));
        database->setPath(folder.path());
        database->open();
        database->createTable(Tabelle_S_IMPEIN());
        database->createTable(Tabelle_S_IMPFOL());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"F2_1\", "
                                         "\"F1_1\", \"F1_2\") SELECT x, ?, 10, 'Versender ' || x, 'IM', '4' FROM n"),
                          {declarations, QDate(2024, 5, 2)});
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", "
                                         "\"F47_2_1\", \"F47_3_1\", \"F47_4_1\") "
                                         "SELECT x / 10 + 1, x % 10 + 1, '1 Kiste', 'Ware', '1.000,00', '19,00', "
                                         "'190,00' FROM n"),
                          {declarations * 10 - 1});
        transaction.commit();
        // The master record and its item exist before timing starts.
        TfrmRegieImport first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int declarations)
{
    auto &entry = stores[declarations];
    if (!entry)
        entry = std::make_unique<Store>(declarations);
    return *entry;
}

void BM_EinfuhrRegisterOpen(benchmark::State &state)
{
    Store &daten = store(int(state.range(0)));
    for (auto _ : state) {
        TfrmRegieImport regie(*daten.database);
        regie.show();
        QApplication::processEvents();
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_EinfuhrRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
