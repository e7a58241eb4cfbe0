// The customs value declaration D.V.1.
//
// The register opened on 100 and on 100,000 documents of ten item sheets
// each (a million sheets): the large store must open within twice the time
// of the small one, since opening reads no more than the rows the list
// shows.
//
// The print on blank paper of a document with one item sheet and of one with
// 44, every box filled, through the print dialog as the clerk runs it, into
// PDF files: the time per page of the large document must stay within 1.5
// times the small one's, since each page moves on to its sheet by key.
#include "../BenchDruck.h"
#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Dv1Druck.h"
#include "national_forms/Tabelle_DV1_1.h"
#include "national_forms/Tabelle_DV1_2.h"
#include "national_forms/TfrmRegieDV1.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int blaetterJeBeleg = 10;

// Item sheets 1..blaetter of each document from `erster` to `letzter`, every
// amount filled.
void blaetterAnlegen(db::Database &datenbank, int erster, int letzter, int blaetter)
{
    const int anzahl = (letzter - erster + 1) * blaetter;
    datenbank.execute(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                       "INSERT INTO \"DV1_2\" (\"BelegNr\", \"Pos\", \"DV10_1\", \"DV10_2\", \"DV11a_1\", \"DV11a_2\", "
                       "\"DV12_1\", \"DV12_2\", \"DV18_1\", \"DV18_2\", \"DV23_1\", \"DV23_2\", \"DV24_1\", \"DV24_2\", "
                       "\"DV25_1\", \"DV26_1\", \"DV27_1\", \"DV28_1\", \"DVNeu1\") "
                       "SELECT x / ? + ?, x % ? + 1, '1', '2', '1000,00', '2000,00', '500,00', '1000,00', '15,50', "
                       "'31,00', '20,00', '40,00', '495,50', '991,00', 'Lizenz ' || x, '100,00', '1,1', "
                       "'Zusatz ' || x, 'USD' FROM n"),
        {anzahl - 1, blaetter, erster, blaetter});
}

Registerbestaende bestaende;

db::Database &registerbestand(int belege)
{
    db::Database &datenbank = bestaende.holen(QStringLiteral("DV1"), belege, [belege](db::Database &neu) {
        neu.createTable(Tabelle_DV1_1());
        neu.createTable(Tabelle_DV1_2());
        neu.createTable(Tabelle_S_PARAME());
        neu.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_26\") VALUES (1, 1)"));
        belegeAnlegen(neu, Tabelle_DV1_1(), belege, QStringLiteral("Verkäufer Handels GmbH %1 Kaistrasse"),
                      QDate(2024, 5, 2), QStringLiteral("J"), true);
        neu.execute(QStringLiteral("UPDATE \"DV1_1\" SET \"Positionen\" = ?"), {blaetterJeBeleg});
        blaetterAnlegen(neu, 1, belege, blaetterJeBeleg);
    });
    // The master record exists before timing starts.
    TfrmRegieDV1 erstes(datenbank);
    return datenbank;
}

void BM_Dv1RegisterOpen(benchmark::State &state)
{
    const int belege = int(state.range(0));
    registerOeffnen<TfrmRegieDV1>(state, registerbestand(belege), belege);
}

// Document 1 with one item sheet, document 44 with 44.
struct Druckbestand : Druckspeicher
{
    Druckbestand()
        : Druckspeicher({Dv1Druckhaken::vorderseite, Dv1Druckhaken::rueckseite, Dv1Druckhaken::ergaenzungen})
    {
        database.createTable(Tabelle_DV1_1());
        database.createTable(Tabelle_DV1_2());
        database.createTable(Tabelle_S_PARAME());
        db::Transaction transaktion(database);
        belegeAnlegen(database, Tabelle_DV1_1(), 44, QStringLiteral("Verkäufer Handels GmbH %1 Kaistrasse"),
                      QDate(2024, 5, 2), QStringLiteral("J"), true);
        blaetterAnlegen(database, 1, 1, 1);
        blaetterAnlegen(database, 44, 44, 44);
        transaktion.commit();
    }
};

void BM_Dv1BlankPaperPerPage(benchmark::State &state)
{
    const int blaetter = int(state.range(0));
    Druckbestand &bestand = benchStoreHolen<Druckbestand>();
    inPdfsDrucken(state, bestand.program.filePath(QStringLiteral("dv1-%1-%2.pdf").arg(blaetter).arg(QStringLiteral("%1"))),
                  bestand.pdf, [&] {
        TfrmBelegdruck dialog(Zollwertanmeldung(), bestand.database);
        dialog.belegSuchen(blaetter);
        dialog.setMedium(1);
        dialog.BtnOKClick();
    });
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("BM_Dv1RegisterOpen", BM_Dv1RegisterOpen)
        ->Arg(100)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Dv1BlankPaperPerPage", BM_Dv1BlankPaperPerPage)
        ->Arg(1)
        ->Arg(44)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return runQtBenchmarks(argc, argv, [] {
        bestaende.clear();
        benchStore<Druckbestand>().reset();
    });
}
