// A line's delete in an import declaration of 500 to 30,000 items: the
// register deletes item 1 and moves the items after it down by one, holding
// them as one run, while another clerk has an item of another declaration
// in his item form. Beside it the same statements through the store's own client (the
// SQLite C API, libpq): the items read, the line deleted, one UPDATE per
// moved item, in one transaction. The items are stored again outside the
// timing. On PostgreSQL too where RAZAZU_TEST_PG names a server.
#include "../QtBenchMain.h"
#include "Registerspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Belegregister.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The declaration whose item the other clerk has in his form.
constexpr int andererBeleg = 2;

struct Bestand
{
    explicit Bestand(bool postgres) : speicher(QStringLiteral("Zeile"), postgres)
    {
        db::Database &datenbank = *speicher.datenbank;
        datenbank.createTable(Tabelle_S_IMPEIN());
        datenbank.createTable(Tabelle_S_IMPFOL());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
        speicher.roh("INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\") VALUES (1, '2024-05-02', 0), "
                     "(2, '2024-05-02', 4)");
        speicher.roh("INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\") VALUES (2, 1, 'Kisten'), "
                     "(2, 2, 'Kisten'), (2, 3, 'Kisten'), (2, 4, 'Kisten')");
        regie = std::make_unique<Belegregister>(Einfuhranmeldung(), datenbank);
        regie->oeffnen();
        anderer = std::make_unique<db::Database>(datenbank.aliasName());
        anderer->setPath(datenbank.path());
        anderer->open();
        offen = std::make_unique<db::Table>(*anderer, QStringLiteral("S_IMPFOL"));
        offen->open();
        if (!offen->findKey({andererBeleg, 2}))
            throw std::runtime_error("no item to hold");
        offen->edit();
    }

    ~Bestand()
    {
        offen.reset();
        anderer.reset();
        regie.reset();
    }

    // Declaration 1's items 1 to `positionen`, in one transaction.
    void anlegen(int positionen)
    {
        speicher.roh("BEGIN");
        speicher.roh("DELETE FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = 1");
        speicher.roh("UPDATE \"S_IMPEIN\" SET \"Positionen\" = " + std::to_string(positionen)
                     + " WHERE \"BELEGNR\" = 1");
        speicher.roh("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                     + std::to_string(positionen)
                     + ") INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F33_1\") "
                       "SELECT 1, x, 'Kisten', 'Ware ' || x, '84713000' FROM n");
        speicher.roh("COMMIT");
        if (speicher.postgres())
            speicher.roh("VACUUM ANALYZE \"S_IMPFOL\"");
    }

    // The register on declaration 1, its item list on item 1.
    void aufErsterZeile()
    {
        if (!regie->kopf().findKey({1}))
            throw std::runtime_error("no declaration 1");
        regie->positionen()->refresh();
        regie->positionen()->first();
    }

    bool verschoben(int positionen)
    {
        return speicher.rohZahl("SELECT COUNT(*) FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = 1") == positionen - 1
               && speicher.rohZahl("SELECT MAX(\"POS\") FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = 1") == positionen - 1;
    }

    Registerspeicher speicher;
    std::unique_ptr<Belegregister> regie;
    std::unique_ptr<db::Database> anderer;
    std::unique_ptr<db::Table> offen;
};

// Freed before the application ends (see main).
JeSpeicher<Bestand> bestand;

void registerEntfernt(benchmark::State &state, bool postgres)
{
    const int positionen = int(state.range(0));
    Bestand &daten = bestand(postgres);
    daten.anlegen(positionen);
    daten.aufErsterZeile();
    for (auto _ : state) {
        try {
            daten.regie->positionEntfernen();
        } catch (const db::DatabaseError &e) {
            state.SkipWithError(e.what());
            break;
        }
        state.PauseTiming();
        if (!daten.verschoben(positionen))
            state.SkipWithError("the items did not move");
        daten.anlegen(positionen);
        daten.aufErsterZeile();
        state.ResumeTiming();
    }
}

void rohEntfernt(benchmark::State &state, bool postgres)
{
    const int positionen = int(state.range(0));
    Bestand &daten = bestand(postgres);
    daten.anlegen(positionen);
    Registerspeicher &roh = daten.speicher;
    for (auto _ : state) {
        roh.roh("BEGIN");
        if (roh.postgres())
            roh.roh("LOCK TABLE \"S_IMPFOL\" IN SHARE ROW EXCLUSIVE MODE");
        const std::vector<std::vector<long long>> nummern =
            roh.rohZeilen("SELECT \"POS\", \"POS\" FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = 1 AND \"POS\" <> 1 "
                          "ORDER BY \"POS\"");
        roh.roh("DELETE FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = 1 AND \"POS\" = 1");
        std::vector<std::vector<long long>> werte;
        werte.reserve(nummern.size());
        for (const std::vector<long long> &zeile : nummern)
            werte.push_back({zeile[0] - 1, 1, zeile[0]});
        roh.rohJeZeile("UPDATE \"S_IMPFOL\" SET \"POS\" = $1 WHERE \"BELEGNR\" = $2 AND \"POS\" = $3", werte);
        roh.roh("COMMIT");
        state.PauseTiming();
        if (!daten.verschoben(positionen))
            state.SkipWithError("the items did not move");
        daten.anlegen(positionen);
        state.ResumeTiming();
    }
}

// Both sides at each size, one after the other.
void groessen(benchmark::internal::Benchmark *bench)
{
    bench->Unit(benchmark::kMillisecond);
    for (int positionen : {500, 2000, 5000, 10000, 30000})
        bench->Arg(positionen);
}

void BM_Register_LineDelete(benchmark::State &state)
{
    registerEntfernt(state, false);
}
BENCHMARK(BM_Register_LineDelete)->Apply(groessen);

void BM_Raw_LineDelete(benchmark::State &state)
{
    rohEntfernt(state, false);
}
BENCHMARK(BM_Raw_LineDelete)->Apply(groessen);

} // namespace

int main(int argc, char **argv)
{
    if (postgresDa()) {
        benchmark::RegisterBenchmark("BM_Pg_Register_LineDelete", [](benchmark::State &state) { registerEntfernt(state, true); })
            ->Apply(groessen);
        benchmark::RegisterBenchmark("BM_Pg_Raw_LineDelete", [](benchmark::State &state) { rohEntfernt(state, true); })
            ->Apply(groessen);
    }
    return runQtBenchmarks(argc, argv, [] { bestand.freigeben(); });
}
