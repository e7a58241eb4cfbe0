// Copying an order through the shown register, as "&Kopieren" does once the
// clerk has confirmed the numbers: the header and its 999 positions, 99
// calculation lines and 99 packages under the new number, the counts and the
// VAT rate stored, the list on the copy and redrawn (the event loop runs
// inside the timing). Beside it the same copy on the raw store: one
// INSERT ... SELECT per table through the SQLite C API, in one transaction.
// Each copy is removed again outside the timing.
#include "../QtBenchMain.h"
#include "../RawSqlite.h"
#include "Auftragslager.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

// These counts seed order 1 and serve again as the expected header values after a copy. One copy
// writes 999 + 99 + 99 = 1197 lines and one header.
constexpr int positionen = 999;
constexpr int rechenzeilen = 99;
constexpr int packstuecke = 99;
// Must stay outside the seeded orders 1 to 100, because everything stored under this number is
// deleted after each round.
constexpr int copyTarget = 500;

// RECHNUNG is not in the list: its copy sets the date separately and omits the last field, so it
// has statements of its own.
const QStringList lineTables{QStringLiteral("ARTIKE"), QStringLiteral("TEXTE"), QStringLiteral("PACK")};

// Every stored field of a layout, quoted, from the field `ab` on, without
// the last `ohneLetzte` fields.
QString spalten(const db::TableDef &def, int ab, int ohneLetzte = 0)
{
    QStringList namen;
    // Field indexes start at 0. With 10 fields, ab = 2 and ohneLetzte = 1 the list holds fields 2
    // to 8.
    for (int i = ab; i < def.fields.size() - ohneLetzte; ++i)
        namen << QLatin1Char('"') + def.fields[i].name + QLatin1Char('"');
    return namen.join(QStringLiteral(", "));
}

// Full lines: every text as long as its field, every number set.
QString werteVollerZeile(const db::TableDef &def)
{
    QStringList werte;
    // The start index must match spalten(def, 2) in the INSERT that uses both lists, or values
    // would shift into the wrong columns. Fields 0 and 1, Belegnr and Pos, are given there
    // directly.
    for (int i = 2; i < def.fields.size(); ++i) {
        const db::FieldDef &feld = def.fields[i];
        // The values are SQL expressions over the row number x of the surrounding query. For x = 7
        // a text field of size 10 gets 'Zeile 7 mi'; in row 999 a number becomes 999 % 7 = 5.
        if (feld.type == db::FieldType::Alpha)
            werte << QStringLiteral("substr('Zeile ' || x || ' mit Beschreibung und Kennzeichen', 1, %1)").arg(feld.size);
        else
            werte << QStringLiteral("x % 7");
    }
    return werte.join(QStringLiteral(", "));
}

struct Store : Auftragslager
{
    Store() : Auftragslager(QStringLiteral("BenchAuftragKopie"))
    {
        db::Transaction transaction(*database);
        // Only order 1 receives lines below; the other 99 orders are bare headers with both counts
        // at 0.
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100) "
                                         "INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", \"aufnr\", "
                                         "\"AnzPos\", \"AnzPack\") SELECT x, ?, 'Kunde ' || x, 'A' || x, 0, 0 FROM n"),
                          {QDate(2024, 5, 2)});
        const QList<std::pair<QString, int>> zeilen{{QStringLiteral("ARTIKE"), positionen},
                                                    {QStringLiteral("TEXTE"), rechenzeilen},
                                                    {QStringLiteral("PACK"), packstuecke}};
        for (const auto &[tabelle, anzahl] : zeilen) {
            const db::TableDef def = database->tableDef(tabelle);
            // The three-argument arg() fills its markers in a single pass, so a percent sign
            // inside the inserted expressions is not taken for a marker. The bound anzahl ends the
            // recursion, giving Pos 1 to anzahl.
            database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                             "INSERT INTO \"%1\" (\"Belegnr\", \"Pos\", %2) SELECT 1, x, %3 FROM n")
                                  .arg(tabelle, spalten(def, 2), werteVollerZeile(def)),
                              {anzahl});
        }
        // Inserting lines directly does not touch the header, so its counts are set here. The
        // register benchmark looks for them on the copy.
        database->execute(QStringLiteral("UPDATE \"RECHNUNG\" SET \"AnzPos\" = ?, \"AnzPack\" = ? WHERE \"Belegnr\" = 1"),
                          {positionen, packstuecke});
        transaction.commit();
        // The master record and its first lines exist before timing starts.
        TfrmRegieAuftragsdaten first(*database);
    }

    QString fileName() const { return folder.filePath(database->aliasName() + QStringLiteral(".sqlite")); }
};

