// The ATLAS file in schema v3 of a declaration with 999 goods items (each
// with a line in every sub-line table) against one with a single item: the
// whole export as the menu runs it (heads found, document built, checked
// against the schema, written), without the message boxes. Per item the
// large file should cost at most 1.5 times the small one.
#include "../QtBenchMain.h"
#include "atlas/AtlasExport.h"
#include "atlas/AtlasXmlSchreiben.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "platform/db/Database.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/exchange/XmlWriter.h"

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
        datenbank = std::make_unique<db::Database>(QStringLiteral("BenchAtlasXml"));
        datenbank->setPath(ordner.path());
        datenbank->open();
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage()})
            datenbank->createTable(def);
        db::Transaction schreiben(*datenbank);
        for (const auto &[beleg, posten] : {std::pair{1, 999}, std::pair{2, 1}}) {
            datenbank->execute(QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"Datum\", \"EMP_Name\", \"Art1\", "
                                              "\"Art2\", \"Container\") VALUES (?, '01.12.2026', 'Empfänger AG', 'EX', "
                                              "'ex', 'j')"),
                               {beleg});
            const QString zahlen = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ")
                                       .arg(posten);
            const QVariantList werte{beleg};
            datenbank->execute(zahlen + QStringLiteral("INSERT INTO \"AtlasWare\" (\"BelegNr\", \"Pos\", \"WarenNr\", "
                                                       "\"WarenBez\", \"Rohmasse\", \"Verfahren_angemeldet\") SELECT ?, x, "
                                                       "'84713000', 'Rechner Typ ' || x, '12,5', '1000' FROM n"),
                               werte);
            datenbank->execute(zahlen + QStringLiteral("INSERT INTO \"AtlasVorpapier\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                       "\"Typ\", \"Referenz\") SELECT ?, x, 1, 'N82', 'Ref ' || x FROM n"),
                               werte);
            datenbank->execute(zahlen + QStringLiteral("INSERT INTO \"AtlasPackst\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                       "\"Anzahl\", \"Verpackungsart\") SELECT ?, x, 1, '2', 'CT' FROM n"),
                               werte);
            datenbank->execute(zahlen + QStringLiteral("INSERT INTO \"AtlasContainer\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                       "\"Nummer\") SELECT ?, x, 1, 'MSCU123456' FROM n"),
                               werte);
            datenbank->execute(zahlen + QStringLiteral("INSERT INTO \"AtlasUnterlage\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                       "\"Quali\", \"Typ\", \"Referenz\") SELECT ?, x, 1, 'A', 'N380', "
                                                       "'Rechnung ' || x FROM n"),
                               werte);
            datenbank->execute(QStringLiteral("INSERT INTO \"AtlasVerschluss\" (\"BelegNr\", \"Pos\", \"Zeichen\") "
                                              "VALUES (?, 1, 'Plombe')"),
                               werte);
        }
        schreiben.commit();
    }
};

std::unique_ptr<Bestand> bestand_;

Bestand &bestand()
{
    if (!bestand_)
        bestand_ = std::make_unique<Bestand>();
    return *bestand_;
}

void exportieren(benchmark::State &state, int beleg, int posten)
{
    Bestand &daten = bestand();
    const AtlasDatei &datei = AtlasDateiV3();
    // The export compiles its schema once for the program's run.
    const files::XmlSchema schema = files::XmlSchema::fromFile(datei.schema);
    const QString pfad = daten.ordner.filePath(QStringLiteral("expDat.xml"));
    const QString bedingung = QStringLiteral("BelegNr = %1").arg(beleg);
    for (auto _ : state) {
        files::XmlWriter xml(QStringLiteral("version=\"1.0\" standalone=\"yes\""));
        AtlasDokumentSchreiben(xml, datei, *daten.datenbank, AtlasKoepfe(*daten.datenbank, bedingung), QStringLiteral("K-1"));
        xml.save(pfad, &schema);
    }
    state.counters["je Posten"] =
        benchmark::Counter(double(posten), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AtlasXml999Posten(benchmark::State &state)
{
    exportieren(state, 1, 999);
}
BENCHMARK(BM_AtlasXml999Posten)->Unit(benchmark::kMillisecond);

void BM_AtlasXml1Posten(benchmark::State &state)
{
    exportieren(state, 2, 1);
}
BENCHMARK(BM_AtlasXml1Posten)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { bestand_.reset(); });
}
