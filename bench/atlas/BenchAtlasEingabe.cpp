// Opening the ATLAS entry form on a declaration with 999 goods items
// against the same form on one with a single item: built, shown on the
// page of the goods items, the event loop run until the grid has drawn, and
// closed (its required fields filled, so closing asks nothing). The large
// declaration should open within twice the time of the small one, since the
// grid reads no more than the rows it shows.
#include "../QtBenchMain.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Bestand
{
    QTemporaryDir ordner;
    std::unique_ptr<db::Database> datenbank;

    Bestand()
    {
        // "Mandant.dat" is written into the program folder on closing.
        qputenv("RAZAZU_HOME", ordner.path().toUtf8());
        datenbank = std::make_unique<db::Database>(QStringLiteral("BenchAtlasEingabe"));
        datenbank->setPath(ordner.path());
        datenbank->open();
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage(),
              Tabelle_S_PARAME()})
            datenbank->createTable(def);
        db::Transaction transaktion(*datenbank);
        datenbank->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_AtlasAE\") VALUES (1, 3)"));
        for (const auto &[nummer, waren] : {std::pair{1, 1}, std::pair{2, 999}, std::pair{2000000000, 1}}) {
            datenbank->execute(QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"Datum\", \"IdMandantenNr\", "
                                              "\"Art1\", \"Art2\", \"Art3\", \"Bezugsnummer\") "
                                              "VALUES (?, '01.03.2024', 'M1', 'a', 'EX', 'AM', 'REF')"),
                               {nummer});
            datenbank->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE "
                                              "x < ?) INSERT INTO \"AtlasWare\" (\"BelegNr\", \"Pos\", \"WarenNr\", "
                                              "\"WarenBez\") SELECT ?, x, '84713000', 'Ware ' || x FROM n"),
                               {waren, nummer});
        }
        transaktion.commit();
    }
};

std::unique_ptr<Bestand> bestand;

void BM_AtlasEingabeOeffnen(benchmark::State &state)
{
    if (!bestand)
        bestand = std::make_unique<Bestand>();
    TfrmRegieAtlas regie(*bestand->datenbank);
    const int nummer = state.range(0) == 1 ? 1 : 2;
    for (auto _ : state) {
        regie.kopf().findKey({nummer});
        Belegformular form(regie, QStringLiteral("BelegNr: %1").arg(nummer));
        form.show();
        // "Positionen", after the declaration's page, the six parties and the route.
        form.seiten()->zeigen(8);
        QApplication::processEvents();
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AtlasEingabeOeffnen)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { bestand.reset(); });
}
