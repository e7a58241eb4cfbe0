/*
 * Checks the date picker functions, the query helpers and the edit and post helpers for tables.
 * The picker functions open a modal dialog and return only when it closes, so each test first arms
 * the answer with `picker` and then makes the call. The query tests run against a fresh database
 * under the alias "Z_Tavero", which the helpers reach without being handed it. The last test works
 * on a table of the shared test family instead and reads the stored result back by SQL.
 */
#include "RegisterTestbasis.h"

#include "common/dienste/Abfragen.h"
#include "common/dienste/TfrmDateTime.h"
#include "platform/db/Query.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Answers the next picker with "Übernehmen" or "Abbruch", after a look at it.
void picker(bool uebernehmen, std::function<void(TfrmDateTime &)> ansehen = {})
{
    // Both values are captured by copy because the dialog opens after `picker` has returned. What
    // `ansehen` itself refers to must live until the picker call is over.
    wennModal([uebernehmen, ansehen](QWidget *fenster) {
        auto *dialog = qobject_cast<TfrmDateTime *>(fenster);
        ASSERT_NE(dialog, nullptr);
        if (ansehen)
            ansehen(*dialog);
        (uebernehmen ? dialog->btnUebernehmen : dialog->btnAbbruch)->click();
    });
}

TEST(TfrmDateTime, AuswahlDatum)
{
    QString text = QStringLiteral("alt");
    QDate gezeigt;
    picker(false, [&](TfrmDateTime &dialog) { gezeigt = dialog.MonthCalendar1->selectedDate(); });
    // Cancelling does not keep the old text "alt" but empties it.
    AuswahlDatum(text, QDate());
    EXPECT_EQ(text, "");
    EXPECT_EQ(gezeigt, QDate::currentDate()) << "without a date the calendar shows today";

    picker(true, [&](TfrmDateTime &dialog) { EXPECT_EQ(dialog.windowTitle(), "Datum und Zeit auswählen"); });
    // The accepted date comes back as year, month and day without separators.
    AuswahlDatum(text, QDate(2024, 3, 5));
    EXPECT_EQ(text, "20240305");
}

TEST(TfrmDateTime, AuswahlDatumZeit)
{
    struct Fall
    {
        const char *datum;
        const char *zeit;
        bool uebernehmen;
        // A null pointer stands for today's date, which a constant table cannot hold.
        const char *datumDanach;
        const char *zeitDanach;
    };
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Cancelling writes "0" into both texts even if they held a date and a time, as the last row
    // shows. Accepting rewrites the date in full, so "5.3.24" becomes "05.03.2024"; an unreadable
    // date gives today, and an empty or "0" time gives the blank mask with its colon.
    const Fall faelle[] = {
        {"0", "0", false, "0", "0"},
        {"05.03.2024", "14:30", true, "05.03.2024", "14:30"},
        {"5.3.24", "", true, "05.03.2024", "  :  "},
        {"kein Datum", "0", true, nullptr, "  :  "},
        {"05.03.2024", "08:15", false, "0", "0"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.datum);
        QString datum = QString::fromUtf8(fall.datum);
        QString zeit = QString::fromUtf8(fall.zeit);
        // Stays 0 if no picker opens, so the height check below fails then too.
        int hoehe = 0;
        picker(fall.uebernehmen, [&](TfrmDateTime &dialog) { hoehe = dialog.height(); });
        EXPECT_EQ(AuswahlDatumZeit(datum, zeit), fall.uebernehmen);
        EXPECT_EQ(datum, fall.datumDanach ? QString::fromUtf8(fall.datumDanach) : heute);
        EXPECT_EQ(zeit, QString::fromUtf8(fall.zeitDanach));
        EXPECT_EQ(hoehe, 290);
    }
}

class AbfragenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The alias outlives the single test, so its path is pointed at this test's own folder
        // before it is opened.
        db::Database &haupt = db::Database::alias(QStringLiteral("Z_Tavero"));
        haupt.setPath(ordner.path());
        haupt.open();
        db::TableDef def;
        def.name = QStringLiteral("ZAHLEN");
        def.fields = {{QStringLiteral("Name"), db::FieldType::Alpha, 20},
                      {QStringLiteral("Wert"), db::FieldType::Number}};
        haupt.createTable(def);
        // The doubled quote is SQL's way of writing one, so the stored name is O'Neill.
        haupt.execute(QStringLiteral("INSERT INTO \"ZAHLEN\" (\"Name\", \"Wert\") VALUES ('O''Neill', 3.75)"));
    }
    // Runs before the members are destroyed, so the database is closed while `ordner` still
    // exists.
    void TearDown() override { db::Database::alias(QStringLiteral("Z_Tavero")).close(); }

    TempFolder ordner;
};

TEST_F(AbfragenTest, QueryScalarGivesTheFirstValueAsText)
{
    struct Fall
    {
        const char *sql;
        QVariantList parameter;
        const char *wert;
    };
    // Numbers come back with a decimal comma. The last query finds no row, since 3.75 is not above
    // 100, and must replace "vorher" with an empty text.
    const Fall faelle[] = {
        {"SELECT \"Wert\" FROM \"ZAHLEN\" WHERE \"Name\" = ?", {QStringLiteral("O'Neill")}, "3,75"},
        {"SELECT \"Name\" FROM \"ZAHLEN\"", {}, "O'Neill"},
        {"SELECT \"Name\" FROM \"ZAHLEN\" WHERE \"Wert\" > ?", {100}, ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.sql);
        QString wert = QStringLiteral("vorher");
        QueryScalar(QString::fromUtf8(fall.sql), wert, fall.parameter);
        EXPECT_EQ(wert, QString::fromUtf8(fall.wert));
    }
    QString wert;
    // A failing statement throws, unlike a query without rows.
    EXPECT_THROW(QueryScalar(QStringLiteral("SELECT \"Name\" FROM \"FEHLT\""), wert), db::DatabaseError);

    std::unique_ptr<db::Query> abfrage = CreateQuery(QStringLiteral("SELECT COUNT(*) FROM \"ZAHLEN\""));
    // The caller opens the query that CreateQuery hands over before reading from it.
    abfrage->open();
    EXPECT_EQ(abfrage->value(0).toInt(), 1);
}

TEST(DataSetEditPost, OnlyFromTheMatchingState)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Eins"));
    familie.oeffnen();
    db::Table &kopf = *familie.kopf;
    // The table is still browsing, so this post must pass without effect.
    DataSetPost(kopf);
    EXPECT_EQ(kopf.state(), db::DatasetState::Browse);
    DataSetEdit(kopf);
    EXPECT_EQ(kopf.state(), db::DatasetState::Edit);
    kopf.fieldByName(QStringLiteral("Empfaenger")).setAsString(QStringLiteral("Geändert"));
    DataSetEdit(kopf);
    EXPECT_TRUE(kopf.modified()) << "a second edit keeps what was typed";
    DataSetPost(kopf);
    EXPECT_EQ(kopf.state(), db::DatasetState::Browse);
    // Read by a separate query, so it shows that the post reached the database and not just the
    // open table.
    EXPECT_EQ(familie.wert("SELECT \"Empfaenger\" FROM \"TESTKOPF\"").toString(), "Geändert");
}

} // namespace
