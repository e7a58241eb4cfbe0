// The register of supplementary customs declarations opened on 100 and on
// 100,000 declarations of ten positions each: the large store must open
// within twice the time of the small one, since opening reads no more than
// the rows the list shows and the current declaration's positions.
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/Tabelle_B_ZOLL1.h"
#include "national_forms/Tabelle_B_ZOLL2.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>


namespace {

constexpr int positionenJeBeleg = 10;

Registerbestaende bestaende;

db::Database &bestand(int belege)
{
    db::Database &datenbank = bestaende.holen(QStringLiteral("B_ZOLL"), belege, [belege](db::Database &neu) {
        neu.createTable(Tabelle_B_ZOLL1());
        neu.createTable(Tabelle_B_ZOLL2());
        neu.createTable(Tabelle_S_PARAME());
        neu.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_19\") VALUES (1, 1)"));
        belegeAnlegen(neu, Tabelle_B_ZOLL1(), belege, QStringLiteral("Mustermann Import GmbH %1 Hafenstrasse"),
                      QStringLiteral("02.05.2024"), {}, true);
        neu.execute(QStringLiteral("UPDATE \"B_ZOLL1\" SET \"AnzPos\" = ?"), {positionenJeBeleg});
        neu.execute(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "INSERT INTO \"B_ZOLL2\" (\"BelegNr\", \"Pos\", \"Pos_Edit\", \"S16_1\", \"S27_1\", "
                           "\"ZollwertDM\") SELECT x / ? + 1, x % ? + 1, CAST(x % ? + 1 AS TEXT), 'Ware ' || x, "
                           "'84713000', x % 997 FROM n"),
            {belege * positionenJeBeleg - 1, positionenJeBeleg, positionenJeBeleg, positionenJeBeleg});
    });
    // The master record exists before timing starts.
    TfrmRegie0512_0514 erstes(datenbank);
    return datenbank;
}

void BM_ZollanmeldungRegisterOpen(benchmark::State &state)
{
    const int belege = int(state.range(0));
    registerOeffnen<TfrmRegie0512_0514>(state, bestand(belege), belege);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("BM_ZollanmeldungRegisterOpen", BM_ZollanmeldungRegisterOpen)
        ->Arg(100)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    return runQtBenchmarks(argc, argv, [] { bestaende.clear(); });
}
