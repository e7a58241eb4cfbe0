// The packing list printed on blank paper through its print dialog: list
// 31 holds one position with 31 contents lines (the first sheet full),
// list 1000 a hundred positions of ten contents lines each (1,000 contents
// lines, 1,100 printed rows, 22 sheets). Each further sheet of the long
// list must cost at most 1.5 times what a sheet of the short one does
// (timePrintRuns reports the cost per further page; the whole run of the
// short list, divided by its one page, is its cost per sheet).
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "orders/Packliste.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

QString inhalte(int zeilen, int position)
{
    QStringList text;
    for (int i = 1; i <= zeilen; ++i)
        text << QStringLiteral("Ersatzteile Satz %1/%2").arg(position).arg(i);
    return text.join(QStringLiteral("\r\n"));
}

struct Store : Druckspeicher
{
    Store() : Druckspeicher({QStringLiteral("PACKLISTE")})
    {
        database.createTable(Tabelle_B_PALI());
        database.createTable(Tabelle_B_PALI2());
        database.createTable(Tabelle_S_PARAME());
        for (const auto &[nummer, positionen, zeilen] : {std::tuple{31, 1, 31}, std::tuple{1000, 100, 10}}) {
            database.execute(QStringLiteral("INSERT INTO \"B_PALI\" (\"belegnr\", \"Datum\", \"kunde1\", \"kunde2\", "
                                            "\"mark1\", \"wabe1\", \"Brutto\", \"Netto\") VALUES (?, '02.05.2024', "
                                            "'Buyer Ltd', 'Harbour Road 5', 'B/L 4711', 'Maschinenteile', "
                                            "'12.500', '11.000')"),
                             {nummer});
            db::Transaction transaktion(database);
            for (int pos = 1; pos <= positionen; ++pos)
                database.execute(QStringLiteral("INSERT INTO \"B_PALI2\" (\"belegnr\", \"auftrnr\", \"packstnr\", "
                                                "\"bez\", \"brutto\", \"netto\", \"laenge\", \"breite\", \"hoehe\", "
                                                "\"contents\") VALUES (?, ?, 2, 'KISTE', 1250.5, 1100, 120, 80, 95, ?)"),
                                 {nummer, QString::number(pos), inhalte(zeilen, pos)});
            transaktion.commit();
        }
    }
};

void printPackingList(benchmark::State &state)
{
    druckdialogMessen(state, Packliste(), benchStoreHolen<Store>(), state.range(0) == 31);
}
BENCHMARK(printPackingList)->Arg(31)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Store>().reset(); });
}
