/*
 * Runs PacklisteAusMaster, which makes a new packing list from record 2000000000 and its lines,
 * against a database in a temporary folder. SetUp stores one header with three lines and opens
 * both tables as a linked pair. The tests ask for a free number and for a taken one, then look at
 * the outcome through the open tables and through plain SQL. A further test checks how the two
 * tables are registered.
 */
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "common/register/BelegKopieren.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "orders/Tabellen.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

namespace {

// The packing-list tables as the register opens them, with a master record
// of three lines.
class PacklisteTest : public testing::Test
{
protected:
    void SetUp() override
    {
        daten.setPath(ordner.path());
        daten.open();
        daten.createTable(Tabelle_B_PALI());
        daten.createTable(Tabelle_B_PALI2());
        daten.execute(QStringLiteral("INSERT INTO \"B_PALI\" (\"belegnr\", \"Datum\", \"kunde1\", \"wabe1\", \"Netto\") "
                                     "VALUES (2000000000, '01.01.2001', 'Vorgabe', 'Maschinenteile', '12,5')"));
        const char *inhalte[] = {"Kiste A\nKiste B", "Sack", "Palette\n\nRest"};
        // Dates, weights and package counts differ from line to line, so a mixed-up copy shows.
        // The count i + 2 never equals the position number i + 1, and the tare fits the weights:
        // 10.5 - 9.0 = 1.5 on the first line.
        for (int i = 0; i < 3; ++i) {
            daten.execute(QStringLiteral("INSERT INTO \"B_PALI2\" (\"belegnr\", \"auftrnr\", \"datu\", \"packstnr\", "
                                         "\"packart\", \"brutto\", \"netto\", \"tara\", \"contents\", \"Text\") "
                                         "VALUES (2000000000, ?, ?, ?, 'KI', ?, ?, ?, ?, ?)"),
                          {QString::number(i + 1), QDate(2001, 1, i + 1), i + 2, 10.5 * (i + 1), 9.0 * (i + 1),
                           1.5 * (i + 1), QString::fromUtf8(inhalte[i]), QStringLiteral("Bemerkung %1").arg(i + 1)});
        }
        // The header opens first because the lines follow its current record through belegnr; the
        // link is set before the lines open.
        kopf.open();
        positionen.setMasterSource(&kopfQuelle, QStringLiteral("belegnr"), QStringLiteral("belegnr"));
        positionen.open();
    }

    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(daten, sql, werte);
    }

    // Members are destroyed in reverse order, so the tables go before the database they were built
    // on, and the folder goes last.
    TempFolder ordner;
    db::Database daten{QStringLiteral("PacklisteTest")};
    db::Table kopf{daten, QStringLiteral("B_PALI")};
    db::DataSource kopfQuelle{&kopf};
    db::Table positionen{daten, QStringLiteral("B_PALI2")};
};

TEST_F(PacklisteTest, TablesRegisterOnceWithTheDataDirectory)
{
    orders::tabellenAnmelden();
    orders::tabellenAnmelden();
    // One lookup carries the suffix ".DB" and the other is in lower case; both must still find
    // their table.
    EXPECT_EQ(db::Schema::find(QStringLiteral("B_PALI.DB"))->fields.size(), 33);
    EXPECT_EQ(db::Schema::find(QStringLiteral("b_pali2"))->fields.size(), 16);
    // The prefix matches both tables, so 2 means one entry each; if the second call had registered
    // them again, the count would be higher.
    int anzahl = 0;
    for (const db::TableDef &def : db::Schema::tablesOf(QStringLiteral("Z_Tavero")))
        anzahl += def.name.startsWith(QLatin1String("B_PALI"));
    EXPECT_EQ(anzahl, 2);
    const db::TableDef kopfDef = Tabelle_B_PALI();
    EXPECT_EQ(kopfDef.fields[0].name, "belegnr");
    EXPECT_EQ(kopfDef.fields[1].name, "Datum");
}

TEST_F(PacklisteTest, PackingListWithTheMastersLines)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(PacklisteAusMaster(kopf, positionen, 4711));

    EXPECT_EQ(kopf.field(0).asInteger(), 4711);
    EXPECT_EQ(kopf.fieldByName("Datum").asString(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(kopf.fieldByName("kunde1").asString(), "Vorgabe");
    EXPECT_EQ(kopf.fieldByName("wabe1").asString(), "Maschinenteile");
    EXPECT_EQ(kopf.fieldByName("Netto").asString(), "12,5");

    ASSERT_EQ(wert("SELECT COUNT(*) FROM \"B_PALI2\" WHERE \"belegnr\" = 4711").toInt(), 3);
    // The table now holds six lines, three per list. Three here means that the link has followed
    // the header to 4711.
    EXPECT_EQ(positionen.recordCount(), 3);
    positionen.first();
    const char *inhalte[] = {"Kiste A\nKiste B", "Sack", "Palette\n\nRest"};
    for (int i = 0; i < 3; ++i, positionen.next()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(positionen.fieldByName("auftrnr").asString(), QString::number(i + 1));
        EXPECT_EQ(positionen.fieldByName("datu").asDate(), QDate::currentDate());
        EXPECT_EQ(positionen.fieldByName("packstnr").asInteger(), i + 2);
        EXPECT_EQ(positionen.fieldByName("packart").asString(), "KI");
        EXPECT_DOUBLE_EQ(positionen.fieldByName("brutto").asFloat(), 10.5 * (i + 1));
        EXPECT_DOUBLE_EQ(positionen.fieldByName("tara").asFloat(), 1.5 * (i + 1));
        EXPECT_EQ(positionen.fieldByName("contents").asString(), QString::fromUtf8(inhalte[i]));
        EXPECT_EQ(positionen.fieldByName("Text").asString(), QStringLiteral("Bemerkung %1").arg(i + 1));
    }
    // The master's lines are copied, not moved, so its own three must still be there.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"B_PALI2\" WHERE \"belegnr\" = 2000000000").toInt(), 3);
}

TEST_F(PacklisteTest, AnExistingNumberLeavesNothingBehind)
{
    daten.execute(QStringLiteral("INSERT INTO \"B_PALI\" (\"belegnr\", \"Datum\") VALUES (12, '02.02.2020')"));
    // The row for 12 was inserted by SQL, past the header table that SetUp had already opened, so
    // that table is read again.
    kopf.refresh();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Die Packliste 12 konnte nicht angelegt werden"), ui::ModalResult::Ok);
    EXPECT_FALSE(PacklisteAusMaster(kopf, positionen, 12));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"B_PALI2\" WHERE \"belegnr\" = 12").toInt(), 0);
    // The old date shows that the header already stored under 12 was not overwritten by the failed
    // attempt.
    EXPECT_EQ(wert("SELECT \"Datum\" FROM \"B_PALI\" WHERE \"belegnr\" = 12").toString(), "02.02.2020");
}

} // namespace
