// The print of the supplementary customs declaration.
//
// Printing a declaration with 4 positions (one main sheet and one
// continuation sheet) and with 400 positions (100 of each) through its
// print dialog to one PDF per run, the boxes filled, each sheet its own
// job: "per page" is the time per sheet, which for the large declaration
// must stay within 1.5 times the small one's, the running totals being
// carried from sheet to sheet rather than summed again from the first
// position.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/dienste/Ini.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Tabelle_B_ZOLL1.h"
#include "national_forms/Tabelle_B_ZOLL2.h"
#include "national_forms/Zollanmeldung0512.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>

namespace {

// Declarations 4 and 400 with as many positions, the text fields filled.
struct Zollbestand : Druckspeicher
{
    Zollbestand()
        : Druckspeicher({QStringLiteral("0512-0514"), QStringLiteral("0516")})
    {
        database.createTable(Tabelle_B_ZOLL1());
        database.createTable(Tabelle_B_ZOLL2());
        database.createTable(Tabelle_S_PARAME());
        // Form 0512, every sheet, landscape, the import VAT on the last main sheet.
        IniSchreiben(QStringLiteral("0512_0514Formular"), QStringLiteral("0"));
        IniSchreiben(QStringLiteral("0512_0514Verlag"), QStringLiteral("2"));
        IniSchreiben(QStringLiteral("0512_0514Format"), QStringLiteral("1"));
        for (int positionen : {4, 400}) {
            zeileEinfuegen(Tabelle_B_ZOLL1(), {positionen, QStringLiteral("02.05.2024")}, [](const db::FieldDef &feld) {
                return feld.name == QLatin1String("S5_1") ? QStringLiteral("19") : QStringLiteral("K%1").arg(feld.name);
            });
            db::Transaction transaktion(database);
            for (int pos = 1; pos <= positionen; ++pos) {
                zeileEinfuegen(Tabelle_B_ZOLL2(), {positionen, pos}, [pos](const db::FieldDef &feld) -> QVariant {
                    if (feld.name == QLatin1String("S32_1"))
                        return QStringLiteral("1.%1").arg(pos % 1000, 3, 10, QLatin1Char('0'));
                    if (feld.type == db::FieldType::Number)
                        return 12.5 * pos;
                    return QStringLiteral("P%1 %2").arg(pos).arg(feld.name);
                });
            }
            transaktion.commit();
        }
    }

    // A row with its key, and each further text or number field as `wert`
    // says, cut to the field's size.
    void zeileEinfuegen(const db::TableDef &tabelle, const QVariantList &schluessel,
                        const std::function<QVariant(const db::FieldDef &)> &wert)
    {
        QStringList felder;
        QVariantList werte = schluessel;
        for (int i = 0; i < schluessel.size(); ++i)
            felder << database.quote(tabelle.fields[i].name);
        for (const db::FieldDef &feld : tabelle.fields.mid(int(schluessel.size()))) {
            if ((feld.type != db::FieldType::Alpha && feld.type != db::FieldType::Number) ||
                feld.name == QLatin1String("IsLockedByUser") || feld.name == QLatin1String("Pos_Edit"))
                continue;
            QVariant inhalt = wert(feld);
            if (feld.type == db::FieldType::Alpha)
                inhalt = inhalt.toString().left(feld.size);
            felder << database.quote(feld.name);
            werte << inhalt;
        }
        database.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(database.quote(tabelle.name), felder.join(u','),
                                  QStringList(felder.size(), QStringLiteral("?")).join(u',')),
                         werte);
    }
};

void BM_ZollanmeldungPrint(benchmark::State &state)
{
    Zollbestand &s = benchStoreHolen<Zollbestand>();
    const int positionen = int(state.range(0));
    inPdfsDrucken(state, s.program.filePath(QStringLiteral("zoll-%1-").arg(positionen)) + QStringLiteral("%1.pdf"),
                  s.pdf, [&] {
                      TfrmBelegdruck dialog(ErgaenzendeZollanmeldung(), s.database);
                      dialog.belegSuchen(positionen);
                      dialog.BtnOKClick();
                  });
}
BENCHMARK(BM_ZollanmeldungPrint)->Arg(4)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { benchStore<Zollbestand>().reset(); });
}
