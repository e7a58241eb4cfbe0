// The A.TR. and the EUR.2 registers.
//
// Opening on 100 and on 100,000 documents, each with every field filled:
// creating the register (the tables opened, the master record checked), showing
// it with its list, the event loop run until the lists are at rest
// (Listenruhe.h: a fresh connection, the middle document), and closing it. The
// large store must open about as fast as the small one (within twice its time),
// since opening reads no more than the rows the list shows.
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "preference/Tabelle_ATR.h"
#include "preference/Tabelle_EUR2.h"
#include "preference/TfrmRegieATR.h"
#include "preference/TfrmRegieEUR2.h"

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

    // Every text field of `table` as long as it holds.
    Store(const db::TableDef &table, const QString &proposal, int documents)
    {
        database = std::make_unique<db::Database>(QStringLiteral("Bench%1_%2").arg(table.name).arg(documents));
        database->setPath(folder.path());
        database->open();
        database->createTable(table);
        database->createTable(Tabelle_S_PARAME());
        QStringList columns{database->quote(table.fields.at(0).name), database->quote(table.fields.at(1).name)};
        QStringList values{QStringLiteral("x"), QStringLiteral("?")};
        for (const db::FieldDef &field : table.fields) {
            if (field.type == db::FieldType::Alpha && field.size > 1) {
                columns << database->quote(field.name);
                values << QStringLiteral("substr('Mustermann Export GmbH ' || x || ' Hafenstrasse und Lager Nord', "
                                         "1, %1)")
                              .arg(field.size);
            }
        }
        db::Transaction transaction(*database);
        database->execute(
            QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)").arg(database->quote(proposal)));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO %1 (%2) SELECT %3 FROM n")
                              .arg(database->quote(table.name), columns.join(u','), values.join(u',')),
                          {documents, QDate(2024, 5, 2)});
        transaction.commit();
    }
};

// Freed before the application ends (see main).
std::map<std::pair<QString, int>, std::unique_ptr<Store>> stores;

template<typename Register>
Store &store(const db::TableDef &table, const QString &proposal, int documents)
{
    auto &entry = stores[{table.name, documents}];
    if (!entry) {
        entry = std::make_unique<Store>(table, proposal, documents);
        // The master record exists before timing starts.
        Register first(*entry->database);
    }
    return *entry;
}

template<typename Register>
void registerOpen(benchmark::State &state, Store &data)
{
    registerOeffnen<Register>(state, *data.database, int(state.range(0)));
}

void BM_AtrRegisterOpen(benchmark::State &state)
{
    registerOpen<TfrmRegieATR>(
        state, store<TfrmRegieATR>(Tabelle_ATR(), QStringLiteral("VorschlagNr_13"), int(state.range(0))));
}
BENCHMARK(BM_AtrRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Eur2RegisterOpen(benchmark::State &state)
{
    registerOpen<TfrmRegieEUR2>(
        state, store<TfrmRegieEUR2>(Tabelle_EUR2(), QStringLiteral("VorschlagNr_4"), int(state.range(0))));
}
BENCHMARK(BM_Eur2RegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
