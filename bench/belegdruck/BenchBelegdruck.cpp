// The export declaration printed on blank paper to one PDF, through its
// print dialog as the clerk runs it (the whole form set of three sheets
// drawn, the boxes filled, the file finished); the CMR the same way through
// the declared run; the transit declaration on the form set (each sheet its
// own job with its prompt) and on blank paper. Each with 1, 20 and 99 items
// or lines. The larger documents report what each page beyond the one-item
// document's pages costs, in wall and CPU time: that figure carries none of
// a run's fixed cost (dialog, file) and must not grow with the document; the
// export declaration's should allow 150 pages a second. The text-only run is
// the yardstick for what one page of drawing costs: 34 sheets of 100 lines
// of text to one PDF, as in the print benchmark.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/Dialogs.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "common/druck/TfrmBelegdruck.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/EinheitDruck.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/VersandDruck.h"
#include "sad_import_transit/Versandanmeldung.h"
#include "transport/Cmr.h"
#include "transport/CmrDruck.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"

#include "TextOnlySheet.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Declaration 1 with one item, declaration 99 with 99; every box of the
// header and the items filled.
struct Store : Druckspeicher
{
    Store()
        : Druckspeicher({QStringLiteral("AUSFUHRANMELDUNG"), QStringLiteral("AUSFUHRANMELDUNG - ERGÄNZ"),
                         QStringLiteral("CMR"), VersandDruck::seiteErste, VersandDruck::seiteFolge})
    {
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3);
        QFile(program.filePath(QStringLiteral("Vorab.KD1"))).open(QIODevice::WriteOnly);
        database.createTable(Tabelle_EINHEIT());
        database.createTable(Tabelle_EINFOLG());
        database.createTable(Tabelle_S_PARAME());
        for (int items : {1, 20, 99}) {
            database.execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f1_1\", "
                                            "\"f2_1\", \"f2_2\", \"f2_3\", \"f8_1\", \"f8_2\", \"f14_0\", \"f17_1\", "
                                            "\"f20_1\", \"f20_2\", \"f44_5\", \"fb1\", \"f54_1\", \"FD_1\", \"NV_AM\", "
                                            "\"NV_TicketNr\") VALUES (?, ?, ?, 'EX', 'Maschinenbau GmbH', "
                                            "'Hauptstrasse 1', '40210 Duesseldorf', 'Buyer Ltd', 'Harbour Road 5', "
                                            "'DE1234567', 'US', 'FCA', 'Duesseldorf', 'Vermerk', 'Zollamt', "
                                            "'Duesseldorf', 'Ort', '02.05.2024 10:00', 'T-4711')"),
                             {items, QDate(2024, 5, 2), items});
            db::Transaction transaction(database);
            for (int pos = 1; pos <= items; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", "
                                                "\"f31_3\", \"f33_1\", \"f34_2\", \"f35_1\", \"f37_1\", \"f38\", "
                                                "\"F40\", \"f41_1\", \"f44_1\", \"f46\") VALUES (?, ?, ?, "
                                                "'2 Kisten', 'Maschinenteile aus Stahl', '84713000', 'DE', "
                                                "'1.250,00', '1000', '1.100,00', 'X-123', '10', 'Vermerk', "
                                                "'12.500,00')"),
                                 {items, pos, QStringLiteral("Zeichen %1").arg(pos)});
            transaction.commit();
        }
        database.createTable(Tabelle_CMR());
        database.createTable(Tabelle_Cmrfolg());
        for (int lines : {1, 20, 99}) {
            database.execute(QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"C1_1\", "
                                            "\"C2_1\", \"C2_2\", \"C3_1\", \"C4_1\", \"C13_1\", \"GENNR\", "
                                            "\"NAT\", \"Nummer\") VALUES (?, ?, ?, 'Maschinenbau GmbH', 'Buyer Ltd', "
                                            "'Harbour Road 5', 'Rotterdam', 'Duesseldorf', 'Vermerk', 'G-1', 'J', "
                                            "'DE 123456')"),
                             {lines, QDate(2024, 5, 2), lines});
            db::Transaction transaction(database);
            for (int pos = 1; pos <= lines; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"Cmrfolg\" VALUES (?, ?, ?, '84713000', '1.250', '2,5')"),
                                 {lines, pos, QStringLiteral("Kiste %1 Maschinenteile").arg(pos)});
            transaction.commit();
        }
        database.createTable(Tabelle_AUSFUHR());
        database.createTable(Tabelle_AUSFOLG());
        for (int items : {1, 20, 99}) {
            database.execute(QStringLiteral("INSERT INTO \"AUSFUHR\" (\"belegnr\", \"datum\", \"F1_1\", \"f2_1\", "
                                            "\"f2_2\", \"f2_3\", \"f8_1\", \"f8_2\", \"F15\", \"F17\", \"f44_3\", "
                                            "\"f50_1\", \"F51_1\", \"fb1\", \"D1\", \"f54_1\") VALUES (?, ?, 'T1', "
                                            "'Maschinenbau GmbH', 'Hauptstrasse 1', '40210 Duesseldorf', 'Buyer Ltd', "
                                            "'Harbour Road 5', 'DE', 'CH', 'Vermerk', 'Spedition', 'Basel', 'Zollamt', "
                                            "'Duesseldorf', 'Ort')"),
                             {items, QDate(2024, 5, 2)});
            db::Transaction transaction(database);
            for (int pos = 1; pos <= items; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"AUSFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", "
                                                "\"f31_3\", \"f33_1\", \"f35_1\", \"f38\", \"F40\", \"f44_1\", "
                                                "\"EURO\") VALUES (?, ?, ?, '2 Kisten', 'Maschinenteile aus Stahl', "
                                                "'84713000', '1.250,00', '1.100,00', 'X-123', 'Vermerk', ?)"),
                                 {items, pos, QStringLiteral("Zeichen %1").arg(pos), true});
            transaction.commit();
        }
    }
};

