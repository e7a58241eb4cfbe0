// A follow-up transfer: an export declaration with 999 items becomes a CMR
// consignment note through the declared transfer (the declaration's header
// and items read through its register, the note made from the CMR's master
// in the CMR's register, the items mapped to lines, the line count stored,
// one transaction). Beside it the same note on the raw store: one
// INSERT ... SELECT per table through the SQLite C API, in one transaction.
// Each note is removed again outside the timing.
#include "../QtBenchMain.h"
#include "../RawSqlite.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Uebertragung.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "sad_export/Umwandlungen.h"
#include "transport/Cmr.h"
#include "transport/Familien.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Feeds the declaration's AnzPos, the number of rows generated, the raw header and the check after
// the transfer, so these change together.
constexpr int items = 999;
// Must be free in both CMR tables when a round starts. The raw side's clean-up spells the 1 out,
// so a new number has to go in there too.
constexpr int note = 1;

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store()
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchTransfer"));
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &def : {Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_CMR(), Tabelle_Cmrfolg(),
                                        Tabelle_S_PARAME()})
            database->createTable(def);
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_1_1\", \"VorschlagNr_10\") "
                                         "VALUES (1, 1, 1)"));
        database->execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f8_1\", "
                                         "\"f8_2\", \"f2_1\", \"f2_2\") VALUES (1, ?, ?, 'Kunde GmbH', 'Einkauf', "
                                         "'Versender AG', 'Versand')"),
                          {QDate(2024, 5, 2), items});
        // x runs from 1 to 999, the last row coming from x = 998. Row 7 reads '7 KT', 'Laptops
        // Modell 7'.
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", \"f33_1\", "
                                         "\"f35_1\") SELECT 1, x, x || ' KT', 'Laptops Modell ' || x, '84713000', "
                                         "'12,5' FROM n"),
                          {items});
        transaction.commit();
        // The masters exist before timing starts.
        TfrmRegie ausfuhr(Ausfuhranmeldung(), *database);
        // Needed only for the master it leaves behind, and destroyed at once. The raw header
        // selects from CMR row 2000000000 and would insert nothing without it.
        TfrmRegie cmr(CmrFrachtbrief(), *database);
    }

    QString fileName() const { return folder.filePath(database->aliasName() + QStringLiteral(".sqlite")); }
    void removeNote()
    {
        database->execute(QStringLiteral("DELETE FROM \"Cmrfolg\" WHERE \"BelegNr\" = ?"), {note});
        database->execute(QStringLiteral("DELETE FROM \"CMR\" WHERE \"BELEGNR\" = ?"), {note});
    }
};

std::unique_ptr<Store> store;

