// The TNT worldwide note register, whose list hides the master record by a
// key range.
//
// Opening on 100 and on 100,000 notes, every text field as long as it holds,
// the flags ticked, the numbers set: creating it (the tables opened, the
// master record checked), showing it (the key range set, the note last left
// current looked up inside it, the editing commands set), the event loop run
// until the list has drawn, and closing it (the current number kept). The
// large store must open about as fast as the small one (within twice its
// time), since opening reads no more than the rows the list shows.
#include "../QtBenchMain.h"
#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/TfrmRegieTNTWorldWide.h"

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

    explicit Store(int notes)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchTntWeltweit%1").arg(notes));
        database->setPath(folder.path());
        database->open();
        const db::TableDef notesTable = Tabelle_B_PDIEN2();
        database->createTable(notesTable);
        database->createTable(Tabelle_S_PARAME());
        QStringList columns;
        QStringList values;
        for (const db::FieldDef &field : notesTable.fields) {
            QString value;
            if (field.name == QLatin1String("BelegNr"))
                value = QStringLiteral("x");
            else if (field.name == QLatin1String("Datum"))
                value = QStringLiteral("'02.05.2024'");
            else if (field.type == db::FieldType::Alpha && field.size == 1)
                value = QStringLiteral("'X'");
            else if (field.type == db::FieldType::Alpha)
                value = QStringLiteral("substr('Mustermann Versand GmbH ' || x || ' Hafenstrasse und Lager Nord', "
                                       "1, %1)")
                            .arg(field.size);
            else
                value = QStringLiteral("x % 97");
            columns << database->quote(field.name);
            values << value;
        }
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_172\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"B_PDIEN2\" (%1) SELECT %2 FROM n")
                              .arg(columns.join(u','), values.join(u',')),
                          {notes});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieTNTWorldWide first(*database);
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

void BM_TntWeltweitRegisterOpen(benchmark::State &state)
{
    const int notes = int(state.range(0));
    Store &data = store(notes);
    // The clerk last left a note in the middle of the list.
    AktuelleBelegNr = notes / 2;
    for (auto _ : state) {
        TfrmRegieTNTWorldWide regie(*data.database);
        regie.show();
        QApplication::processEvents();
        if (!regie.kopf().hasRange() || regie.kopf().field(0).asInteger() != notes / 2)
            state.SkipWithError("the list is not on the note inside the key range");
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_TntWeltweitRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
