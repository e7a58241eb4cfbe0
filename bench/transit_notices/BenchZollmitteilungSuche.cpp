// The incremental search by number of the summary declaration's register.
//
// One keystroke in the search dialog on 100 and on 100,000 notices: the
// list goes to the first notice at or above the typed number, the dialog's
// and the register's lists redraw (the event loop runs inside the timing
// until both lists are at rest, Listenruhe.h), and the register stands on
// that notice. The keystrokes type a few numbers digit by digit, over and
// over. The large store must answer about as fast as the small one.

#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/register/TSearchDlg.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"
#include "transit_notices/ZollmitteilungTabellen.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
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

    explicit Store(int notices)
    {
        transit_notices::zollmitteilungTabellenAnmelden();
        database = std::make_unique<db::Database>(QStringLiteral("BenchSumAnmeldung_%1").arg(notices));
        database->setPath(folder.path());
        database->open();
        database->createTable(Tabelle_SummarAnmeldung());
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_3\") VALUES (1, 1)"));
        // Every third number, so a typed number often falls between notices.
        database->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                         "INSERT INTO \"SummarAnmeldung\" (\"BelegNr\", \"Datum\", \"Person1\") "
                                         "SELECT 3 * x, ?, 'Anmelder ' || x FROM n"),
                          {notices, QDate(2024, 5, 2)});
        transaction.commit();
        // The master record exists before timing starts.
        TfrmRegieSumAnmeldung first(*database);
    }
};

// Freed before the application ends (see main).
std::map<int, std::unique_ptr<Store>> stores;

Store &store(int notices)
{
    auto &entry = stores[notices];
    if (!entry)
        entry = std::make_unique<Store>(notices);
    return *entry;
}

// What the edit holds after each keystroke: a few numbers digit by digit.
QStringList keystrokes()
{
    QStringList texts;
    for (const QString &number : {QStringLiteral("5731"), QStringLiteral("128"), QStringLiteral("99"),
                                  QStringLiteral("240017")}) {
        for (int length = 1; length <= number.size(); ++length)
            texts << number.left(length);
    }
    return texts;
}

void BM_SumAnmeldungNumberSearchKeystroke(benchmark::State &state)
{
    Store &data = store(int(state.range(0)));
    TfrmRegieSumAnmeldung register_(*data.database);
    register_.show();
    QApplication::processEvents();
    const QStringList texts = keystrokes();
    // The notice each text must find: the first number at or above it (the
    // master record above them all).
    QList<qint64> expected;
    for (const QString &text : texts)
        expected << db::Query::scalar(*data.database,
                                      QStringLiteral("SELECT MIN(\"BelegNr\") FROM \"SummarAnmeldung\" "
                                                     "WHERE \"BelegNr\" >= ?"),
                                      {text.toLongLong()})
                        .toLongLong();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TSearchDlg *>(QApplication::activeModalWidget());
        if (!dialog) {
            state.SkipWithError("the search dialog did not open");
            return;
        }
        QApplication::processEvents();
        qsizetype next = 0;
        for (auto _ : state) {
            const qsizetype typed = next++ % texts.size();
            dialog->Edit1->setText(texts[typed]);
            bisZurRuhe(register_);
            bisZurRuhe(*dialog);
            if (register_.kopf().field(0).asLargeInt() != expected[typed]) {
                state.SkipWithError("the search did not find the first number at or above the one typed");
                break;
            }
        }
        dialog->SpeedButton1->click();
    });
    register_.Suchen();
    register_.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}
BENCHMARK(BM_SumAnmeldungNumberSearchKeystroke)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
