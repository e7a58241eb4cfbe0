// The A.T.A. carnet: its entry form opening on a carnet of 1 and one of 999
// goods lines (built on the register's tables, shown, the event loop run
// until its lists are at rest, closed with its posts): the large carnet
// must open within twice the small one's time, since the list reads only
// the rows it shows. And the back of a carnet with 2 and one with 20 goods
// lines: the lines read from the register's goods table, laid out in their
// three passes and drawn onto a recording canvas; the time per printed line
// of the long list within 1.5 times the short one's.
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/AtaRueckseite.h"
#include "national_forms/Tabelle_B_ATA.h"
#include "national_forms/Tabelle_B_ATA1.h"
#include "national_forms/TfrmRegieATA.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/RecordingBackend.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Carnets 1, 2, 20 and 999 with as many goods lines, and one opening and
// one closing text each.
struct Bestand
{
    QTemporaryDir ordner;
    std::unique_ptr<db::Database> datenbank;
    std::unique_ptr<TfrmRegieATA> regie;

    Bestand()
    {
        datenbank = std::make_unique<db::Database>(QStringLiteral("BenchAta"));
        datenbank->setPath(ordner.path());
        datenbank->open();
        datenbank->createTable(Tabelle_B_ATA());
        datenbank->createTable(Tabelle_B_ATA1());
        datenbank->createTable(Tabelle_S_PARAME());
        db::Transaction transaktion(*datenbank);
        datenbank->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_14\") VALUES (1, 1)"));
        for (int nummer : {1, 2, 20, 999}) {
            datenbank->execute(QStringLiteral("INSERT INTO \"B_ATA\" (\"belegnr\", \"datum\", \"A1\", \"Summe3\") "
                                              "VALUES (?, '02.05.2024', 'Filmteam GmbH', '12345,00')"),
                               {nummer});
            datenbank->execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO \"B_ATA1\" (\"belegnr\", \"nr\", \"AMS\", \"bez\", \"bez2\", \"zahl\", "
                               "\"meng\", \"wert\", \"Ur\") "
                               "SELECT ?, x, 'M', 'Kamera ' || x, 'Seriennummer ' || x, '1', '3 kg', "
                               "CAST(x * 17 AS TEXT), 'DE' FROM n"),
                {nummer, nummer});
            datenbank->execute(QStringLiteral("INSERT INTO \"B_ATA1\" (\"belegnr\", \"nr\", \"AMS\", \"bez\") "
                                              "VALUES (?, ?, 'A', 'Anfangstext'), (?, ?, 'S', 'Schlusstext')"),
                               {nummer, nummer + 1, nummer, nummer + 2});
        }
        transaktion.commit();
        regie = std::make_unique<TfrmRegieATA>(*datenbank);
    }

    // The register anew on a fresh connection (outside the timing), on `nummer`.
    void frischAuf(benchmark::State &state, int nummer)
    {
        state.PauseTiming();
        regie.reset();
        datenbank->close();
        datenbank->open();
        AktuelleBelegNr = nummer;
        regie = std::make_unique<TfrmRegieATA>(*datenbank);
        regie->kopf().findKey({nummer});
        state.ResumeTiming();
    }
};

Bestand &bestand()
{
    static Bestand daten;
    return daten;
}

void BM_AtaEntryFormOpen(benchmark::State &state)
{
    const int nummer = int(state.range(0));
    Bestand &daten = bestand();
    for (auto _ : state) {
        daten.frischAuf(state, nummer);
        Belegformular form(*daten.regie, QStringLiteral("BelegNr.: %1").arg(nummer));
        form.show();
        bisZurRuhe(form);
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.positionsliste());
    }
}
BENCHMARK(BM_AtaEntryFormOpen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

// Time per printed line: the items are the goods and texts on the back.
void BM_AtaBackPerLine(benchmark::State &state)
{
    const int nummer = int(state.range(0));
    Bestand &daten = bestand();
    daten.regie->kopf().findKey({nummer});
    db::Table &waren = *daten.regie->regie().positionen();
    int zeilen = 0;
    for (auto _ : state) {
        print::RecordingBackend aufnahme;
        print::Canvas canvas(aufnahme);
        canvas.beginJob(QStringLiteral("ATA"));
        canvas.setFont(QStringLiteral("Courier New"), 4);
        const AtaRueckseite rueckseite(AtaRueckseite::lesen(waren), {QString(), QString(), QStringLiteral("1")}, false);
        rueckseite.zeichnen(canvas);
        canvas.endJob();
        zeilen = int(aufnahme.texts().size());
        benchmark::DoNotOptimize(zeilen);
    }
    state.SetItemsProcessed(state.iterations() * (nummer + 2));
    state.counters["texte"] = zeilen;
}
BENCHMARK(BM_AtaBackPerLine)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { bestand().regie.reset(); });
}
