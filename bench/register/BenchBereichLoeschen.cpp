// The register's "&Löschen" of a range: 10,000 import declarations with 4
// items each, deleted by the register (the numbers read and each asked of the
// lock hook, one DELETE per table in one write, the look at other
// workstations' locks, the lists read anew), while another clerk has an item
// of a declaration outside the range in his item form. Beside it the same
// rows deleted by the store's own client (the SQLite C API, libpq): one
// DELETE per table in one transaction. And the refusal: an item inside the
// range held by the other clerk, the time until the register names it. The
// range is stored again outside the timing. On PostgreSQL too where
// RAZAZU_TEST_PG names a server.
#include "../QtBenchMain.h"
#include "Registerspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Belegregister.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int belege = 10000;
constexpr int positionenJeBeleg = 4;
// Declarations above the range, one of them in the other clerk's form.
constexpr int aussen = 100;
constexpr int offenerBeleg = belege + aussen / 2;

struct Bestand
{
    explicit Bestand(bool postgres) : speicher(QStringLiteral("Bereich"), postgres)
    {
        db::Database &datenbank = *speicher.datenbank;
        datenbank.createTable(Tabelle_S_IMPEIN());
        datenbank.createTable(Tabelle_S_IMPFOL());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
        anlegen(1, belege + aussen);
        regie = std::make_unique<Belegregister>(Einfuhranmeldung(), datenbank);
        regie->oeffnen();
        anderer = std::make_unique<db::Database>(datenbank.aliasName());
        anderer->setPath(datenbank.path());
        anderer->open();
    }

    ~Bestand()
    {
        offen.reset();
        anderer.reset();
        regie.reset();
    }

    // Declarations von to bis with their items, in one transaction.
    void anlegen(int von, int bis)
    {
        const std::string zahlen = "WITH RECURSIVE n(x) AS (SELECT " + std::to_string(von)
                                   + " UNION ALL SELECT x + 1 FROM n WHERE x < " + std::to_string(bis) + ") ";
        speicher.roh("BEGIN");
        speicher.roh(zahlen + "INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"F2_1\", \"F8_1\") "
                              "SELECT x, '2024-05-02', 4, 'Versender ' || x, 'Empfänger ' || x FROM n");
        for (int pos = 1; pos <= positionenJeBeleg; ++pos)
            speicher.roh(zahlen + "INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F33_1\") "
                                  "SELECT x, " + std::to_string(pos) + ", 'Kisten', 'Ware ' || x, '84713000' FROM n");
        speicher.roh("COMMIT");
        if (speicher.postgres())
            speicher.roh("VACUUM ANALYZE \"S_IMPEIN\", \"S_IMPFOL\"");
    }

    // The other clerk's item form on an item of that declaration.
    void oeffnen(int beleg)
    {
        offen.reset();
        offen = std::make_unique<db::Table>(*anderer, QStringLiteral("S_IMPFOL"));
        offen->open();
        if (!offen->findKey({beleg, 2}))
            throw std::runtime_error("no item to hold");
        offen->edit();
    }

    bool bereichGanz()
    {
        return speicher.rohZahl("SELECT COUNT(*) FROM \"S_IMPFOL\" WHERE \"BELEGNR\" <= " + std::to_string(belege))
                   == belege * positionenJeBeleg
               && speicher.rohZahl("SELECT COUNT(*) FROM \"S_IMPEIN\" WHERE \"BELEGNR\" <= "
                                   + std::to_string(belege))
                      == belege;
    }

    Registerspeicher speicher;
    std::unique_ptr<Belegregister> regie;
    std::unique_ptr<db::Database> anderer;
    std::unique_ptr<db::Table> offen;
};

// Freed before the application ends (see main).
JeSpeicher<Bestand> bestand;

void registerLoescht(benchmark::State &state, bool postgres)
{
    Bestand &daten = bestand(postgres);
    daten.oeffnen(offenerBeleg);
    for (auto _ : state) {
        try {
            if (daten.regie->bereichLoeschen(1, belege, false) != belege)
                state.SkipWithError("not every declaration deleted");
        } catch (const db::DatabaseError &e) {
            state.SkipWithError(e.what());
        }
        state.PauseTiming();
        daten.anlegen(1, belege);
        daten.regie->kopf().refresh();
        state.ResumeTiming();
    }
    daten.offen->cancel();
}

void rohLoescht(benchmark::State &state, bool postgres)
{
    Bestand &daten = bestand(postgres);
    daten.oeffnen(offenerBeleg);
    const std::string bereich = " WHERE \"BELEGNR\" >= 1 AND \"BELEGNR\" <= " + std::to_string(belege);
    for (auto _ : state) {
        daten.speicher.roh("BEGIN");
        daten.speicher.roh("DELETE FROM \"S_IMPFOL\"" + bereich);
        daten.speicher.roh("DELETE FROM \"S_IMPEIN\"" + bereich);
        daten.speicher.roh("COMMIT");
        state.PauseTiming();
        daten.anlegen(1, belege);
        state.ResumeTiming();
    }
    daten.offen->cancel();
}

// Until the register names the declaration held in the range; nothing goes.
void registerVerweigert(benchmark::State &state, bool postgres)
{
    Bestand &daten = bestand(postgres);
    daten.oeffnen(belege / 2);
    for (auto _ : state) {
        try {
            daten.regie->bereichLoeschen(1, belege, false);
            state.SkipWithError("the range went");
        } catch (const db::LockError &) {
        }
    }
    if (!daten.bereichGanz())
        state.SkipWithError("the range is not whole");
    daten.offen->cancel();
}

void BM_Register_RangeDelete10000(benchmark::State &state)
{
    registerLoescht(state, false);
}
BENCHMARK(BM_Register_RangeDelete10000)->Unit(benchmark::kMillisecond);

void BM_Raw_RangeDelete10000(benchmark::State &state)
{
    rohLoescht(state, false);
}
BENCHMARK(BM_Raw_RangeDelete10000)->Unit(benchmark::kMillisecond);

void BM_Register_RangeDeleteRefused10000(benchmark::State &state)
{
    registerVerweigert(state, false);
}
BENCHMARK(BM_Register_RangeDeleteRefused10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (postgresDa()) {
        benchmark::RegisterBenchmark("BM_Pg_Register_RangeDelete10000",
                                     [](benchmark::State &state) { registerLoescht(state, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Pg_Raw_RangeDelete10000",
                                     [](benchmark::State &state) { rohLoescht(state, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Pg_Register_RangeDeleteRefused10000",
                                     [](benchmark::State &state) { registerVerweigert(state, true); })
            ->Unit(benchmark::kMillisecond);
    }
    return runQtBenchmarks(argc, argv, [] { bestand.freigeben(); });
}
