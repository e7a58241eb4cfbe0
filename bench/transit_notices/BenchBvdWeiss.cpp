// The accompanying administrative document on blank paper.
//
// Document 3 (three positions: one sheet) and document 300 (300 positions:
// 100 sheets), every box filled, printed through the print dialog as the
// clerk runs it (no duplex printer, sets of three), every job of a run into
// one PDF file finished inside the timing. The time per sheet of the large
// document must stay within 1.5 times the small one's: the form's drawing
// is built once and replayed for every copy.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Ini.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"
#include "transit_notices/Tabelle_VerDoku.h"
#include "transit_notices/Tabelle_VerDokuAnl.h"
#include "transit_notices/Verwaltungsdokument.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

const QString seitenart = QStringLiteral("VERWALTUNGSDOKUMENT");

struct Store : Druckspeicher
{
    Store()
        : Druckspeicher({seitenart})
    {
        const db::TableDef head = Tabelle_VerDoku();
        database.createTable(head);
        database.createTable(Tabelle_VerDokuAnl());
        database.createTable(Tabelle_S_PARAME());
        database.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_BVD\") VALUES (1, 1)"));
        QStringList columns{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList values{QStringLiteral("?"), QStringLiteral("?")};
        for (const db::FieldDef &field : head.fields) {
            if (field.type == db::FieldType::Alpha) {
                columns << QLatin1Char('"') + field.name + QLatin1Char('"');
                values << QStringLiteral("substr('Weinkellerei Rheinblick GmbH, Hafenstraße 12, Bremen', 1, %1)")
                              .arg(field.size);
            }
        }
        for (int positions : {3, 300}) {
            db::Transaction transaction(database);
            database.execute(QStringLiteral("INSERT INTO \"VerDoku\" (%1) VALUES (%2)")
                                 .arg(columns.join(u','), values.join(u',')),
                             {positions, QDate(2024, 5, 2)});
            database.execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                            "WHERE x < ?) INSERT INTO \"VerDokuAnl\" (\"BelegNr\", \"Pos\", "
                                            "\"BV18_1\", \"BV19_1\", \"BV20_1\", \"BV21\", \"BV22\") SELECT ?, x, "
                                            "'Rotwein in Flaschen ' || x, '22042110', '600 Fl.', '120,5', "
                                            "'100,0' FROM n"),
                             {positions, positions});
            transaction.commit();
        }
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), 3);
    }
};

void BM_VerwaltungsdokumentWeissJeBlatt(benchmark::State &state)
{
    const int positions = int(state.range(0));
    Store &s = benchStoreHolen<Store>();
    const int sheets = (positions + 2) / 3;
    inPdfsDrucken(state, s.program.filePath(QStringLiteral("bvd-%1-").arg(positions) + QStringLiteral("%1.pdf")), s.pdf,
                  [&] {
                      TfrmBelegdruck dialog(Verwaltungsdokument(), s.database);
                      dialog.belegSuchen(positions);
                      dialog.setMedium(1);
                      dialog.BtnOKClick();
                  });
    seitenZaehlen(state, sheets, "sheets", "per sheet");
}
BENCHMARK(BM_VerwaltungsdokumentWeissJeBlatt)->Arg(3)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
