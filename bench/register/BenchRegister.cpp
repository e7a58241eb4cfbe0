// The export declaration's register.
//
// Opening on 100 declarations with 1,000 items and on 100,000 declarations with
// 1,000,000 items: creating it (the tables opened exclusively, the master
// record checked), showing it with its list, the event loop run until the lists
// are at rest (Listenruhe.h: a fresh connection, the middle document), and
// closing it. The large store must open about as fast as the small one, since
// opening reads no more than the rows the list shows.
//
// Copying a declaration with 999 items through the shown register, as
// "&Kopieren" does once the clerk has confirmed the numbers: header and items
// under the new number, the item count stored, the list on the copy and redrawn
// (the event loop runs inside the timing). Beside it the same copy on the raw
// store: one INSERT ... SELECT per table through the SQLite C API, in one
// transaction. Each copy is removed again outside the timing.
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "../RawSqlite.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "sad_export/TfrmRegieAE.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Every stored field of a layout, quoted, from the field `ab` on, without
// the last `ohneLetzte` fields.
QString spalten(const db::TableDef &def, int ab, int ohneLetzte = 0)
{
    QStringList namen;
    for (int i = ab; i < def.fields.size() - ohneLetzte; ++i)
        namen << QLatin1Char('"') + def.fields[i].name + QLatin1Char('"');
    return namen.join(QStringLiteral(", "));
}

// The values of a full item: every text as long as its field.
QString werteVollerPosition(const db::TableDef &def)
{
    QStringList werte;
    for (int i = 2; i < def.fields.size(); ++i) {
        const db::FieldDef &feld = def.fields[i];
        if (feld.type == db::FieldType::Alpha)
            werte << QStringLiteral("substr('Warenbeschreibung ' || x || ' mit Kennzeichen und Zeichen', 1, %1)")
                         .arg(feld.size);
        else
            werte << QStringLiteral("0");
    }
    return werte.join(QStringLiteral(", "));
}

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store(int declarations, int itemsOfTheFirst = 0)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchRegister%1_%2").arg(declarations).arg(itemsOfTheFirst));
        database->setPath(folder.path());
        database->open();
        database->createTable(Tabelle_EINHEIT());
        database->createTable(Tabelle_EINFOLG());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_1_1\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f8_1\", \"AENR\") "
                                         "SELECT x, ?, 10, 'Kunde ' || x, 'AE' || x FROM n"),
                          {declarations, QDate(2024, 5, 2)});
        if (itemsOfTheFirst == 0) {
            database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                             "INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f33_1\") "
                                             "SELECT x / 10 + 1, x % 10 + 1, '84713000' FROM n"),
                              {declarations * 10 - 1});
        } else {
            const db::TableDef posten = Tabelle_EINFOLG();
            database->execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"AnzPos\" = ? WHERE \"belegnr\" = 1"),
                              {itemsOfTheFirst});
            database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                             "INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", %1) SELECT 1, x, %2 FROM n")
                                  .arg(spalten(posten, 2), werteVollerPosition(posten)),
                              {itemsOfTheFirst});
        }
        transaction.commit();
        // The master record and its item exist before timing starts.
        TfrmRegieAE first(*database);
    }

    QString fileName() const { return folder.filePath(database->aliasName() + QStringLiteral(".sqlite")); }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int declarations, int itemsOfTheFirst = 0)
{
    auto &entry = stores[declarations * 10000 + itemsOfTheFirst];
    if (!entry)
        entry = std::make_unique<Store>(declarations, itemsOfTheFirst);
    return *entry;
}

void BM_RegisterOpen(benchmark::State &state)
{
    Store &daten = store(int(state.range(0)));
    registerOeffnen<TfrmRegieAE>(state, *daten.database, int(state.range(0)));
}
BENCHMARK(BM_RegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr int itemsCopied = 999;
constexpr int copyTarget = 500;

void removeCopy(db::Database &database)
{
    database.execute(QStringLiteral("DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = ?"), {copyTarget});
    database.execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = ?"), {copyTarget});
}

void BM_RegisterCopy999Items(benchmark::State &state)
{
    Store &daten = store(100, itemsCopied);
    TfrmRegieAE regie(*daten.database);
    regie.show();
    QApplication::processEvents();
    for (auto _ : state) {
        regie.kopf().findKey({1});
        regie.regie().kopieren(1, copyTarget);
        QApplication::processEvents();
        state.PauseTiming();
        if (regie.kopf().field(0).asInteger() != copyTarget
            || regie.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger() != itemsCopied)
            state.SkipWithError("the copy is not current");
        removeCopy(*daten.database);
        regie.kopf().refresh();
        state.ResumeTiming();
    }
    regie.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}
BENCHMARK(BM_RegisterCopy999Items)->Unit(benchmark::kMillisecond);

void BM_RawCopy999Items(benchmark::State &state)
{
    Store &daten = store(100, itemsCopied);
    sqlite3 *raw = rawOpen(*daten.database, daten.fileName());
    const db::TableDef kopf = Tabelle_EINHEIT();
    const db::TableDef posten = Tabelle_EINFOLG();
    const QString heute = db::Query::scalar(*daten.database, QStringLiteral("SELECT \"datum\" FROM \"EINHEIT\" "
                                                                            "WHERE \"belegnr\" = 1"))
                              .toString();
    const std::string kopfKopie =
        QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", %1) SELECT %2, '%3', %1 FROM \"EINHEIT\" "
                       "WHERE \"belegnr\" = 1")
            .arg(spalten(kopf, 2, 1))
            .arg(copyTarget)
            .arg(heute)
            .toStdString();
    const std::string postenKopie =
        QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", %1) SELECT %2, %1 FROM \"EINFOLG\" WHERE \"belegnr\" = 1")
            .arg(spalten(posten, 1))
            .arg(copyTarget)
            .toStdString();
    for (auto _ : state) {
        check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
        check(sqlite3_exec(raw, kopfKopie.c_str(), nullptr, nullptr, nullptr), raw, "header");
        check(sqlite3_exec(raw, postenKopie.c_str(), nullptr, nullptr, nullptr), raw, "items");
        check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
        state.PauseTiming();
        check(sqlite3_exec(raw, "DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = 500; "
                                "DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 500",
                           nullptr, nullptr, nullptr),
              raw, "remove");
        state.ResumeTiming();
    }
    sqlite3_close_v2(raw);
}
BENCHMARK(BM_RawCopy999Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
