// Copying an ATLAS declaration of 999 goods items, each with 3 lines in
// every sub-line table (about 12,000 rows over eight tables): the register's
// copy against one INSERT ... SELECT per table through the raw SQLite C API
// in one transaction. The register's copy should stay within twice the raw
// one. The copy is removed again outside the timing.
#include "../QtBenchMain.h"
#include "../RawSqlite.h"
#include "Atlasbestand.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/TfrmRegieAtlas.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int quelle = 1;
// Must differ from quelle: kopieEntfernen deletes every row with this number, so an equal value
// would wipe the source declaration.
constexpr int ziel = 500;

// AtlasKopf is kept out because its copy also sets a new Datum. Both the raw copy and
// kopieEntfernen walk this list, so a table missing here would be neither copied by the raw side
// nor cleared between runs.
const QStringList zeilentabellen{QStringLiteral("AtlasVerschluss"), QStringLiteral("AtlasWare"),
                                 QStringLiteral("AtlasVorpapier"), QStringLiteral("AtlasPackst"),
                                 QStringLiteral("AtlasContainer"), QStringLiteral("AtlasUnterlage"),
                                 QStringLiteral("AtlasRoute")};

struct Bestand : Atlasspeicher
{
    Bestand() : Atlasspeicher(QStringLiteral("BenchAtlas"))
    {
        db::Transaction schreiben(*datenbank);
        datenbank->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_AtlasAE\") VALUES (1, 1)"));
        atlasBelegEinfuegen(*datenbank, quelle, 999, 3);
        schreiben.commit();
    }

    QString dateiname() const { return ordner.filePath(datenbank->aliasName() + QStringLiteral(".sqlite")); }

    // Brings the tables back to the source rows alone, so that each iteration copies into the same
    // state.
    void kopieEntfernen()
    {
        db::Transaction schreiben(*datenbank);
        for (const QString &tabelle : zeilentabellen + QStringList{QStringLiteral("AtlasKopf")})
            datenbank->execute(QStringLiteral("DELETE FROM \"%1\" WHERE \"BelegNr\" = ?").arg(tabelle), {ziel});
        schreiben.commit();
    }
};

std::unique_ptr<Bestand> bestand_;

Bestand &bestand()
{
    // Built on first use. Both benchmarks call this ahead of their loops, so filling the tables is
    // not timed.
    if (!bestand_)
        bestand_ = std::make_unique<Bestand>();
    return *bestand_;
}

// Quoted, comma-separated field names from index ab on; the caller supplies the fields before it.
// With fields A, B, C and ab = 1 the result is "B","C"; with ab at or past the end it is empty.
QString spalten(const db::TableDef &def, int ab)
{
    QStringList namen;
    for (int i = ab; i < def.fields.size(); ++i)
        namen << QLatin1Char('"') + def.fields[i].name + QLatin1Char('"');
    return namen.join(u',');
}

void BM_RegisterCopy999Items(benchmark::State &state)
{
    Bestand &daten = bestand();
    TfrmRegieAtlas regie(*daten.datenbank);
    for (auto _ : state) {
        regie.regie().kopieren(quelle, ziel);
        state.PauseTiming();
        daten.kopieEntfernen();
        // The rows were deleted by plain SQL, past the head table that regie holds, so it is read
        // again before the next copy.
        regie.kopf().refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterCopy999Items)->Unit(benchmark::kMillisecond);

void BM_RawCopy999Items(benchmark::State &state)
{
    Bestand &daten = bestand();
    sqlite3 *raw = rawOpen(*daten.datenbank, daten.dateiname());
    // The statements are put together once, outside the timing. The head skips two fields, as
    // BelegNr becomes 500 and Datum a fixed text.
    std::vector<std::string> kopien{
        QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"Datum\", %1) SELECT %2, '12.12.2026', %1 "
                       "FROM \"AtlasKopf\" WHERE \"BelegNr\" = %3")
            .arg(spalten(Tabelle_AtlasKopf(), 2))
            .arg(ziel)
            .arg(quelle)
            .toStdString()};
    // Here only field 0 is replaced: %3 becomes 500, the new number, and %4 becomes 1, the one
    // selected.
    for (const QString &tabelle : zeilentabellen)
        kopien.push_back(QStringLiteral("INSERT INTO \"%1\" (\"BelegNr\", %2) SELECT %3, %2 FROM \"%1\" WHERE \"BelegNr\" = %4")
                             .arg(tabelle, spalten(daten.datenbank->tableDef(tabelle), 1))
                             .arg(ziel)
                             .arg(quelle)
                             .toStdString());
    for (auto _ : state) {
        // Without the explicit transaction SQLite would commit after each of the eight statements.
        check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw, "begin");
        for (const std::string &kopie : kopien)
            check(sqlite3_exec(raw, kopie.c_str(), nullptr, nullptr, nullptr), raw, "copy");
        check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw, "commit");
        state.PauseTiming();
        // Deletes over the store's own connection, which can write only once the raw one has
        // committed.
        daten.kopieEntfernen();
        state.ResumeTiming();
    }
    sqlite3_close_v2(raw);
}
BENCHMARK(BM_RawCopy999Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { bestand_.reset(); });
}
