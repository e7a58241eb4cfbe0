// Opening the order's entry form as "&Bearbeiten" does: the form built on
// the register's tables, shown, its pages and three lists drawn (the event
// loop runs inside the timing), and closed again. One order has 999
// positions, the other 1; both have 9 calculation lines and 9 packages.
// The form should cost about the same for both: the lists read only the
// rows they show.
#include "../QtBenchMain.h"
#include "Auftragslager.h"
#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "masterdata/Tabelle_S_LIEFER.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Store : Auftragslager
{
    Store() : Auftragslager(QStringLiteral("BenchAuftragsformular"))
    {
        // The lists of clerks and delivery terms the form shows.
        database->createTable(Tabelle_S_BEARB());
        database->createTable(Tabelle_S_LIEFER());
        db::Transaction transaction(*database);
        for (const auto &[nummer, positionen] : {std::pair{1, 999}, std::pair{2, 1}}) {
            database->execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", \"aufnr\", "
                                             "\"AnzPos\", \"AnzPack\") VALUES (?, ?, 'Kunde', 'A', ?, 9)"),
                              {nummer, QDate(2024, 5, 2), positionen});
            const auto zeilen = [&](const QString &sql, int anzahl) {
                database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
                                                 "x < ?) ")
                                      + sql,
                                  {anzahl, nummer});
            };
            zeilen(QStringLiteral("INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"bez2\", \"anzahl\", "
                                  "\"einzpreis\", \"quersum\", \"Verpackung\") SELECT ?, x, 'Artikel ' || x, "
                                  "'Beschreibung', x % 9 + 1, 12.5, 12.5 * (x % 9 + 1), 'Karton' FROM n"),
                   positionen);
            zeilen(QStringLiteral("INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", \"quersum\") "
                                  "SELECT ?, x, 'Zwischensumme', 'Summe', '1.234,50' FROM n"),
                   9);
            zeilen(QStringLiteral("INSERT INTO \"PACK\" (\"Belegnr\", \"Pos\", \"Packart\", \"Bez\", \"Laenge\", "
                                  "\"Breite\", \"Hoehe\", \"M3\", \"Anzahl\", \"Brutto\", \"Netto\") SELECT ?, x, "
                                  "'EUP', 'Palette', 120, 80, 100, 0.96, 1, 250.5, 240 FROM n"),
                   9);
        }
        transaction.commit();
        // The master record and its first lines exist before timing starts.
        TfrmRegieAuftragsdaten first(*database);
    }
};

// Freed before the application ends (see main).
std::unique_ptr<Store> store;

void BM_OpenOrderForm(benchmark::State &state)
{
    if (!store)
        store = std::make_unique<Store>();
    const int nummer = int(state.range(0));
    TfrmRegieAuftragsdaten regie(*store->database);
    regie.kopf().findKey({nummer});
    for (auto _ : state) {
        Belegformular form(regie, QStringLiteral("BelegNr.: %1").arg(nummer));
        form.show();
        QApplication::processEvents();
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
    }
    state.SetLabel(nummer == 1 ? "999 positions" : "1 position");
}
BENCHMARK(BM_OpenOrderForm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