// Document `state.range(0)` of the family printed through its print dialog
// on the medium, each run to a PDF of its own (timePrintRuns: the one-item
// document first, then what each further page costs).
void printThroughDialog(benchmark::State &state, const Belegart &art, int medium)
{
    const int number = int(state.range(0));
    Store &s = benchStoreHolen<Store>();
    Clerk clerk;
    ui::DialogService *previous = ui::setDialogService(&clerk);
    int run = 0;
    timePrintRuns(state, QStringLiteral("%1/%2").arg(art.tabellen.kopf).arg(medium), number == 1, [&] {
        print::PdfBackend pdf(
            s.program.filePath(QStringLiteral("%1-%2-%3.pdf").arg(art.tabellen.kopf).arg(number).arg(run++)));
        s.pdf = &pdf;
        {
            TfrmBelegdruck dialog(art, s.database);
            dialog.belegSuchen(number);
            dialog.setMedium(medium);
            dialog.BtnOKClick();
        }
        pdf.finish();
        s.pdf = nullptr;
        return pdf.pageCount();
    });
    ui::setDialogService(previous);
}

void printDeclarationOnBlankPaper(benchmark::State &state)
{
    printThroughDialog(state, Ausfuhranmeldung(), EinheitMedium::WeissesPapier);
}
BENCHMARK(printDeclarationOnBlankPaper)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

void printCmrOnBlankPaper(benchmark::State &state)
{
    printThroughDialog(state, CmrFrachtbrief(), CmrMedium::WeissesPapier);
}
BENCHMARK(printCmrOnBlankPaper)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

void printTransitOnTheFormSet(benchmark::State &state)
{
    printThroughDialog(state, Versandanmeldung(), EinheitspapierMedium::Formular);
}
BENCHMARK(printTransitOnTheFormSet)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

// Six copies to a sheet and the five backs of sheet 1, all drawn.
void printTransitOnBlankPaper(benchmark::State &state)
{
    printThroughDialog(state, Versandanmeldung(), EinheitspapierMedium::WeissesPapier);
    state.counters["sheets"] = Blattaufteilung{}.blaetter(int(state.range(0)));
}
BENCHMARK(printTransitOnBlankPaper)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

void printTextOnlySheets(benchmark::State &state)
{
    constexpr int sheets = 34;
    QTemporaryDir folder;
    int run = 0;
    for (auto _ : state) {
        print::PdfBackend pdf(folder.filePath(QStringLiteral("text-%1.pdf").arg(run++)));
        print::Canvas canvas(pdf);
        print::PrintJob job(canvas, print::jobTitle(QStringLiteral("Text")));
        canvas.setBrushStyle(print::BrushStyle::Clear);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            if (sheet > 1)
                job.newPage();
            drawTextOnlySheet(canvas, sheet);
        }
        job.end();
        pdf.finish();
    }
    seitenZaehlen(state, sheets);
}
BENCHMARK(printTextOnlySheets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
