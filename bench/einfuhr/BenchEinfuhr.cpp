// The import declaration's register.
//
// Opening on 100 declarations with 1,000 items and on 100,000 declarations
// with 1,000,000 items: creating it (the tables opened, the master record
// and its item checked), showing it with its list, the event loop run until
// the list has drawn, and closing it. The large store must open about as
// fast as the small one: the item count is kept where items change, so
// opening walks no declarations to recount them.
//
// Opening the item form on item 2, 997 and 998 of a declaration with 999
// items, built, shown, drawn and closed: item 2 and item 998 are the first
// items of their continuation sheets (the summary panel shown), item 997
// copies its sheet's summary from item 995 and stores it. The later items
// must open about as fast as item 2: the copy reads the sheet's first item
// by its number.
#include "../QtBenchMain.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"
#include "common/Positionsformular.h"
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

    explicit Store(int declarations, int items = 10)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchEinfuhr%1_%2").arg(declarations).arg(items));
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
                                         "SELECT x / ? + 1, x % ? + 1, '1 Kiste', 'Ware', '1.000,00', '19,00', "
                                         "'190,00' FROM n"),
                          {declarations * items - 1, items, items});
        database->execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F48_1_1\" = 'A00', \"F48_2_1\" = '190,00', "
                                         "\"G_summe\" = '190,00' WHERE (\"POS\" + 1) % 3 = 0"));
        transaction.commit();
        // The master record and its item exist before timing starts.
        TfrmRegieImport first(*database);
    }
};

// Freed before the application ends (see main).
std::map<std::pair<int, int>, std::unique_ptr<Store>> stores;

Store &store(int declarations, int items = 10)
{
    auto &entry = stores[{declarations, items}];
    if (!entry)
        entry = std::make_unique<Store>(declarations, items);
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

void BM_EinfuhrItemOpen(benchmark::State &state)
{
    Store &daten = store(10, 999);
    TfrmRegieImport regie(*daten.database);
    regie.kopf().findKey({1});
    db::Table &zeilen = *regie.regie().positionen();
    const int position = int(state.range(0));
    for (auto _ : state) {
        zeilen.findKey({1, position});
        zeilen.edit();
        Positionsformular form(regie, QStringLiteral("BelegNr.: 1"));
        form.show();
        QApplication::processEvents();
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.position());
    }
}
BENCHMARK(BM_EinfuhrItemOpen)->Arg(2)->Arg(997)->Arg(998)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
