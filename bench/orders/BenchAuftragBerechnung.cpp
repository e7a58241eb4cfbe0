// The order's totals run, as "Berechnung aktualisieren" starts it on the
// register's tables: an order of 10 positions and 6 calculation lines and
// one of 999 positions and 99 lines. Between runs the VAT rate changes
// (outside the timing), so every run writes the amounts of its computed
// lines anew. The time per line (positions and calculation lines) of the
// large order should stay within 1.5 times that of the small one.
#include "../QtBenchMain.h"
#include "Auftragslager.h"
#include "common/register/Belegregister.h"
#include "orders/Auftrag.h"
#include "orders/AuftragBerechnung.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The kinds of a long list of lines: subtotals, surcharges, discounts, VAT
// lines and rules, a total at the end.
QString kennzeichen(int zeile, int anzahl)
{
    if (zeile == anzahl)
        return QStringLiteral("Endsumme");
    if (zeile % 11 == 0)
        return QStringLiteral("MWSt");
    if (zeile % 13 == 0)
        return QStringLiteral("Strich1");
    if (zeile % 5 == 0)
        return QStringLiteral("Aufschlag");
    if (zeile % 7 == 0)
        return QStringLiteral("Abschlag");
    return QStringLiteral("Zwischensumme");
}

struct Store : Auftragslager
{
    Store() : Auftragslager(QStringLiteral("BenchAuftragBerechnung"))
    {
        db::Transaction transaction(*database);
        for (const auto &[nummer, positionen, zeilen] : {std::tuple{1, 10, 6}, std::tuple{2, 999, 99}}) {
            database->execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\") "
                                             "VALUES (?, ?, 'Kunde')"),
                              {nummer, QDate(2024, 5, 2)});
            for (int pos = 1; pos <= positionen; ++pos)
                database->execute(QStringLiteral("INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"quersum\") "
                                                 "VALUES (?, ?, 'Artikel', ?)"),
                                  {nummer, pos, 10.5 * pos});
            for (int zeile = 1; zeile <= zeilen; ++zeile) {
                const QString ken = kennzeichen(zeile, zeilen);
                const QString betrag = ken == QLatin1String("Aufschlag")   ? QStringLiteral("1,5")
                                       : ken == QLatin1String("Abschlag") ? QStringLiteral("2")
                                       : ken == QLatin1String("Strich1")  ? QStringLiteral("----------")
                                                                           : QString();
                database->execute(QStringLiteral("INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", "
                                                 "\"quersum\") VALUES (?, ?, ?, ?, ?)"),
                                  {nummer, zeile, ken, ken, betrag});
            }
        }
        transaction.commit();
    }
};

Store *store = nullptr;

void totals(benchmark::State &state)
{
    const qint64 nummer = state.range(0);
    const int zeilen = nummer == 1 ? 10 + 6 : 999 + 99;
    if (!store)
        store = new Store;
    Belegregister auftrag(Auftragsdaten(), *store->database);
    auftrag.oeffnen();
    if (!auftrag.kopf().findKey({nummer})) {
        state.SkipWithError("no order");
        return;
    }
    int mwst = 19;
    for (auto _ : state) {
        state.PauseTiming();
        mwst = mwst == 19 ? 20 : 19;
        store->database->execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Mwst\" = ?"), {mwst});
        state.ResumeTiming();
        if (!AuftragBerechnen(auftrag)) {
            state.SkipWithError("refused");
            break;
        }
    }
    state.counters["per_line"] =
        benchmark::Counter(double(state.iterations()) * zeilen, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    auftrag.schliessen();
}
BENCHMARK(totals)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] {
        delete store;
        store = nullptr;
    });
}
