// The line counts a register checks as it opens (the import declaration
// counts its items): 100,000 declarations with 10 items each, every count as
// stored, so the opening reads and writes nothing. The register opened and
// closed; beside it the check alone in both forms: the items counted once,
// grouped by declaration, beside the headers (the register's form on
// PostgreSQL), and one count per header (its form on SQLite, whose planner
// walks the items' key for each). On PostgreSQL too where RAZAZU_TEST_PG
// names a server.
#include "../QtBenchMain.h"
#include "Registerspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Belegregister.h"
#include "platform/db/Query.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int belege = 100000;
constexpr int positionenJeBeleg = 10;

const QString jeKopf = QStringLiteral(
    "SELECT COUNT(*) FROM (SELECT 1 FROM \"S_IMPEIN\" WHERE \"Positionen\" IS NULL OR \"Positionen\" <> "
    "(SELECT COUNT(*) FROM \"S_IMPFOL\" WHERE \"S_IMPFOL\".\"BELEGNR\" = \"S_IMPEIN\".\"BELEGNR\") LIMIT 1) t");
const QString gruppiert = QStringLiteral(
    "SELECT COUNT(*) FROM (SELECT 1 FROM \"S_IMPEIN\" k LEFT JOIN (SELECT \"BELEGNR\" AS nummer, COUNT(*) AS anzahl "
    "FROM \"S_IMPFOL\" GROUP BY \"BELEGNR\") z ON z.nummer = k.\"BELEGNR\" WHERE k.\"Positionen\" IS NULL OR "
    "k.\"Positionen\" <> COALESCE(z.anzahl, 0) LIMIT 1) t");

struct Bestand
{
    explicit Bestand(bool postgres) : speicher(QStringLiteral("Zaehlung"), postgres)
    {
        db::Database &datenbank = *speicher.datenbank;
        datenbank.createTable(Tabelle_S_IMPEIN());
        datenbank.createTable(Tabelle_S_IMPFOL());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
        const std::string zahlen = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                                   + std::to_string(belege) + ") ";
        speicher.roh("BEGIN");
        speicher.roh(zahlen + "INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"F2_1\") "
                              "SELECT x, '2024-05-02', " + std::to_string(positionenJeBeleg)
                     + ", 'Versender ' || x FROM n");
        for (int pos = 1; pos <= positionenJeBeleg; ++pos)
            speicher.roh(zahlen + "INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\") SELECT x, "
                         + std::to_string(pos) + ", 'Kisten' FROM n");
        speicher.roh("COMMIT");
        if (speicher.postgres())
            speicher.roh("VACUUM ANALYZE");
        // The master record with its item, counted, before timing starts.
        Belegregister(Einfuhranmeldung(), datenbank).oeffnen();
    }

    Registerspeicher speicher;
};

// Freed before the application ends (see main).
JeSpeicher<Bestand> bestaende;

db::Database &datenbank(bool postgres)
{
    return *bestaende(postgres).speicher.datenbank;
}

void oeffnen(benchmark::State &state, bool postgres)
{
    db::Database &speicher = datenbank(postgres);
    for (auto _ : state) {
        Belegregister regie(Einfuhranmeldung(), speicher);
        regie.oeffnen();
        regie.schliessen();
    }
}

void pruefen(benchmark::State &state, bool postgres, const QString &sql)
{
    db::Database &speicher = datenbank(postgres);
    for (auto _ : state) {
        if (db::Query::scalar(speicher, sql).toInt() != 0)
            state.SkipWithError("a count differs");
    }
}

void BM_Register_OpenCounting100000(benchmark::State &state)
{
    oeffnen(state, false);
}
BENCHMARK(BM_Register_OpenCounting100000)->Unit(benchmark::kMillisecond);

void BM_CountCheck_Grouped100000(benchmark::State &state)
{
    pruefen(state, false, gruppiert);
}
BENCHMARK(BM_CountCheck_Grouped100000)->Unit(benchmark::kMillisecond);

void BM_CountCheck_PerHeader100000(benchmark::State &state)
{
    pruefen(state, false, jeKopf);
}
BENCHMARK(BM_CountCheck_PerHeader100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (postgresDa()) {
        benchmark::RegisterBenchmark("BM_Pg_Register_OpenCounting100000",
                                     [](benchmark::State &state) { oeffnen(state, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Pg_CountCheck_Grouped100000",
                                     [](benchmark::State &state) { pruefen(state, true, gruppiert); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Pg_CountCheck_PerHeader100000",
                                     [](benchmark::State &state) { pruefen(state, true, jeKopf); })
            ->Unit(benchmark::kMillisecond);
    }
    return runQtBenchmarks(argc, argv, [] { bestaende.freigeben(); });
}