Store &daten()
{
    // Made on the first call, which both benchmarks issue before their loop, so the set-up is not
    // timed.
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

// The registers are opened once; a round covers finding the declaration, reading it and making the
// note.
void BM_Transfer999Items(benchmark::State &state)
{
    Store &speicher = daten();
    Belegregister ausfuhr(Ausfuhranmeldung(), *speicher.database);
    ausfuhr.oeffnen();
    Belegregister cmr(CmrFrachtbrief(), *speicher.database);
    cmr.oeffnen();
    const Uebertragung &uebertragung = AusfuhranmeldungZuCmr();
    for (auto _ : state) {
        ausfuhr.kopf().findKey({1});
        // Built inside the loop, so its work on the declaration counts. It follows findKey, which
        // puts the header on declaration 1, and the lambda below borrows it by reference.
        const Uebertragungsquelle werte(ausfuhr, uebertragung);
        cmr.folgebelegAnlegen(note, [&](Belegregister &ziel) { werte.fuellen(ziel); }, uebertragung.art.anfang);
        state.PauseTiming();
        // A note with another line count must not pass for a fast transfer.
        if (cmr.kopf().fieldByName(QStringLiteral("Positionen")).asInteger() != items)
            state.SkipWithError("the note has not every line");
        speicher.removeNote();
        // The note was deleted past the register, so the header is read again before the next
        // round makes number 1 anew.
        cmr.kopf().refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Transfer999Items)->Unit(benchmark::kMillisecond);

// The note's header fields the master gives, quoted, with the master's
// value as "c.", the others from the declaration as "e.".
QString kopfspalten(bool werte)
{
    QStringList namen;
    const db::TableDef def = Tabelle_CMR();
    // One call gives the names, another the values; both walk the fields in the same order, so the
    // two lists pair up. The walk starts at index 2 because the statement writes number and date
    // itself, which takes for granted that they are the first two fields.
    for (int i = 2; i < def.fields.size(); ++i) {
        const QString name = def.fields[i].name;
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        if (!werte) {
            namen << quoted;
            continue;
        }
        // Boxes with a one-character suffix come from the declaration: C1_3 gives e."f2_3", C2_1
        // gives e."f8_1". A name such as C1_10 has five characters and would fall to the master as
        // c."C1_10".
        if (name == QLatin1String("Positionen"))
            namen << QString::number(items);
        else if (name.startsWith(QLatin1String("C1_")) && name.size() == 4)
            namen << QStringLiteral("e.\"f2_%1\"").arg(name.back());
        else if (name.startsWith(QLatin1String("C2_")) && name.size() == 4)
            namen << QStringLiteral("e.\"f8_%1\"").arg(name.back());
        else
            namen << QStringLiteral("c.") + quoted;
    }
    return namen.join(QStringLiteral(", "));
}

// Does the mapping in SQL. Item 7 becomes C6 = '7 KT Laptops Modell 7', cut at 45 characters if
// longer; an f31_1 without a blank gets one added first, so 'KT' is followed by two blanks.
void BM_RawTransfer999Items(benchmark::State &state)
{
    Store &speicher = daten();
    sqlite3 *raw = rawOpen(*speicher.database, speicher.fileName());
    // Each arg() fills the lowest marker left: names, number, values. The join has no condition
    // between the tables, but each is held to one document, so one row results; if either is
    // missing, none is inserted and no error comes.
    const std::string kopf = QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"DATUM\", %1) SELECT %2, e.\"datum\", %3 "
                                            "FROM \"CMR\" c, \"EINHEIT\" e WHERE c.\"BELEGNR\" = 2000000000 "
                                            "AND e.\"belegnr\" = 1")
                                 .arg(kopfspalten(false))
                                 .arg(note)
                                 .arg(kopfspalten(true))
                                 .toStdString();
    // Count and kind split at the first blank, then the description.
    const std::string zeilen =
        QStringLiteral("INSERT INTO \"Cmrfolg\" (\"BelegNr\", \"Pos\", \"C6\", \"C10\", \"C11\") SELECT %1, \"pos\", "
                       "substr(CASE WHEN instr(\"f31_1\", ' ') > 0 THEN \"f31_1\" ELSE \"f31_1\" || ' ' END || ' ' "
                       "|| \"f31_2\", 1, 45), substr(\"f33_1\", 1, 9), substr(\"f35_1\", 1, 9) FROM \"EINFOLG\" "
                       "WHERE \"belegnr\" = 1 ORDER BY \"pos\"")
            .arg(note)
            .toStdString();
    for (auto _ : state) {
        // One transaction for both inserts, as on the register's side; without it each would
        // commit by itself.
        check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
        check(sqlite3_exec(raw, kopf.c_str(), nullptr, nullptr, nullptr), raw, "header");
        check(sqlite3_exec(raw, zeilen.c_str(), nullptr, nullptr, nullptr), raw, "lines");
        check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
        state.PauseTiming();
        check(sqlite3_exec(raw, "DELETE FROM \"Cmrfolg\" WHERE \"BelegNr\" = 1; DELETE FROM \"CMR\" WHERE \"BELEGNR\" = 1",
                           nullptr, nullptr, nullptr),
              raw, "remove");
        state.ResumeTiming();
    }
    // Closed before main's last step frees the store and its folder.
    sqlite3_close_v2(raw);
}
BENCHMARK(BM_RawTransfer999Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Runs before runQtBenchmarks, hence before a Store builds the first register.
    transport::familienAnmelden();
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
