// The A.TR. register.
//
// Opening on 100 and on 100,000 certificates, each with every box and goods
// line filled: creating it (the tables opened, the master record checked),
// showing it with its list, the event loop run until the list has drawn,
// and closing it. The large store must open about as fast as the small one
// (within twice its time), since opening reads no more than the rows the
// list shows.
#include "../QtBenchMain.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "preference/Tabelle_ATR.h"
#include "preference/TfrmRegieATR.h"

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

    explicit Store(int certificates)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchAtr%1").arg(certificates));
        database->setPath(folder.path());
        database->open();
        const db::TableDef atr = Tabelle_ATR();
        database->createTable(atr);
        database->createTable(Tabelle_S_PARAME());
        // Every text field as long as it holds.
        QStringList columns{QStringLiteral("\"Belegnr\""), QStringLiteral("\"Datum\"")};
        QStringList values{QStringLiteral("x"), QStringLiteral("?")};
        for (const db::FieldDef &field : atr.fields) {
            if (field.type == db::FieldType::Alpha && field.size > 1) {
                columns << QLatin1Char('"') + field.name + QLatin1Char('"');
                values << QStringLiteral("substr('Mustermann Export GmbH ' || x || ' Hafenstrasse und Lager Nord', "
                                         "1, %1)")
                              .arg(field.size);
            }
        }
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_13\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"ATR\" (%1) SELECT %2 FROM n")
                              .arg(columns.join(u','), values.join(u',')),
                          {certificates, QDate(2024, 5, 2)});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieATR first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int certificates)
{
    auto &entry = stores[certificates];
    if (!entry)
        entry = std::make_unique<Store>(certificates);
    return *entry;
}

void BM_AtrRegisterOpen(benchmark::State &state)
{
    Store &data = store(int(state.range(0)));
    for (auto _ : state) {
        TfrmRegieATR register_(*data.database);
        register_.show();
        QApplication::processEvents();
        register_.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(register_.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_AtrRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
