// An order becomes a CMR consignment note through its declared transfer
// (the order's header and positions read through its register, the note
// made from the CMR's master in the CMR's register, one line per position,
// the line count stored, one transaction), for an order of 10 and one of
// 999 positions. The time per position of the large one should stay within
// 1.5 times that of the small one. Each note is removed again outside the
// timing.
#include "../QtBenchMain.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Uebertragung.h"
#include "orders/Auftrag.h"
#include "orders/AuftragUebertragungen.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "transport/Cmr.h"
#include "transport/Familien.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store()
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchAuftragCmr"));
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &def : {Tabelle_RECHNUNG(), Tabelle_ARTIKE(), Tabelle_TEXTE(), Tabelle_PACK(),
                                        Tabelle_CMR(), Tabelle_Cmrfolg(), Tabelle_S_PARAME()})
            database->createTable(def);
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_8\", \"VorschlagNr_10\") "
                                         "VALUES (1, 1, 1)"));
        // Order n holds n positions.
        for (int positionen : {10, 999}) {
            database->execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", "
                                             "\"kunde2\", \"sped1\", \"AnzPos\") VALUES (?, ?, 'Kunde GmbH', "
                                             "'Einkauf', 'Spedition Nord', ?)"),
                              {positionen, QDate(2024, 5, 2), positionen});
            database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
                                             "x < ?) INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"waren\", "
                                             "\"bruttoges\", \"anzahl\") SELECT ?, x, 'Laptops Modell ' || x, "
                                             "'84713000', 12.5, 1 FROM n"),
                              {positionen, positionen});
        }
        transaction.commit();
        // The masters exist before timing starts.
        TfrmRegie auftrag(Auftragsdaten(), *database);
        TfrmRegie cmr(CmrFrachtbrief(), *database);
    }

    void removeNote(int nummer)
    {
        database->execute(QStringLiteral("DELETE FROM \"Cmrfolg\" WHERE \"BelegNr\" = ?"), {nummer});
        database->execute(QStringLiteral("DELETE FROM \"CMR\" WHERE \"BELEGNR\" = ?"), {nummer});
    }
};

std::unique_ptr<Store> store;

Store &daten()
{
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

// The order of state.range(0) positions into a note of its number.
void BM_AuftragZuCmr(benchmark::State &state)
{
    const int positionen = int(state.range(0));
    Store &speicher = daten();
    Belegregister auftrag(Auftragsdaten(), *speicher.database);
    auftrag.oeffnen();
    Belegregister cmr(CmrFrachtbrief(), *speicher.database);
    cmr.oeffnen();
    const Uebertragung &uebertragung = AuftragZuCmr();
    for (auto _ : state) {
        auftrag.kopf().findKey({positionen});
        const Uebertragungsquelle werte(auftrag, uebertragung);
        cmr.folgebelegAnlegen(positionen, [&](Belegregister &ziel) { werte.fuellen(ziel); }, uebertragung.art.anfang);
        state.PauseTiming();
        if (cmr.kopf().fieldByName(QStringLiteral("Positionen")).asInteger() != positionen)
            state.SkipWithError("the note has not every line");
        speicher.removeNote(positionen);
        cmr.kopf().refresh();
        state.ResumeTiming();
    }
    state.counters["je_Position"] =
        benchmark::Counter(double(positionen), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AuftragZuCmr)->Arg(10)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    transport::familienAnmelden();
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
