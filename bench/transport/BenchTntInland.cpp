// The TNT domestic consignment note register, whose list shows the master
// record as its last row.
//
// Opening on 100 and on 100,000 notes, every text field as long as it
// holds and every flag set: creating it (the tables opened, the master
// record checked), showing it (the note last left current looked up, the
// commands set), the event loop run until the list has drawn, and closing
// it (the current number kept). The large store must open about as fast as
// the small one (within twice its time), since opening reads no more than
// the rows the list shows.
#include "../Belegbestand.h"
#include "../QtBenchMain.h"
#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/TfrmRegieTNTInland.h"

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

    explicit Store(int notes)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchTntInland%1").arg(notes));
        database->setPath(folder.path());
        database->open();
        const db::TableDef table = Tabelle_B_PDIEN1();
        database->createTable(table);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_171\") VALUES (1, 1)"));
        belegeAnlegen(*database, table, notes, QStringLiteral("Mustermann Versand GmbH %1 Hafenstrasse und Lager Nord"),
                      QDate(2024, 5, 2));
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieTNTInland first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int notes)
{
    auto &entry = stores[notes];
    if (!entry)
        entry = std::make_unique<Store>(notes);
    return *entry;
}

void BM_TntInlandRegisterOpen(benchmark::State &state)
{
    const int notes = int(state.range(0));
    Store &data = store(notes);
    // The clerk last left a note in the middle of the list.
    AktuelleBelegNr = notes / 2;
    for (auto _ : state) {
        TfrmRegieTNTInland regie(*data.database);
        regie.show();
        QApplication::processEvents();
        if (regie.kopf().field(0).asInteger() != notes / 2)
            state.SkipWithError("the list is not on the note last left current");
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_TntInlandRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
