// The DPD label register, whose list shows the master record among the
// labels.
//
// Opening on 100 and on 100,000 labels, every text field as long as it
// holds: creating it (the tables opened, the master record checked),
// showing it (the label last left current looked up), the event loop run
// until the list has drawn, and closing it. The large store must open about
// as fast as the small one (within twice its time), since opening reads no
// more than the rows the list shows.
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
        QStringList columns{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList values{QStringLiteral("x"), QStringLiteral("'02.05.2024'")};
        for (const db::FieldDef &field : dpd.fields) {
            if (field.type == db::FieldType::Alpha && field.size > 1 && field.name != QLatin1String("Datum")) {
                columns << database->quote(field.name);
                values << QStringLiteral("substr('Mustermann Versand GmbH ' || x || ' Hafenstrasse und Lager Nord', "
                                         "1, %1)")
                              .arg(field.size);
            }
        }
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_28\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"DPD\" (%1) SELECT %2 FROM n")
                              .arg(columns.join(u','), values.join(u',')),
                          {count});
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
