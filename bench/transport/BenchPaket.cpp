// The international parcel card register, whose list hides the master
// record by a key range.
//
// Opening on 100 and on 100,000 cards, every field filled (texts as long as
// they hold, amounts, flags, the return choices): creating it (the tables
// opened, the master record checked), showing it (the key range set, the
// card last left current looked up inside it, the editing commands set), the
// event loop run until the list has drawn, and closing it (the current
// number kept). The large store must open about as fast as the small one
// (within twice its time), since opening reads no more than the rows the
// list shows.
#include "../QtBenchMain.h"
#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/TfrmRegiePaket.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The SQL value of card x for a field of the card's layout.
QString wertFuer(const db::FieldDef &feld)
{
    switch (feld.type) {
    case db::FieldType::Number:
        return QStringLiteral("x * 1.5");
    case db::FieldType::Logical:
        return QStringLiteral("x % 2");
    default:
        if (feld.size == 1)
            return QStringLiteral("'N'");
        return QStringLiteral("substr('Paketkarte ' || x || ' Hafenstrasse und Lager Nord', 1, %1)").arg(feld.size);
    }
}

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Store(int cards)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchPaket%1").arg(cards));
        database->setPath(folder.path());
        database->open();
        const db::TableDef karten = Tabelle_B_PACKET();
        database->createTable(karten);
        database->createTable(Tabelle_S_PARAME());
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList werte{QStringLiteral("x"), QStringLiteral("'02.05.2024'")};
        for (int i = 2; i < karten.fields.size() - 1; ++i) {
            spalten << QLatin1Char('"') + karten.fields[i].name + QLatin1Char('"');
            werte << wertFuer(karten.fields[i]);
        }
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_15\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"B_PACKET\" (%1) SELECT %2 FROM n")
                              .arg(spalten.join(u','), werte.join(u',')),
                          {cards});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegiePaket first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int cards)
{
    auto &entry = stores[cards];
    if (!entry)
        entry = std::make_unique<Store>(cards);
    return *entry;
}

void BM_PaketRegisterOpen(benchmark::State &state)
{
    const int cards = int(state.range(0));
    Store &daten = store(cards);
    // The clerk last left a card in the middle of the list.
    AktuelleBelegNr = cards / 2;
    for (auto _ : state) {
        TfrmRegiePaket regie(*daten.database);
        regie.show();
        QApplication::processEvents();
        if (!regie.kopf().hasRange() || regie.kopf().field(0).asInteger() != cards / 2)
            state.SkipWithError("the list is not on the card inside the key range");
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
    }
}
BENCHMARK(BM_PaketRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