// Freed before the application ends (see main).
std::unique_ptr<Store> store;

// Created on first use and then shared by both benchmarks, so each must leave order 1 unchanged
// and remove its copy.
Store &daten()
{
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

void removeCopy(db::Database &database)
{
    // These deletes go straight to the database and not through the register, which is why the
    // caller refreshes the header table afterwards.
    for (const QString &tabelle : lineTables)
        database.execute(QStringLiteral("DELETE FROM \"%1\" WHERE \"Belegnr\" = ?").arg(tabelle), {copyTarget});
    database.execute(QStringLiteral("DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"), {copyTarget});
}

void BM_RegisterCopyOrder(benchmark::State &state)
{
    Store &store = daten();
    TfrmRegieAuftragsdaten regie(*store.database);
    regie.show();
    // Handles the events of the first showing before the timed loop, so that they do not count
    // towards a copy.
    QApplication::processEvents();
    for (auto _ : state) {
        // The previous round ended on a copy that has since been deleted, so the header is placed
        // on order 1 again before each copy.
        regie.kopf().findKey({1});
        regie.regie().kopieren(1, copyTarget);
        regie.haken().nachKopie(regie);
        QApplication::processEvents();
        state.PauseTiming();
        // Keeps a missing or incomplete copy from passing as a fast one. SkipWithError does not
        // leave the loop body, so the cleanup below still runs.
        if (regie.kopf().field(0).asInteger() != copyTarget
            || regie.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger() != positionen
            || regie.kopf().fieldByName(QStringLiteral("AnzPack")).asInteger() != packstuecke)
            state.SkipWithError("the copy is not current");
        removeCopy(*store.database);
        regie.kopf().refresh();
        state.ResumeTiming();
    }
    regie.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}
BENCHMARK(BM_RegisterCopyOrder)->Unit(benchmark::kMillisecond);

void BM_RawCopyOrder(benchmark::State &state)
{
    Store &store = daten();
    sqlite3 *raw = rawOpen(*store.database, store.fileName());
    // Despite its name this holds the stored date of order 1, not today's. It is read once, ahead
    // of the timing.
    const QString heute =
        db::Query::scalar(*store.database, QStringLiteral("SELECT \"Redatum\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = 1"))
            .toString();
    // The column list %1 stands on both sides, so each value lands in its own column. It starts
    // after Belegnr and Redatum, which are set explicitly, and the last field is left to its
    // default.
    std::vector<std::string> kopien{
        QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", %1) SELECT %2, '%3', %1 FROM \"RECHNUNG\" "
                       "WHERE \"Belegnr\" = 1")
            .arg(spalten(Tabelle_RECHNUNG(), 2, 1))
            .arg(copyTarget)
            .arg(heute)
            .toStdString()};
    // Starting at field 1 keeps Pos and all later fields; only Belegnr is replaced by the new
    // number.
    for (const QString &tabelle : lineTables)
        kopien.push_back(QStringLiteral("INSERT INTO \"%1\" (\"Belegnr\", %2) SELECT %3, %2 FROM \"%1\" WHERE \"Belegnr\" = 1")
                             .arg(tabelle, spalten(store.database->tableDef(tabelle), 1))
                             .arg(copyTarget)
                             .toStdString());
    const std::string entfernen = QStringLiteral("DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = %1; "
                                                 "DELETE FROM \"TEXTE\" WHERE \"Belegnr\" = %1; "
                                                 "DELETE FROM \"PACK\" WHERE \"Belegnr\" = %1; "
                                                 "DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = %1")
                                      .arg(copyTarget)
                                      .toStdString();
    for (auto _ : state) {
        // Without the explicit transaction each of the four INSERTs would commit separately and
        // the timing would include four commits instead of one.
        check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
        for (const std::string &kopie : kopien)
            check(sqlite3_exec(raw, kopie.c_str(), nullptr, nullptr, nullptr), raw, "copy");
        check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
        state.PauseTiming();
        // sqlite3_exec runs all four DELETEs from the one string, leaving the number free for the
        // next round's INSERTs.
        check(sqlite3_exec(raw, entfernen.c_str(), nullptr, nullptr, nullptr), raw, "remove");
        state.ResumeTiming();
    }
    sqlite3_close_v2(raw);
}
BENCHMARK(BM_RawCopyOrder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Left alone, the global store would be destroyed only after main returns. The reset does
    // nothing if no benchmark created it.
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
