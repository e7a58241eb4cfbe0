// The import declaration's register.
//
// Opening on 100 declarations with 1,000 items and on 100,000 declarations with
// 1,000,000 items: creating it (the tables opened, the master record and its
// item checked), showing it with its list, the event loop run until the lists
// are at rest (Listenruhe.h: a fresh connection, the middle document), and
// closing it. The large store must open about as fast as the small one: the
// item count is kept where items change, so opening walks no declarations to
// recount them.
//
// Opening the item form on item 2, 997 and 998 of a declaration with 999 items,
// built, shown, drawn and closed: item 2 and item 998 are the first items of
// their continuation sheets (the summary panel shown), item 997 copies its
// sheet's summary from item 995 and stores it. The later items must open about
// as fast as item 2: the copy reads the sheet's first item by its number.
//
// Printing a declaration with 1 item (one sheet), 20 and 99 items (34 sheets)
// through its print dialog to one PDF, every box and tax line filled, each
// sheet its own job: the larger ones report what each further page costs
// (BenchDruck.h), which must not grow with the items. The same on blank
// paper, where each sheet is a job of its three copies drawn and filled,
// sheet 1 followed by its two backs.
#include "../BenchDruck.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/druck/Einheitspapierdruck.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"
#include "common/register/Positionsformular.h"
#include "sad_import_transit/EinfuhrDruck.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Store(int declarations, int items = 10)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchEinfuhr%1_%2").arg(declarations).arg(items));
        database->setPath(folder.path());
        database->open();
        database->createTable(Tabelle_S_IMPEIN());
        database->createTable(Tabelle_S_IMPFOL());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"F2_1\", "
                                         "\"F1_1\", \"F1_2\") SELECT x, ?, 10, 'Versender ' || x, 'IM', '4' FROM n"),
                          {declarations, QDate(2024, 5, 2)});
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", "
                                         "\"F47_2_1\", \"F47_3_1\", \"F47_4_1\") "
                                         "SELECT x / ? + 1, x % ? + 1, '1 Kiste', 'Ware', '1.000,00', '19,00', "
                                         "'190,00' FROM n"),
                          {declarations * items - 1, items, items});
        database->execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F48_1_1\" = 'A00', \"F48_2_1\" = '190,00', "
                                         "\"G_summe\" = '190,00' WHERE (\"POS\" + 1) % 3 = 0"));
        transaction.commit();
        // The master record and its item exist before timing starts.
        TfrmRegieImport first(*database);
    }
};

// Freed before the application ends (see main).
std::map<std::pair<int, int>, std::unique_ptr<Store>> stores;

Store &store(int declarations, int items = 10)
{
    auto &entry = stores[{declarations, items}];
    if (!entry)
        entry = std::make_unique<Store>(declarations, items);
    return *entry;
}

void BM_EinfuhrRegisterOpen(benchmark::State &state)
{
    Store &daten = store(int(state.range(0)));
    registerOeffnen<TfrmRegieImport>(state, *daten.database, int(state.range(0)));
}
BENCHMARK(BM_EinfuhrRegisterOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EinfuhrItemOpen(benchmark::State &state)
{
    Store &daten = store(10, 999);
    TfrmRegieImport regie(*daten.database);
    regie.kopf().findKey({1});
    db::Table &zeilen = *regie.regie().positionen();
    const int position = int(state.range(0));
    for (auto _ : state) {
        zeilen.findKey({1, position});
        zeilen.edit();
        Positionsformular form(regie, QStringLiteral("BelegNr.: 1"));
        form.show();
        QApplication::processEvents();
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.position());
    }
}
BENCHMARK(BM_EinfuhrItemOpen)->Arg(2)->Arg(997)->Arg(998)->Unit(benchmark::kMillisecond);

