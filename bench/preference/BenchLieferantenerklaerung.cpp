// The supplier-declaration register.
//
// Opening on 100 and on 100,000 declarations, half of them single and half
// long-term, every text field as long as it holds: creating it (the tables
// opened, the master record checked), showing it with its list at the current
// number, the event loop run until the lists are at rest (Listenruhe.h: a fresh
// connection, the middle document), and closing it. The large store must open
// about as fast as the small one (within twice its time), since opening reads
// no more than the rows the list shows.
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "preference/Tabelle_Lieferantenerklaerung.h"
#include "preference/TfrmRegieLL.h"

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

    explicit Store(int declarations)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchLieferant%1").arg(declarations));
        database->setPath(folder.path());
        database->open();
        const db::TableDef tabelle = Tabelle_Lieferantenerklaerung();
        database->createTable(tabelle);
        database->createTable(Tabelle_S_PARAME());
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\""), QStringLiteral("\"Art\"")};
        QStringList werte{QStringLiteral("x"), QStringLiteral("?"), QStringLiteral("x % 2")};
        for (const db::FieldDef &feld : tabelle.fields) {
            if (feld.type == db::FieldType::Alpha) {
                spalten << QLatin1Char('"') + feld.name + QLatin1Char('"');
                werte << QStringLiteral("substr('Schrauben und Muttern aus Stahl, Lieferung ' || x || ' nach Zeichnung "
                                        "und Vertrag', 1, %1)")
                             .arg(feld.size);
            }
        }
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_LL\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"Lieferantenerklaerung\" (%1) SELECT %2 FROM n")
                              .arg(spalten.join(u','), werte.join(u',')),
                          {declarations, QDate(2024, 5, 2)});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieLL first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int declarations)
{
    auto &entry = stores[declarations];
    if (!entry)
        entry = std::make_unique<Store>(declarations);
    return *entry;
}

void BM_LieferantenRegisterOpen(benchmark::State &state)
{
    Store &daten = store(int(state.range(0)));
    registerOeffnen<TfrmRegieLL>(state, *daten.database, int(state.range(0)));
}
BENCHMARK(BM_LieferantenRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
