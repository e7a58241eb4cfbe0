// The print of the discharge notice with its attachment.
//
// Notice 100 (the form with 15 positions, an attachment of 85 on two pages)
// and notice 10000 (the form, an attachment of 9985 on 145 pages), every
// box filled, printed through the print dialog as the clerk runs it, each
// job to a PDF file of its own. The large notice reports what each page
// beyond the small one's costs (BenchDruck.h); it must not grow with the
// positions, since each page reads on from where the one before ended.
#include "../BenchDruck.h"
#include "../QtBenchMain.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"
#include "platform/print/PdfBackend.h"
#include "sad_import_transit/Abmeldung.h"
#include "sad_import_transit/Tabelle_Abmeldung.h"
#include "sad_import_transit/Tabelle_AbmeldungPos.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Store
{
    QTemporaryDir program;
    QTemporaryDir data;
    QTemporaryDir user;
    db::Database &database = db::Database::alias(QStringLiteral("Z_Tavero"));
    db::Database &settings = db::Database::alias(QStringLiteral("Razazu"));
    int jobs = 0;

    Store()
    {
        qputenv("RAZAZU_HOME", program.path().toUtf8());
        database.setPath(data.path());
        database.open();
        const db::TableDef head = Tabelle_Abmeldung();
        database.createTable(head);
        database.createTable(Tabelle_AbmeldungPos());
        database.createTable(Tabelle_S_PARAME());
        QStringList columns{QStringLiteral("\"BELEGNR\""), QStringLiteral("\"DATUM\"")};
        QStringList values{QStringLiteral("?"), QStringLiteral("?")};
        for (const db::FieldDef &field : head.fields) {
            if (field.type == db::FieldType::Alpha) {
                columns << QLatin1Char('"') + field.name + QLatin1Char('"');
                values << QStringLiteral("substr('Hauptzollamt Hamburg-Hafen, Zollamt Waltershof, Z 1234', 1, %1)")
                              .arg(field.size);
            }
        }
        for (int positions : {100, 10000}) {
            db::Transaction transaction(database);
            database.execute(QStringLiteral("INSERT INTO \"Abmeldung\" (%1) VALUES (%2)")
                                 .arg(columns.join(u','), values.join(u',')),
                             {positions, QDate(2024, 5, 2)});
            database.execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                            "WHERE x < ?) INSERT INTO \"AbmeldungPos\" SELECT ?, x, "
                                            "'Veredelungserzeugnis ' || x, x || ',500 kg', '0,5 kg' FROM n"),
                             {positions, positions});
            transaction.commit();
        }
        settings.setPath(user.path());
        settings.open();
        settings.createTable(Tabelle_S_BENUTZ());
        settings.execute(QStringLiteral("INSERT INTO \"S_BENUTZ\" VALUES ('ABMELDUNG', 'PDF', 0, 0, 1)"));
        setDruckerListeQuelle([] { return print::PrinterList{{QStringLiteral("PDF")}, QStringLiteral("PDF")}; });
        // Each job its own file, finished when the job's device goes.
        setDruckerAnschluss([this](const QString &) {
            return std::make_unique<print::PdfBackend>(program.filePath(QStringLiteral("job-%1.pdf").arg(jobs++)));
        });
    }
    ~Store()
    {
        setDruckerAnschluss({});
        setDruckerListeQuelle({});
        settings.close();
        database.close();
    }
};

std::unique_ptr<Store> &theStore()
{
    static std::unique_ptr<Store> instance;
    return instance;
}

Store &store()
{
    if (!theStore())
        theStore() = std::make_unique<Store>();
    return *theStore();
}

void BM_AbmeldungWithAttachment(benchmark::State &state)
{
    const int positions = int(state.range(0));
    Store &s = store();
    // The form, then the attachment's pages of 69 positions.
    const int pages = 1 + (positions - 15 + 68) / 69;
    timePrintRuns(state, QStringLiteral("Abmeldung"), positions == 100, [&] {
        TfrmBelegdruck dialog(AbmeldungVeredelung(), s.database);
        dialog.belegSuchen(positions);
        dialog.BtnOKClick();
        return pages;
    });
}
BENCHMARK(BM_AbmeldungWithAttachment)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { theStore().reset(); });
}
