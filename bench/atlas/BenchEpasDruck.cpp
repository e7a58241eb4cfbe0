// The EPAS print of an ATLAS declaration into a PDF: declaration 10 with
// ten goods items (two list pages), declaration 999 with 999 (two hundred).
// Each further page of the long one must cost at most 1.5 times what a page
// of the short one does (timePrintRuns reports the cost per further page;
// "per page" is the whole run divided by its pages). Every sheet prints in
// three designations, each its own job.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "atlas/EpasDruck.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

struct Store : Druckspeicher
{
    Store() : Druckspeicher({QStringLiteral("EPAS - Hauptseite"), QStringLiteral("EPAS - Positionen")})
    {
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage()})
            database.createTable(def);
        for (int posten : {10, 999}) {
            db::Transaction schreiben(database);
            database.execute(QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"EXP_Name\", \"EMP_Name\", "
                                            "\"AusfuhrZollstelle\", \"GeschArt\") VALUES (?, 'Kandrel Handel GmbH', "
                                            "'Fjord Import AS', 'DE004851', '11')"),
                             {posten});
            for (int pos = 1; pos <= posten; ++pos) {
                database.execute(QStringLiteral("INSERT INTO \"AtlasWare\" (\"BelegNr\", \"Pos\", \"WarenNr\", "
                                                "\"WarenBez\", \"Rohmasse\", \"Eigenmasse\", \"Menge\", \"Wert\", "
                                                "\"Verfahren_angemeldet\") VALUES (?, ?, '84136080', "
                                                "'Hydraulikpumpe mit Zubehör und Dichtungen', '120', '100', '4', "
                                                "'2500', '1000')"),
                                 {posten, pos});
                database.execute(QStringLiteral("INSERT INTO \"AtlasPackst\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                "\"Anzahl\", \"Verpackungsart\", \"ZeichenNummern\") "
                                                "VALUES (?, ?, 1, '2', 'PK', 'KH 1-2')"),
                                 {posten, pos});
                database.execute(QStringLiteral("INSERT INTO \"AtlasUnterlage\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                "\"Typ\", \"Referenz\") VALUES (?, ?, 1, 'N380', 'RE 4711')"),
                                 {posten, pos});
            }
            schreiben.commit();
        }
    }
};

void printEpas(benchmark::State &state)
{
    const int posten = int(state.range(0));
    Store &s = benchStoreHolen<Store>();
    Clerk clerk;
    ui::DialogService *previous = ui::setDialogService(&clerk);
    int run = 0;
    int seiten = 0;
    timePrintRuns(state, QStringLiteral("EPAS"), posten == 10, [&] {
        print::PdfBackend pdf(s.program.filePath(QStringLiteral("EPAS-%1-%2.pdf").arg(posten).arg(run++)));
        s.pdf = &pdf;
        EpasDrucken(s.database, posten, TEpasDruckParameter{});
        pdf.finish();
        s.pdf = nullptr;
        return seiten = pdf.pageCount();
    });
    seitenZaehlen(state, seiten);
    ui::setDialogService(previous);
}
BENCHMARK(printEpas)->Arg(10)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
