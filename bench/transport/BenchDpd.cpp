// The DPD label register, whose list shows the master record among the
// labels.
//
// Opening on 100 and on 100,000 labels, every text field as long as it
// holds: creating it (the tables opened, the master record checked),
// showing it (the label last left current looked up), the event loop run
// until the list has drawn, and closing it. The large store must open about
// as fast as the small one (within twice its time), since opening reads no
// more than the rows the list shows.
#include "../Belegbestand.h"
#include "../QtBenchMain.h"
#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_DPD.h"
#include "transport/TfrmRegieDPD.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Labels
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Labels(int count)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchDpd%1").arg(count));
        database->setPath(folder.path());
        database->open();
        const db::TableDef dpd = Tabelle_DPD();
        database->createTable(dpd);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_28\") VALUES (1, 1)"));
        belegeAnlegen(*database, dpd, count, QStringLiteral("Mustermann Versand GmbH %1 Hafenstrasse und Lager Nord"),
                      QStringLiteral("02.05.2024"));
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieDPD first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Labels>> stores;

Labels &labels(int count)
{
    auto &entry = stores[count];
    if (!entry)
        entry = std::make_unique<Labels>(count);
    return *entry;
}

void BM_DpdRegisterOpen(benchmark::State &state)
{
    const int count = int(state.range(0));
    Labels &data = labels(count);
    // The clerk last left a label in the middle of the list.
    AktuelleBelegNr = count / 2;
    for (auto _ : state) {
        TfrmRegieDPD regie(*data.database);
        regie.show();
        QApplication::processEvents();
        if (regie.kopf().field(0).asInteger() != count / 2)
            state.SkipWithError("the list is not on the label last left current");
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_DpdRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
