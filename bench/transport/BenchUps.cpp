// The UPS waybill register, whose list hides the master record by a key
// range.
//
// Opening on 100 and on 100,000 waybills, every text field as long as it
// holds: creating it (the tables opened, the master record checked),
// showing it (the key range set, the waybill last left current looked up
// inside it, the editing commands set), the event loop run until the list
// has drawn, and closing it (the current number kept). The large store must
// open about as fast as the small one (within twice its time), since
// opening reads no more than the rows the list shows.
#include "../Belegbestand.h"
#include "../QtBenchMain.h"
#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/TfrmRegieUPS.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Store(int waybills)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchUps%1").arg(waybills));
        database->setPath(folder.path());
        database->open();
        const db::TableDef ups = Tabelle_B_UPS();
        database->createTable(ups);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_22\") VALUES (1, 1)"));
        belegeAnlegen(*database, ups, waybills, QStringLiteral("Mustermann Versand GmbH %1 Hafenstrasse und Lager Nord"),
                      QStringLiteral("02.05.2024"), QStringLiteral("N"));
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieUPS first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int waybills)
{
    auto &entry = stores[waybills];
    if (!entry)
        entry = std::make_unique<Store>(waybills);
    return *entry;
}

void BM_UpsRegisterOpen(benchmark::State &state)
{
    const int waybills = int(state.range(0));
    Store &daten = store(waybills);
    // The clerk last left a waybill in the middle of the list.
    AktuelleBelegNr = waybills / 2;
    for (auto _ : state) {
        TfrmRegieUPS regie(*daten.database);
        regie.show();
        QApplication::processEvents();
        if (!regie.kopf().hasRange() || regie.kopf().field(0).asInteger() != waybills / 2)
            state.SkipWithError("the list is not on the waybill inside the key range");
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_UpsRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
