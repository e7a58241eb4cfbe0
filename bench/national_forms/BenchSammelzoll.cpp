// The collective customs declaration: its entry form opening on a
// declaration with 1 item and on one with 999 (the item list reads only the
// rows it shows), and its print of 4 and of 400 items (1 and 100 sheets of
// each kind) to a PDF per run: the time per sheet must not grow with the
// declaration, since the carry-overs are carried from sheet to sheet rather
// than summed again.
#include "../BenchDruck.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/SammelzollDruck.h"
#include "national_forms/Sammelzollanmeldung.h"
#include "national_forms/Tabelle_H_0415.h"
#include "national_forms/Tabelle_P_0415.h"
#include "national_forms/TfrmRegie0415.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Declarations of 1, 4, 400 and 999 items, numbered by their item counts.
void erklaerungenAnlegen(db::Database &datenbank)
{
    datenbank.createTable(Tabelle_H_0415());
    datenbank.createTable(Tabelle_P_0415());
    datenbank.createTable(Tabelle_S_PARAME());
    db::Transaction transaktion(datenbank);
    datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_7\") VALUES (1, 1)"));
    for (int anzahl : {1, 4, 400, 999}) {
        datenbank.execute(QStringLiteral("INSERT INTO \"H_0415\" (\"Belegnr\", \"Datum\", \"Z1_1\", \"Z5_1\", "
                                         "\"Gesamt\", \"Buchst_1\") VALUES (?, '02.05.2024', 'Lager GmbH', '4711', "
                                         "1234.5, 'Eintausendzweihundertvierun\r\nddreißig 50/100')"),
                          {anzahl});
        datenbank.execute(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "INSERT INTO \"P_0415\" (\"BelegNr\", \"Pos\", \"Z17_1\", \"Z28_1\", \"Z33_1\", \"Menge\", "
                           "\"Einheit\", \"Insgesamt\", \"Satz_1\", \"Zoll_Euro\", \"Betrag_2\") "
                           "SELECT ?, x, 'Ware ' || x, '84713000', CAST(x * 10 AS TEXT), 2, x, 2 * x, 5, x / 10.0, "
                           "x / 5.0 FROM n"),
            {anzahl, anzahl});
    }
    transaktion.commit();
}

struct Formspeicher
{
    QTemporaryDir ordner;
    std::unique_ptr<db::Database> datenbank;
    std::unique_ptr<TfrmRegie0415> regie;

    Formspeicher()
    {
        datenbank = std::make_unique<db::Database>(QStringLiteral("BenchSammelzoll"));
        datenbank->setPath(ordner.path());
        datenbank->open();
        erklaerungenAnlegen(*datenbank);
    }
};

struct Druckbestand : Druckspeicher
{
    Druckbestand() : Druckspeicher({sammelzolldruck::hauptblatt, sammelzolldruck::ergaenzungsblatt})
    {
        erklaerungenAnlegen(database);
    }
};

void BM_SammelzollFormOpen(benchmark::State &state)
{
    Formspeicher &daten = benchStoreHolen<Formspeicher>();
    const int nummer = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        daten.regie.reset();
        daten.datenbank->close();
        daten.datenbank->open();
        AktuelleBelegNr = nummer;
        daten.regie = std::make_unique<TfrmRegie0415>(*daten.datenbank);
        daten.regie->kopf().findKey({nummer});
        state.ResumeTiming();
        eingabeformularOeffnen(*daten.regie, nummer);
    }
}
BENCHMARK(BM_SammelzollFormOpen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

// Every sheet of both kinds, each run into a PDF of its own, finished
// inside the timing; "per page" is the time per sheet.
void BM_SammelzollPrint(benchmark::State &state)
{
    Druckbestand &daten = benchStoreHolen<Druckbestand>();
    const int nummer = int(state.range(0));
    Druckjob job = druckjobVorgabe(Sammelzollanmeldung().druck, nummer);
    job.wahlen[sammelzolldruck::formularDruck] = 2;
    inPdfsDrucken(state, daten.program.filePath(QStringLiteral("0415-%1-%2.pdf").arg(nummer)), daten.pdf,
                  [&] { belegDrucken(Sammelzollanmeldung(), daten.database, job); });
}
BENCHMARK(BM_SammelzollPrint)->Arg(4)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] {
        if (benchStore<Formspeicher>())
            benchStore<Formspeicher>()->regie.reset();
        benchStore<Formspeicher>().reset();
        benchStore<Druckbestand>().reset();
    });
}
