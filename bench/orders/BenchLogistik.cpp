// The logistics register and its entry form on 1,000 and on 100,000
// records with three positions each: the register opened on the middle
// record (created, shown, the event loop run until its list is at rest,
// closed; Listenruhe.h), and the entry form opened on that record in the
// register made anew outside the timing (the new-position template read
// from the highest-numbered record, the fixed fields applied, the position
// list at rest). Both must stay within 1.5 times on the large store: they
// read only the rows they show. The import question the register asks as
// it opens is answered No, inside the timing as a clerk's would be.
#include "../BenchDruck.h"
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "orders/TfrmRegieLogistik.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int positionenJeBeleg = 3;

Registerbestaende bestaende;

db::Database &bestand(int belege)
{
    return bestaende.holen(QStringLiteral("LOGISTIK"), belege, [belege](db::Database &datenbank) {
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_24\") VALUES (1, 1)"));
        datenbank.createTable(Tabelle_Logistik());
        datenbank.createTable(Tabelle_LogPos());
        belegeAnlegen(datenbank, Tabelle_Logistik(), belege, QStringLiteral("Empfänger %1 GmbH"), QDate(2024, 5, 2));
        datenbank.execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"LogPos\" "
                                         "(\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F33_1\") "
                                         "SELECT x / ? + 1, x % ? + 1, '1 Kiste', 'Ware ' || x, '84713000' FROM n"),
                          {belege * positionenJeBeleg - 1, positionenJeBeleg, positionenJeBeleg});
    });
}

void BM_LogistikRegisterOpen(benchmark::State &state)
{
    const int belege = int(state.range(0));
    db::Database &datenbank = bestand(belege);
    Clerk clerk;
    ui::DialogService *vorher = ui::setDialogService(&clerk);
    registerOeffnen<TfrmRegieLogistik>(state, datenbank, belege);
    ui::setDialogService(vorher);
}
BENCHMARK(BM_LogistikRegisterOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LogistikEntryFormOpen(benchmark::State &state)
{
    const int belege = int(state.range(0));
    const int mitte = belege / 2;
    db::Database &datenbank = bestand(belege);
    Clerk clerk;
    ui::DialogService *vorher = ui::setDialogService(&clerk);
    std::unique_ptr<TfrmRegieLogistik> regie;
    for (auto _ : state) {
        state.PauseTiming();
        regie.reset();
        datenbank.close();
        datenbank.open();
        AktuelleBelegNr = mitte;
        regie = std::make_unique<TfrmRegieLogistik>(datenbank);
        if (!regie->kopf().findKey({mitte}))
            state.SkipWithError("the middle record is missing");
        state.ResumeTiming();
        eingabeformularOeffnen(*regie, mitte);
    }
    regie.reset();
    ui::setDialogService(vorher);
}
BENCHMARK(BM_LogistikEntryFormOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { bestaende.clear(); });
}
