// Intrastat on a large store and a small one.
//
// The register opened on 100 and on 100,000 declarations per direction with
// 1,000,000 lines in all: within twice the time, since opening counts no
// document's lines (the count is kept where lines change).
//
// The statistics office's file of 1,000 and of 100,000 lines: the time per
// record within 1.5 times, since the file is one pass over the month's heads
// and lines, without a query per head.
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "intrastat/IntrastatDatei.h"
#include "intrastat/IntrastatTabellen.h"
#include "intrastat/TfrmRegieIntrastat.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int zeilenJeBeleg = 5;

Registerbestaende bestaende;

// Both directions with `belege` declarations of May 2024, five lines each.
db::Database &bestand(int belege)
{
    return bestaende.holen(QStringLiteral("INTRA"), belege, [belege](db::Database &datenbank) {
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_2_1\", \"VorschlagNr_2_2\") "
                                         "VALUES (1, 1, 1)"));
        for (const auto &[kopf, zeilen] : {std::pair{Tabelle_INTRAE(), Tabelle_INTRAE_X()},
                                           std::pair{Tabelle_INTRAV(), Tabelle_INTRAV_X()}}) {
            datenbank.createTable(kopf);
            datenbank.createTable(zeilen);
            belegeAnlegen(datenbank, kopf, belege, QStringLiteral("Muster %1 GmbH"), QStringLiteral("02.05.2024"));
            datenbank.execute(QStringLiteral("UPDATE %1 SET \"Positionen\" = ?, \"int2_1\" = '05', \"int2_2\" = '24'")
                                  .arg(datenbank.quote(kopf.name)),
                              {zeilenJeBeleg});
            datenbank.execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO %1 (\"belegnr\", \"Pos\", \"int6_1\", \"int8_1\", \"int13_1\", "
                               "\"int16_1\", \"int18_1\", \"int19_1\") "
                               "SELECT x / ? + 1, x % ? + 1, 'Ware ' || x, 'FR', '84713000', '12', '1.500', '1600' "
                               "FROM n")
                    .arg(datenbank.quote(zeilen.name)),
                {belege * zeilenJeBeleg - 1, zeilenJeBeleg, zeilenJeBeleg});
        }
        // The master records exist before timing starts.
        TfrmRegieIntrastat eingang(Intrastatrichtung::Eingang, datenbank);
        TfrmRegieIntrastat versendung(Intrastatrichtung::Versendung, datenbank);
    });
}

void BM_IntrastatRegisterOpen(benchmark::State &state)
{
    const int belege = int(state.range(0));
    registerOeffnen<TfrmRegieIntrastatIn<Intrastatrichtung::Versendung>>(state, bestand(belege), belege);
}

// The file of the month, per record.
void BM_IntrastatDatei(benchmark::State &state)
{
    const int zeilen = int(state.range(0));
    db::Database &datenbank = bestand(zeilen / zeilenJeBeleg);
    QTemporaryDir ziel;
    int saetze = 0;
    for (auto _ : state) {
        saetze = intrastatDateiSchreiben(datenbank, Intrastatrichtung::Versendung, QStringLiteral("05"),
                                         QStringLiteral("24"), ziel.filePath(QStringLiteral("INTRA.asc")))
                     .saetze;
    }
    if (saetze != zeilen)
        state.SkipWithError("not every line became a record");
    state.SetItemsProcessed(state.iterations() * saetze);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("BM_IntrastatRegisterOpen", BM_IntrastatRegisterOpen)
        ->Arg(100)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_IntrastatDatei", BM_IntrastatDatei)
        ->Arg(1000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    return runQtBenchmarks(argc, argv, [] { bestaende.clear(); });
}
