// The logistics import of 100,000 rows (20,000 headers with four positions
// each) from delimited text files, through the whole path: files read and
// split, structure checked, columns converted, both tables emptied and
// loaded in one transaction. Against it a raw SQLite insert of the same
// rows, already typed, into the same store's tables through the C API in
// one transaction. Both start from empty tables (emptied outside the
// timing). Target: the import within 2x of the raw insert.
#include "../Belegbestand.h"
#include "../QtBenchMain.h"
#include "../RawSqlite.h"

#include "common/dienste/TfrmDatenbank.h"
#include "orders/LogistikEinlesen.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int koepfe = 20000;
constexpr int positionenJeKopf = 4;
// Headers plus positions: 20,000 * (1 + 4) = 100,000. Both benchmarks check their final row count
// against this total and use it for their rate.
constexpr int zeilen = koepfe * (1 + positionenJeKopf);

// Shared by both benchmarks and cleared through the callback in main, so it is not left to static
// destruction after main has returned.
Registerbestaende bestaende;

// Both benchmarks come through here with the same key, so they fill the same pair of tables; the
// lambda creates those tables.
db::Database &bestand()
{
    return bestaende.holen(QStringLiteral("LOGIMPORT"), 0, [](db::Database &datenbank) {
        datenbank.createTable(Tabelle_Logistik());
        datenbank.createTable(Tabelle_LogPos());
    });
}

QString feld(int wert) { return QString::number(wert); }

// A line of the table's columns, those given filled, the others empty.
QString zeile(const db::TableDef &def, const QList<std::pair<QString, QString>> &werte)
{
    // One empty string per column, so the join also writes the separators of columns that get no
    // value and each value stays under its heading.
    QStringList spalten(def.fields.size());
    for (const auto &[name, wert] : werte)
        for (qsizetype i = 0; i < def.fields.size(); ++i) {
            // Matching is by exact name. A name the table does not have is dropped silently, and
            // values go in as given, so the caller adds any quotes.
            if (def.fields[i].name == name)
                spalten[i] = wert;
        }
    return spalten.join(u';');
}

// Writes the two source files once and holds the description the import reads them by. The paths
// in quelle point into ordner, which deletes its folder when destroyed, so this object must
// outlive each import.
struct Dateien
{
    QTemporaryDir ordner;
    Logistikquelle quelle;

