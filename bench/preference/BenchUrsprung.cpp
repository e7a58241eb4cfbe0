// The certificate-of-origin register.
//
// Opening on 100 and on 100,000 certificates, each with its boxes, goods lines
// and back page filled: creating it (the tables opened, the master record
// checked), showing it with its list, the event loop run until the lists are at
// rest (Listenruhe.h: a fresh connection, the middle document), and closing it.
// The large store must open about as fast as the small one (within twice its
// time), since opening reads no more than the rows the list shows.
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "preference/TfrmRegieUZ.h"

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
        database = std::make_unique<db::Database>(QStringLiteral("BenchUrsprung%1").arg(certificates));
        database->setPath(folder.path());
        database->open();
        const db::TableDef ursprung = Tabelle_URSPRUNG();
        database->createTable(ursprung);
        database->createTable(Tabelle_S_PARAME());
        // Every text field as long as it holds, the back page 44 lines.
        QStringList spalten{QStringLiteral("\"Belegnr\""), QStringLiteral("\"Datum\"")};
        QStringList werte{QStringLiteral("x"), QStringLiteral("?")};
        for (const db::FieldDef &feld : ursprung.fields) {
            if (feld.type == db::FieldType::Alpha && feld.size > 1) {
                spalten << QLatin1Char('"') + feld.name + QLatin1Char('"');
                werte << QStringLiteral("substr('Mustermann Export GmbH ' || x || ' Hafenstrasse und Lager Nord', "
                                        "1, %1)")
                             .arg(feld.size);
            }
        }
        QStringList rueckseite;
        for (int i = 1; i <= 44; ++i)
            rueckseite << QStringLiteral("Die Waren haben ihren Ursprung in der Gemeinschaft, Zeile %1").arg(i);
        spalten << QStringLiteral("\"We9\"");
        werte << QStringLiteral("?");
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_5\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"URSPRUNG\" (%1) SELECT %2 FROM n")
                              .arg(spalten.join(u','), werte.join(u',')),
                          {certificates, QDate(2024, 5, 2), rueckseite.join(QStringLiteral("\r\n"))});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieUZ first(*database);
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

void BM_UrsprungRegisterOpen(benchmark::State &state)
{
    Store &daten = store(int(state.range(0)));
    registerOeffnen<TfrmRegieUZ>(state, *daten.database, int(state.range(0)));
}
BENCHMARK(BM_UrsprungRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
