// An ATLAS declaration becomes a paper export declaration: the declaration
// read through its register (header, goods items, packages), the parties
// fetched from the customer master, the export declaration made from its
// master in its register, eight description lines and the remark chunks per
// item, one transaction. A declaration of 999 goods items against one of 10:
// the time per item should stay within 1.5 times. The paper declaration is
// removed again outside the timing.
#include "../QtBenchMain.h"
#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachEinheit.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Number under which every run creates its paper declaration; papierEntfernen deletes by the same
// number, so the next run finds it free again.
constexpr int papier = 5000;

// Both source declarations live in one store, set up once and shared by the two benchmark
// arguments; a run changes only the paper side, which is removed again.
struct Bestand
{
    QTemporaryDir ordner;
    // Not owned: the alias lookup hands out a reference, and only the temporary folder belongs to
    // this struct.
    db::Database *datenbank = nullptr;

    Bestand()
    {
        // The master tables are looked up under the data directory's alias.
        datenbank = &db::Database::alias(QStringLiteral("Z_Tavero"));
        datenbank->setPath(ordner.path());
        datenbank->open();
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage(),
              Tabelle_S_PARAME(), Tabelle_S_KUNDEN(), Tabelle_S_LANDBZ(), Tabelle_EINHEIT(), Tabelle_EINFOLG()})
            datenbank->createTable(def);
        db::Transaction schreiben(*datenbank);
        datenbank->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_AtlasAE\") VALUES (1, 1)"));
        // The customer below carries the numeric code '004', the declarations' consignee the
        // letters 'AT'; these rows hold both forms side by side.
        datenbank->execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Lkz\", \"Bez\") VALUES "
                                          "('004', 'DE', 'Deutschland'), ('038', 'AT', 'Österreich')"));
        // The TIN equals the ANM_TIN of both declarations, whose rows give no name for that party.
        // "Anmelder AG" stands only here, so finding it in the paper declaration shows that the
        // customer was fetched.
        datenbank->execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\", \"strasse\", \"PLZ\", "
                                          "\"ort\", \"land\", \"TIN\") VALUES (7, 'Anmelder AG', 'Kai 5', '20457', "
                                          "'Hamburg', '004', 'DE4711')"));
        // The count doubles as the BelegNr: declaration 10 has 10 items, declaration 999 has 999.
        for (const int anzahl : {10, 999}) {
            datenbank->execute(QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"Datum\", \"Art1\", \"Art2\", "
                                              "\"BestLand\", \"EMP_Name\", \"EMP_Street\", \"EMP_PLZ\", \"EMP_City\", "
                                              "\"EMP_Land\", \"ANM_TIN\") VALUES (?, '01.12.2026', 'a', 'EX', 'AT', "
                                              "'Empfänger AG', 'Ring 1', '1010', 'Wien', 'AT', 'DE4711')"),
                               {anzahl});
            // The first bound value ends the recursion, the second is the BelegNr. With 10, x runs
            // from 1 to 10, because the row x = 10 no longer meets x < 10. Each description has
            // three lines parted by CR LF.
            datenbank->execute(
                QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                               "INSERT INTO \"AtlasWare\" (\"BelegNr\", \"Pos\", \"WarenNr\", \"WarenBez\", \"Vermerk\", "
                               "\"Rohmasse\", \"Eigenmasse\", \"Wert\") SELECT ?, x, '84713000', "
                               "'Rechner Typ ' || x || char(13, 10) || 'mit Netzteil' || char(13, 10) || 'und Kabel', "
                               "'Vorpapier N821 vom 01.12.2026, Lieferung in zwei Teilen an das Lager Wien', "
                               "'12,5', '10', '1500' FROM n"),
                {anzahl, anzahl});
        }
        schreiben.commit();
        sad_export::familienAnmelden();
        // The export declaration's master exists before timing starts.
        TfrmRegie einheit(Ausfuhranmeldung(), *datenbank);
    }

    // Deletes the item rows and the header in one transaction; rows under other numbers stay.
    void papierEntfernen()
    {
        db::Transaction schreiben(*datenbank);
        datenbank->execute(QStringLiteral("DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = ?"), {papier});
        datenbank->execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = ?"), {papier});
        schreiben.commit();
    }
};

std::unique_ptr<Bestand> bestand_;

// Builds the store at the first call, which the benchmark makes ahead of its timed loop; the
// second argument gets the same store.
Bestand &bestand()
{
    if (!bestand_)
        bestand_ = std::make_unique<Bestand>();
    return *bestand_;
}

// The declaration numbered as its item count.
void BM_AtlasZuAusfuhranmeldung(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &daten = bestand();
    TfrmRegieAtlas atlas(*daten.datenbank);
    Belegregister einheit(Ausfuhranmeldung(), *daten.datenbank);
    // Opened once before the loop, so opening the register is not part of the time per run.
    einheit.oeffnen();
    for (auto _ : state) {
        atlas.kopf().findKey({anzahl});
        // Built anew in each run, after findKey has made the declaration current, so that reading
        // the source counts towards the time.
        const Uebertragungsquelle werte(atlas.regie(), AtlasZuEinheit());
        einheit.folgebelegAnlegen(papier, [&](Belegregister &ziel) { werte.fuellen(ziel); }, Folgebeleganfang::Master);
        state.PauseTiming();
        // The item count and the fetched name are checked with the clock stopped, while the new
        // declaration still exists.
        if (einheit.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger() != anzahl
            || einheit.kopf().fieldByName(QStringLiteral("F14_1")).asString() != QStringLiteral("Anmelder AG"))
            state.SkipWithError("the paper declaration is not complete");
        daten.papierEntfernen();
        // The rows were deleted by SQL, past the register's open header table, which is therefore
        // read again before the next run.
        einheit.kopf().refresh();
        state.ResumeTiming();
    }
    // The rate is inverted into time per item: a run of 2 s over 999 items gives about 2 ms,
    // directly comparable with the figure for 10 items.
    state.counters["je_Position"] =
        benchmark::Counter(double(anzahl), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The arguments must be numbers created in Bestand, since each is looked up as a BelegNr.
BENCHMARK(BM_AtlasZuAusfuhranmeldung)->Arg(10)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Left to itself, the namespace-scope pointer would free the store only after main had
    // returned, when the application is gone.
    return runQtBenchmarks(argc, argv, [] { bestand_.reset(); });
}