    Dateien()
    {
        quelle.format = Datenbankformat::TextDelimited;
        quelle.kopfdatei = ordner.filePath(QStringLiteral("kopf.txt"));
        quelle.positionsdatei = ordner.filePath(QStringLiteral("pos.txt"));
        const db::TableDef kopf = Tabelle_Logistik();
        const db::TableDef pos = Tabelle_LogPos();
        QStringList k;
        QStringList p;
        for (const db::FieldDef &f : kopf.fields)
            k << f.name;
        for (const db::FieldDef &f : pos.fields)
            p << f.name;
        // From here the lists hold lines instead of column names: the joined names become the
        // first entry, and the data lines are appended after it.
        k = {k.join(u';')};
        p = {p.join(u';')};
        for (int n = 1; n <= koepfe; ++n) {
            k << zeile(kopf, {{QStringLiteral("BELEGNR"), feld(n)},
                              {QStringLiteral("DATUM"), QStringLiteral("02.05.2024")},
                              {QStringLiteral("F8_1"), QStringLiteral("\"Empfänger %1 GmbH\"").arg(n)},
                              {QStringLiteral("F2_1"), QStringLiteral("\"Versender AG\"")}});
            for (int i = 1; i <= positionenJeKopf; ++i)
                p << zeile(pos, {{QStringLiteral("BELEGNR"), feld(n)},
                                 {QStringLiteral("POS"), feld(i)},
                                 {QStringLiteral("F31_1"), QStringLiteral("\"1 Kiste\"")},
                                 {QStringLiteral("F31_2"), QStringLiteral("\"Ware %1/%2\"").arg(n).arg(i)},
                                 {QStringLiteral("F33_1"), QStringLiteral("84713000")},
                                 {QStringLiteral("DM"), QStringLiteral("Falsch")},
                                 {QStringLiteral("EURO"), QStringLiteral("Wahr")}});
        }
        // Each line ends in CR LF, the last one included. The text is written as Latin-1, so the
        // umlaut in "Empfänger" takes one byte here, while the raw insert binds the same name as
        // UTF-8.
        for (const auto &[name, inhalt] : {std::pair{quelle.kopfdatei, k}, std::pair{quelle.positionsdatei, p}}) {
            QFile datei(name);
            datei.open(QIODevice::WriteOnly);
            datei.write((inhalt.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        }
    }
};

// Built on the first call. Both benchmarks make that call before their timed loop, so generating
// the files is not measured.
Dateien &dateien()
{
    static Dateien instanz;
    return instanz;
}

void leeren(db::Database &datenbank)
{
    db::Transaction transaktion(datenbank);
    db::emptyTable(datenbank, QStringLiteral("LogPos"));
    db::emptyTable(datenbank, QStringLiteral("Logistik"));
    transaktion.commit();
}

// Adds the counts of both tables, 20,000 + 80,000 after a full load. The sum alone does not show
// which table is short.
int gespeichert(db::Database &datenbank)
{
    return db::Query::scalar(datenbank, QStringLiteral("SELECT (SELECT COUNT(*) FROM \"Logistik\") + "
                                                       "(SELECT COUNT(*) FROM \"LogPos\")"))
        .toInt();
}

void BM_LogistikImport(benchmark::State &state)
{
    db::Database &datenbank = bestand();
    const Logistikquelle &quelle = dateien().quelle;
    for (auto _ : state) {
        state.PauseTiming();
        leeren(datenbank);
        state.ResumeTiming();
        logistikEinlesen(datenbank, quelle);
    }
    // Each iteration empties the tables first, so this count covers the last import only.
    if (gespeichert(datenbank) != zeilen)
        state.SkipWithError("not every row imported");
    // kIsRate divides the value by the measured time; five iterations, for example, give 500,000
    // rows to divide.
    state.counters["rows_per_second"] =
        benchmark::Counter(double(zeilen) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogistikImport)->Unit(benchmark::kMillisecond);

// Prepares everything the inserts need before the loop, so that the timing covers only binding,
// stepping and the transaction itself.
void BM_RawInsert(benchmark::State &state)
{
    db::Database &datenbank = bestand();
    // The values as the store keeps them, read back from one imported
    // header and position.
    leeren(datenbank);
    // One untimed import supplies the date in its stored form. A single header is enough to read
    // it from, since the files give each header the same date.
    logistikEinlesen(datenbank, dateien().quelle);
    const QVariant datum = db::Query::scalar(datenbank, QStringLiteral("SELECT \"DATUM\" FROM \"Logistik\" LIMIT 1"));
    const QByteArray datumText = datum.toString().toUtf8();
    // These arrays also own the bytes bound below with SQLITE_STATIC, so they must stay unchanged
    // until the statements are finalized.
    std::vector<QByteArray> empfaenger;
    std::vector<QByteArray> waren;
    for (int n = 1; n <= koepfe; ++n) {
        empfaenger.push_back(QStringLiteral("Empfänger %1 GmbH").arg(n).toUtf8());
        for (int i = 1; i <= positionenJeKopf; ++i)
            waren.push_back(QStringLiteral("Ware %1/%2").arg(n).arg(i).toUtf8());
    }
    sqlite3 *roh = rawOpen(datenbank, datenbank.storeFilePath());
    sqlite3_stmt *kopf = nullptr;
    sqlite3_stmt *position = nullptr;
    check(sqlite3_prepare_v2(roh, "INSERT INTO \"Logistik\" (\"BELEGNR\", \"DATUM\", \"F8_1\", \"F2_1\") VALUES (?, ?, ?, ?)",
                             -1, &kopf, nullptr),
          roh, "prepare");
    check(sqlite3_prepare_v2(roh,
                             "INSERT INTO \"LogPos\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F33_1\", \"DM\", \"EURO\") "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)",
                             -1, &position, nullptr),
          roh, "prepare");
    for (auto _ : state) {
        state.PauseTiming();
        leeren(datenbank);
        state.ResumeTiming();
        check(sqlite3_exec(roh, "BEGIN", nullptr, nullptr, nullptr), roh, "begin");
        // Runs on through the position loops without restarting per header, matching the order in
        // which waren was filled: header 2, position 3 uses index (2 - 1) * 4 + 2 = 6.
        std::size_t w = 0;
        for (int n = 1; n <= koepfe; ++n) {
            sqlite3_bind_int(kopf, 1, n);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, which is
            // valid here because datumText outlives the statement.
            sqlite3_bind_text(kopf, 2, datumText.constData(), int(datumText.size()), SQLITE_STATIC);
            sqlite3_bind_text(kopf, 3, empfaenger[n - 1].constData(), int(empfaenger[n - 1].size()), SQLITE_STATIC);
            sqlite3_bind_text(kopf, 4, "Versender AG", -1, SQLITE_STATIC);
            check(sqlite3_step(kopf), roh, "insert");
            // A stepped statement must be reset before it accepts new bindings. The prepared SQL
            // is kept, so it is parsed once for all rows.
            sqlite3_reset(kopf);
        }
        for (int n = 1; n <= koepfe; ++n) {
            for (int i = 1; i <= positionenJeKopf; ++i, ++w) {
                sqlite3_bind_int(position, 1, n);
                sqlite3_bind_int(position, 2, i);
                sqlite3_bind_text(position, 3, "1 Kiste", -1, SQLITE_STATIC);
                sqlite3_bind_text(position, 4, waren[w].constData(), int(waren[w].size()), SQLITE_STATIC);
                sqlite3_bind_text(position, 5, "84713000", -1, SQLITE_STATIC);
                // The typed counterparts of the words "Falsch" and "Wahr" that the text file
                // carries for DM and EURO.
                sqlite3_bind_int(position, 6, 0);
                sqlite3_bind_int(position, 7, 1);
                check(sqlite3_step(position), roh, "insert");
                sqlite3_reset(position);
            }
        }
        // The commit belongs to the measured time, as the import's own transaction does in the
        // other benchmark.
        check(sqlite3_exec(roh, "COMMIT", nullptr, nullptr, nullptr), roh, "commit");
    }
    // Both statements are finalized before the connection closes; sqlite3_close_v2 would otherwise
    // keep it alive until the last statement is gone.
    sqlite3_finalize(kopf);
    sqlite3_finalize(position);
    sqlite3_close_v2(roh);
    if (gespeichert(datenbank) != zeilen)
        state.SkipWithError("not every row inserted");
    state.counters["rows_per_second"] =
        benchmark::Counter(double(zeilen) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The callback releases the stores from within runQtBenchmarks. The text files belong to a
    // function-local static and go only at program exit.
    return runQtBenchmarks(argc, argv, [] { bestaende.clear(); });
}
