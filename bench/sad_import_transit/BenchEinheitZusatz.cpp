// The register of supplementary sheets for inward processing.
//
// Opening on 100 and on 100,000 sheets, each with every box filled: creating it
// (the tables opened, the master record checked), showing it with its list, the
// event loop run until the lists are at rest (Listenruhe.h: a fresh connection,
// the middle document), and closing it. The large store must open about as fast
// as the small one (within twice its time), since opening reads no more than
// the rows the list shows.
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Tabelle_EinZus.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"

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

    explicit Store(int sheets)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchEinheitZusatz%1").arg(sheets));
        database->setPath(folder.path());
        database->open();
        const db::TableDef einZus = Tabelle_EinZus();
        database->createTable(einZus);
        database->createTable(Tabelle_S_PARAME());
        // Every text box as long as it holds, every tick set.
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_EinheitZusatz\") VALUES (1, 1)"));
        belegeAnlegen(*database, einZus, sheets,
                      QStringLiteral("Zollbeleg %1 vom 02.05.2024, Hauptzollamt Hamburg-Hafen"), QDate(2024, 5, 2));
        transaction.commit();
        // The master record exists before timing starts.
        TFormRegieEinheitZusatz first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int sheets)
{
    auto &entry = stores[sheets];
    if (!entry)
        entry = std::make_unique<Store>(sheets);
    return *entry;
}

void BM_EinheitZusatzRegisterOpen(benchmark::State &state)
{
    Store &data = store(int(state.range(0)));
    registerOeffnen<TFormRegieEinheitZusatz>(state, *data.database, int(state.range(0)));
}
BENCHMARK(BM_EinheitZusatzRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
