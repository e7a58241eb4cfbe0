// The T5 control copy's print.
//
// Printing a T5 with 4 items (2 sheets) and with 999 items (334 sheets)
// through its print dialog to one PDF per run, every box and item filled,
// each sheet its own job: "per page" is the time per sheet, which for the
// large document must stay within 1.5 times the small one's.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "transit_notices/T5.h"
#include "transit_notices/T5Druck.h"
#include "transit_notices/T5Tabellen.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

// T5 documents 4 and 999 with as many items, the text fields filled.
struct T5Store : Druckspeicher
{
    T5Store()
        : Druckspeicher({T5Druckhaken::seiteErste, T5Druckhaken::seiteFolge})
    {
        database.createTable(Tabelle_T5());
        database.createTable(Tabelle_T5Folg());
        database.createTable(Tabelle_S_PARAME());
        for (int items : {4, 999}) {
            QStringList felder{QStringLiteral("\"belegnr\""), QStringLiteral("\"datum\"")};
            QVariantList werte{items, QDate(2024, 5, 2)};
            for (const db::FieldDef &feld : Tabelle_T5().fields.mid(2)) {
                if (feld.type != db::FieldType::Alpha || feld.name == QLatin1String("IsLockedByUser"))
                    continue;
                felder << QStringLiteral("\"%1\"").arg(feld.name);
                werte << QStringLiteral("W%1").arg(feld.name).left(feld.size);
            }
            database.execute(QStringLiteral("INSERT INTO \"T5\" (%1) VALUES (%2)")
                                 .arg(felder.join(u','), QStringList(felder.size(), QStringLiteral("?")).join(u',')),
                             werte);
            db::Transaction transaction(database);
            for (int pos = 1; pos <= items; ++pos) {
                QStringList zeile{QStringLiteral("\"belegnr\""), QStringLiteral("\"pos\"")};
                QVariantList inhalt{items, pos};
                for (const db::FieldDef &feld : Tabelle_T5Folg().fields.mid(2)) {
                    zeile << QStringLiteral("\"%1\"").arg(feld.name);
                    inhalt << QStringLiteral("P%1 %2").arg(pos).arg(feld.name).left(feld.size);
                }
                database.execute(QStringLiteral("INSERT INTO \"T5Folg\" (%1) VALUES (%2)")
                                     .arg(zeile.join(u','), QStringList(zeile.size(), QStringLiteral("?")).join(u',')),
                                 inhalt);
            }
            transaction.commit();
        }
    }
};

void BM_T5Print(benchmark::State &state)
{
    T5Store &s = benchStoreHolen<T5Store>();
    const int number = int(state.range(0));
    inPdfsDrucken(state, s.program.filePath(QStringLiteral("t5-%1-").arg(number)) + QStringLiteral("%1.pdf"),
                  s.pdf, [&] {
                      TfrmBelegdruck dialog(T5Kontrollexemplar(), s.database);
                      dialog.belegSuchen(number);
                      dialog.BtnOKClick();
                  });
}
BENCHMARK(BM_T5Print)->Arg(4)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<T5Store>().reset(); });
}