// Declarations 1, 20 and 99 with as many items in the store "Z_Tavero" the
// print opens, the user's print settings on the PDF "printer".
struct PrintStore : Druckspeicher
{
    PrintStore()
        : Druckspeicher({EinfuhrDruck::seiteErste, EinfuhrDruck::seiteFolge})
    {
        database.createTable(Tabelle_S_IMPEIN());
        database.createTable(Tabelle_S_IMPFOL());
        database.createTable(Tabelle_S_PARAME());
        for (int items : {1, 20, 99}) {
            database.execute(QStringLiteral("INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"F1_1\", "
                                            "\"F1_2\", \"F2_1\", \"F2_2\", \"F2_3\", \"F8_1\", \"F8_2\", "
                                            "\"F14_1\", \"F15\", \"F22_1\", \"F22_2\", \"F44_5\", \"FB1\", "
                                            "\"F54_1\") VALUES (?, ?, ?, 'IM', 'A', 'Supplier Ltd', 'Harbour Road 5', "
                                            "'Rotterdam', 'Maschinenbau GmbH', 'Hauptstrasse 1', 'Spedition', "
                                            "'NL', 'EUR', '12.500,00', 'Vermerk', 'Zollamt', 'Duesseldorf')"),
                             {items, QDate(2024, 5, 2), items});
            db::Transaction transaction(database);
            for (int pos = 1; pos <= items; ++pos) {
                QStringList felder{QStringLiteral("\"BELEGNR\""), QStringLiteral("\"POS\""), QStringLiteral("\"F31_1\""),
                                   QStringLiteral("\"F31_2\""), QStringLiteral("\"F31_3\""), QStringLiteral("\"F33_1\""),
                                   QStringLiteral("\"F35_1\""), QStringLiteral("\"F38\""), QStringLiteral("\"F44_1\""),
                                   QStringLiteral("\"F46\""), QStringLiteral("\"F47_summ\""), QStringLiteral("\"EURO\"")};
                QVariantList werte{items, pos, QStringLiteral("Zeichen %1").arg(pos), QStringLiteral("2 Kisten"),
                                   QStringLiteral("Maschinenteile aus Stahl"), QStringLiteral("84713000"),
                                   QStringLiteral("1.250,00"), QStringLiteral("1.100,00"), QStringLiteral("Vermerk"),
                                   QStringLiteral("12.500,00"), QStringLiteral("2.375,00"), true};
                for (int n = 1; n <= 8; ++n) {
                    for (int spalte = 1; spalte <= 5; ++spalte)
                        felder << QStringLiteral("\"F47_%1_%2\"").arg(spalte).arg(n);
                    werte << QStringLiteral("A%1").arg(n) << QStringLiteral("12.500,00") << QStringLiteral("19,00")
                          << QStringLiteral("2.375,00") << QStringLiteral("F");
                    felder << QStringLiteral("\"F48_1_%1\"").arg(n) << QStringLiteral("\"F48_2_%1\"").arg(n);
                    werte << QStringLiteral("S%1").arg(n) << QStringLiteral("2.375,00");
                }
                QStringList platz(felder.size(), QStringLiteral("?"));
                database.execute(QStringLiteral("INSERT INTO \"S_IMPFOL\" (%1) VALUES (%2)")
                                     .arg(felder.join(u','), platz.join(u',')),
                                 werte);
            }
            transaction.commit();
        }
    }
};

std::unique_ptr<PrintStore> printStore;

// Declaration `state.range(0)` printed on the medium through its dialog,
// each run to a PDF of its own.
void printImport(benchmark::State &state, int medium)
{
    if (!printStore)
        printStore = std::make_unique<PrintStore>();
    PrintStore &s = *printStore;
    const int number = int(state.range(0));
    Clerk clerk;
    ui::DialogService *previous = ui::setDialogService(&clerk);
    int run = 0;
    timePrintRuns(state, QStringLiteral("import/%1").arg(medium), number == 1, [&] {
        print::PdfBackend pdf(s.program.filePath(QStringLiteral("import-%1-%2.pdf").arg(number).arg(run++)));
        s.pdf = &pdf;
        {
            TfrmBelegdruck dialog(Einfuhranmeldung(), s.database);
            dialog.belegSuchen(number);
            dialog.setMedium(medium);
            dialog.BtnOKClick();
        }
        pdf.finish();
        s.pdf = nullptr;
        return pdf.pageCount();
    });
    ui::setDialogService(previous);
    state.counters["sheets"] = Blattaufteilung{}.blaetter(number);
}

void BM_EinfuhrPrintOnTheFormSet(benchmark::State &state)
{
    printImport(state, EinheitspapierMedium::Formular);
}
BENCHMARK(BM_EinfuhrPrintOnTheFormSet)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EinfuhrPrintOnBlankPaper(benchmark::State &state)
{
    printImport(state, EinheitspapierMedium::WeissesPapier);
}
BENCHMARK(BM_EinfuhrPrintOnBlankPaper)->Arg(1)->Arg(20)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] {
        stores.clear();
        printStore.reset();
    });
}
