// The incremental search by name of the EUR.1 and the EUR-MED registers.
//
// One keystroke in the search dialog with "nach Name" chosen, on 100 and on
// 100,000 certificates: the list goes to the nearest consignee through the
// index iName, and the dialog's and the register's lists redraw (the event
// loop runs inside the timing until both lists are at rest, Listenruhe.h),
// and the register stands on the first consignee at or after the text. The
// keystrokes type the starts of a few consignees one letter after another,
// over and over. The large store must answer about as fast as the small
// one: a keystroke reads no more than the rows the lists show.

#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TSearchDlg.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/Tabelle_EUR_Med.h"
#include "preference/TfrmRegieEUR1.h"
#include "preference/TfrmRegieEur_Med.h"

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

// A certificate family's table and proposal field.
struct Family
{
    const char *name;
    db::TableDef (*table)();
    const char *proposal;
};

template<typename Register>
struct Store
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    Store(const Family &family, int certificates)
    {
        const db::TableDef table = family.table();
        database = std::make_unique<db::Database>(QStringLiteral("Bench%1_%2").arg(family.name).arg(certificates));
        database->setPath(folder.path());
        database->open();
        database->createTable(table);
        database->createTable(Tabelle_S_PARAME());
        db::Transaction transaction(*database);
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                              .arg(database->quote(QString::fromLatin1(family.proposal))));
        // Consignees in an order of their own, not the numbers'.
        database->execute(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "INSERT INTO %1 (\"Belegnr\", \"Datum\", \"we1_1\", \"we3_1\", \"we3_2\") "
                           "SELECT x, ?, 'Exporteur GmbH', "
                           "substr('BCDFGHKLMNPRSTW', (x * 7) % 15 + 1, 1) || 'ahn ' || ((x * 7919) % ?) || ' AG', "
                           "'Industriestr. ' || x FROM n")
                .arg(database->quote(table.name)),
            {certificates, QDate(2024, 5, 2), certificates});
        transaction.commit();
        // The master record exists before timing starts.
        Register first(*database);
    }
};

const Family eur1{"Eur1", Tabelle_EUR1, "VorschlagNr_3"};
const Family eurMed{"EurMed", Tabelle_EUR_Med, "Vorschlag_EURMED"};

// Freed before the application ends (see main).
std::map<std::pair<const Family *, int>, std::shared_ptr<void>> stores;

template<typename Register>
Store<Register> &store(const Family &family, int certificates)
{
    auto &entry = stores[{&family, certificates}];
    if (!entry)
        entry = std::make_shared<Store<Register>>(family, certificates);
    return *static_cast<Store<Register> *>(entry.get());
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

template<typename Register>
void nameSearchKeystroke(benchmark::State &state, const Family &family)
{
    Store<Register> &data = store<Register>(family, int(state.range(0)));
    Register register_(*data.database);
    register_.show();
    QApplication::processEvents();
    const QStringList texts = keystrokes();
    // The consignee each text must find: the first name at or after it in
    // the order of the index iName.
    QStringList expected;
    for (const QString &text : texts)
        expected << db::Query::scalar(*data.database,
                                      QStringLiteral("SELECT \"we3_1\" FROM %1 WHERE \"we3_1\" >= ? COLLATE NOCASE "
                                                     "ORDER BY \"we3_1\" COLLATE NOCASE LIMIT 1")
                                          .arg(data.database->quote(family.table().name)),
                                      {text})
                        .toString();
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
            const qsizetype typed = next++ % texts.size();
            dialog->Edit1->setText(texts[typed]);
            bisZurRuhe(register_);
            bisZurRuhe(*dialog);
            const QString found = register_.kopf().fieldByName(QStringLiteral("we3_1")).asString();
            if (found.compare(expected[typed], Qt::CaseInsensitive) != 0) {
                state.SkipWithError("the search did not find the first name at or after the text typed");
                break;
            }
        }
        dialog->SpeedButton1->click();
    });
    register_.Suchen();
    register_.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}

void BM_Eur1NameSearchKeystroke(benchmark::State &state)
{
    nameSearchKeystroke<TfrmRegieEUR1>(state, eur1);
}
BENCHMARK(BM_Eur1NameSearchKeystroke)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_EurMedNameSearchKeystroke(benchmark::State &state)
{
    nameSearchKeystroke<TfrmRegieEur_Med>(state, eurMed);
}
BENCHMARK(BM_EurMedNameSearchKeystroke)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { stores.clear(); });
}
