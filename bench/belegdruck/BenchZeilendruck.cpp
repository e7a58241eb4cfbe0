// A packing-list-like document printed by the lines its blocks print, to
// one PDF per run, without a dialog: 10 lines (one sheet) and 500 lines
// (about 30 sheets), each line its values and two contents lines. The time
// per printed page must not grow with the document: the sheets are laid
// out once per run, and each sheet draws only its own blocks.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/druck/Druckjob.h"
#include "common/druck/Drucklauf.h"
#include "platform/db/Database.h"
#include "platform/print/PdfBackend.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString seite = QStringLiteral("PACKTEST");

Druckposition text(const char *feld, int x, int y, Quelle quelle = Quelle::Position)
{
    return {.quelle = quelle, .feld = QString::fromLatin1(feld), .x = x, .y = y, .hoehe = 3};
}

// The head of the first sheet with the recipient, marks and column
// captions; the continuation head with the page number; each line's
// number, quantity, weights, measurements and its contents beside them.
Belegart packliste()
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("PKOPF"), .positionen = QStringLiteral("PPOS")};
    art.druck.seitenarten = {Seitenart{seite}};
    QList<Druckposition> kopf{text("Packliste / Packing Specification", 150, 100, Quelle::Text),
                              text("Page : ", 1600, 480, Quelle::Text),
                              {.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 1750, .y = 480}};
    for (int i = 1; i <= 6; ++i)
        kopf << Druckposition{.quelle = Quelle::Kopf, .feld = QStringLiteral("kunde%1").arg(i), .x = 150, .y = 360 + 40 * i};
    for (int i = 1; i <= 10; ++i)
        kopf << Druckposition{.quelle = Quelle::Kopf, .feld = QStringLiteral("mark%1").arg(i), .x = 150, .y = 860 + 40 * i};
    for (const auto &[titel, x] : {std::pair{"No.", 150}, std::pair{"quantity/kind", 250}, std::pair{"gross-/net-weight kgs", 650},
                                   std::pair{"measurement cm", 1000}, std::pair{"contents", 1300}})
        kopf << text(titel, x, 1370, Quelle::Text);
    const QList<Druckposition> posten{
        text("auftrnr", 150, 0), text("bez", 250, 0),
        {.quelle = Quelle::Position, .feld = QStringLiteral("brutto"), .x = 650, .y = 0, .format = Format::Zahl},
        {.quelle = Quelle::Position, .feld = QStringLiteral("netto"), .x = 800, .y = 0, .format = Format::Zahl},
        text("masse", 1000, 0),
        {.quelle = Quelle::Position, .feld = QStringLiteral("contents"), .x = 1300, .y = 0, .eintrag = Eintrag::Zeilen}};
    art.druck.blattarten = {
        Blattart{.seitenart = seite, .auftrag = {QStringLiteral("Packliste")}, .kopf = kopf, .posten = posten,
                 .zeilen = {.zeilen = 31, .y = 1440, .hoehe = 40, .teilen = true}},
        Blattart{.seitenart = seite,
                 .auftrag = {QStringLiteral("Packliste - Folgeseite")},
                 .kopf = {text("Page : ", 1600, 100, Quelle::Text),
                          {.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 1750, .y = 100}},
                 .posten = posten,
                 .zeilen = {.zeilen = 66, .y = 270, .hoehe = 40, .teilen = true}}};
    return art;
}

struct Store : Druckspeicher
{
    const Belegart art = packliste();

    Store()
        : Druckspeicher({seite})
    {
        db::TableDef kopf{.name = QStringLiteral("PKOPF"),
                          .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long}},
                          .primaryKey = {QStringLiteral("BelegNr")}};
        for (int i = 1; i <= 6; ++i)
            kopf.fields.append({QStringLiteral("kunde%1").arg(i), db::FieldType::Alpha, 40});
        for (int i = 1; i <= 10; ++i)
            kopf.fields.append({QStringLiteral("mark%1").arg(i), db::FieldType::Alpha, 40});
        database.createTable(kopf);
        database.createTable({.name = QStringLiteral("PPOS"),
                              .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                         {QStringLiteral("Pos"), db::FieldType::Long},
                                         {QStringLiteral("auftrnr"), db::FieldType::Alpha, 10},
                                         {QStringLiteral("bez"), db::FieldType::Alpha, 30},
                                         {QStringLiteral("brutto"), db::FieldType::Alpha, 12},
                                         {QStringLiteral("netto"), db::FieldType::Alpha, 12},
                                         {QStringLiteral("masse"), db::FieldType::Alpha, 20},
                                         {QStringLiteral("contents"), db::FieldType::Memo}},
                              .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}});
        for (int lines : {10, 500}) {
            db::Transaction transaction(database);
            database.execute(QStringLiteral("INSERT INTO \"PKOPF\" (\"BelegNr\", \"kunde1\", \"kunde2\", \"mark1\") "
                                            "VALUES (?, 'Buyer Ltd', 'Harbour Road 5', 'B/L 4711')"),
                             {lines});
            for (int pos = 1; pos <= lines; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"PPOS\" VALUES (?, ?, ?, '2 Kisten', '1.250,5', "
                                                "'1.100,0', '120*80*95', ?)"),
                                 {lines, pos, QStringLiteral("A-%1").arg(pos),
                                  QStringLiteral("Maschinenteile aus Stahl\r\nErsatzteile Satz %1").arg(pos)});
            transaction.commit();
        }
    }
};

// Document `state.range(0)` (its number of lines) printed to a PDF of its
// own per run, the file finished inside the timing.
void printPackingList(benchmark::State &state)
{
    const int lines = int(state.range(0));
    Store &s = benchStoreHolen<Store>();
    inPdfsDrucken(state, s.program.filePath(QStringLiteral("pack-%1-%2.pdf").arg(lines)), s.pdf,
                  [&] { belegDrucken(s.art, s.database, druckjobVorgabe(s.art.druck, lines)); });
}

} // namespace

BENCHMARK(printPackingList)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
