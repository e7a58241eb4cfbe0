// The register of accompanying administrative documents.
//
// Opening on 100 documents with 1,000 positions and on 100,000 documents with
// 1,000,000 positions (ten each), every box filled: creating it (the tables
// opened, the master record and its first position checked), showing it with
// its list, the event loop run until the lists are at rest (Listenruhe.h),
// and closing it. The large store must open within twice the small one's
// time, since opening reads no more than the rows the list shows.
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transit_notices/Tabelle_VerDoku.h"
#include "transit_notices/Tabelle_VerDokuAnl.h"
#include "transit_notices/TfrmRegie_BVD.h"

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

    explicit Store(int documents)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchVerwaltungsdokument%1").arg(documents));
        database->setPath(folder.path());
        database->open();
        const db::TableDef head = Tabelle_VerDoku();
        database->createTable(head);
        database->createTable(Tabelle_VerDokuAnl());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_BVD\") VALUES (1, 1)"));
        belegeAnlegen(*database, head, documents, QStringLiteral("Weinkellerei %1, Hafenstraße 12, Bremen"),
                      QDate(2024, 5, 2));
        database->execute(QStringLiteral("UPDATE \"VerDoku\" SET \"AnzPos\" = 10"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n "
                                         "WHERE x < ? * 10 - 1) INSERT INTO \"VerDokuAnl\" (\"BelegNr\", \"Pos\", "
                                         "\"BV18_1\", \"BV19_1\", \"BV21\", \"BV22\") SELECT x / 10 + 1, x % 10 + 1, "
                                         "'Rotwein in Flaschen ' || x, '22042110', '120,5', '100,0' FROM n"),
                          {documents});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegie_BVD first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int documents)
{
    auto &entry = stores[documents];
    if (!entry)
        entry = std::make_unique<Store>(documents);
    return *entry;
}

void BM_VerwaltungsdokumentRegisterOpen(benchmark::State &state)
{
    Store &data = store(int(state.range(0)));
    registerOeffnen<TfrmRegie_BVD>(state, *data.database, int(state.range(0)));
}
BENCHMARK(BM_VerwaltungsdokumentRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
