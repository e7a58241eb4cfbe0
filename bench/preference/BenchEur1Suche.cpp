// The EUR.1 register's incremental search by name.
//
// One keystroke in the search dialog with "nach Name" chosen, on 100 and on
// 100,000 certificates: the list goes to the nearest consignee through the
// index iName, and the dialog's and the register's lists redraw (the event
// loop runs inside the timing). The keystrokes type the starts of a few
// consignees one letter after another, over and over. The large store must
// answer about as fast as the small one: a keystroke reads no more than
// the rows the lists show.

#include "../QtBenchMain.h"
#include "common/Tabelle_S_PARAME.h"
#include "common/TSearchDlg.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/TfrmRegieEUR1.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Store(int certificates)
    {
        database = std::make_unique<db::Database>(QStringLiteral("BenchEur1_%1").arg(certificates));
        database->setPath(folder.path());
        database->open();
        database->createTable(Tabelle_EUR1());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_3\") VALUES (1, 1)"));
        // Consignees in an order of their own, not the numbers'.
        database->execute(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "INSERT INTO \"EUR1\" (\"Belegnr\", \"Datum\", \"we1_1\", \"we3_1\", \"we3_2\") "
                           "SELECT x, ?, 'Exporteur GmbH', "
                           "substr('BCDFGHKLMNPRSTW', (x * 7) % 15 + 1, 1) || 'ahn ' || ((x * 7919) % ?) || ' AG', "
                           "'Industriestr. ' || x FROM n"),
            {certificates, QDate(2024, 5, 2), certificates});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieEUR1 first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int certificates)
{
    auto &entry = stores[certificates];
    if (!entry)
        entry = std::make_unique<Store>(certificates);
    return *entry;
}

// What the edit holds after each keystroke: the starts of a few names.
QStringList keystrokes()
{
    QStringList texts;
    for (const QString &name : {QStringLiteral("Mahn 4"), QStringLiteral("tahn 1"), QStringLiteral("Kahn 77"),
                                QStringLiteral("wahn 3")}) {
        for (int length = 1; length <= name.size(); ++length)
            texts << name.left(length);
    }
    return texts;
}

void BM_Eur1NameSearchKeystroke(benchmark::State &state)
{
    Store &data = store(int(state.range(0)));
    TfrmRegieEUR1 register_(*data.database);
    register_.show();
    QApplication::processEvents();
    const QStringList texts = keystrokes();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TSearchDlg *>(QApplication::activeModalWidget());
        if (!dialog) {
            state.SkipWithError("the search dialog did not open");
            return;
        }
        dialog->RadioButton2->setChecked(true);
        QApplication::processEvents();
        qsizetype next = 0;
        for (auto _ : state) {
            dialog->Edit1->setText(texts[next++ % texts.size()]);
            QApplication::processEvents();
            benchmark::DoNotOptimize(register_.kopf().field(0).asInteger());
        }
        dialog->SpeedButton1->click();
    });
    register_.Suchen();
    register_.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}
BENCHMARK(BM_Eur1NameSearchKeystroke)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
