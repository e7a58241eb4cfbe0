// The ATLAS file in schema v3 of a declaration with 999 goods items (each
// with a line in every sub-line table) against one with a single item: the
// whole export as the menu runs it (heads found, document built, checked
// against the schema, written), without the message boxes. Per item the
// large file should cost at most 1.5 times the small one.
#include "../QtBenchMain.h"
#include "Atlasbestand.h"
#include "atlas/AtlasExport.h"
#include "atlas/AtlasXmlSchreiben.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/exchange/XmlWriter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Bestand : Atlasspeicher
{
    Bestand() : Atlasspeicher(QStringLiteral("BenchAtlasXml"))
    {
        db::Transaction schreiben(*datenbank);
        atlasBelegEinfuegen(*datenbank, 1, 999, 1);
        atlasBelegEinfuegen(*datenbank, 2, 1, 1);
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
