/*
 * Appends 1200 rows through a table's field setters and compares them with the expected values
 * before the post, after it, scrolling forward, scrolling backward and found by key. row()
 * supplies both what is written and what expectRow() expects, so the two cannot drift apart. The
 * run goes twice over one table, emptied in between, first without handlers and then with them, so
 * a result that depends on listeners shows up in one round only.
 */
#include "StoreFixture.h"

#include "platform/db/DataSource.h"

#include <QDateTime>

using namespace db;

// What is appended comes back identical, whichever way it is read and
// whether anybody listens to the table or not.
class RoundTripTest : public StoreTest
{
protected:
    static TableDef layout()
    {
        // The order of these fields matters: row() lists its values in it, and the test picks
        // setters by position (0 Nr, 1 Name, 4 Preis, 7 Datum). A field inserted in the middle
        // shifts both.
        TableDef def;
        def.name = QStringLiteral("Alles");
        def.fields = {
            {QStringLiteral("Nr"), FieldType::Long},
            {QStringLiteral("Name"), FieldType::Alpha, 30},
            {QStringLiteral("Klein"), FieldType::Short},
            {QStringLiteral("Gewicht"), FieldType::Number},
            {QStringLiteral("Preis"), FieldType::Money},
            {QStringLiteral("Satz"), FieldType::BCD, 0, 2},
            {QStringLiteral("Aktiv"), FieldType::Logical},
            {QStringLiteral("Datum"), FieldType::Date},
            {QStringLiteral("Uhrzeit"), FieldType::Time},
            {QStringLiteral("Zeitpunkt"), FieldType::Timestamp},
            {QStringLiteral("Notiz"), FieldType::Memo},
            {QStringLiteral("Daten"), FieldType::Blob},
        };
        def.primaryKey = {QStringLiteral("Nr")};
        return def;
    }

    // Row n's values as Field::value() returns them; every third row's
    // optional fields null.
    static QVariantList row(int n)
    {
        // The key stays set even here. Rows 3 and 1200, which the test later looks up by key, are
        // of this kind.
        if (n % 3 == 0)
            return {n, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant(), QVariant()};
        // The fractions .125, .75 and .25 are exact in binary, so doubles can be compared with ==.
        // Row 1199 still fits its fields: the name takes 25 of 30 characters. The bytes need their
        // length of 9 spelled out, because the leading zero byte would otherwise end the literal
        // at once.
        return {n,
                QStringLiteral("Müller & Söhne Nr. %1 ß").arg(n),
                -n,
                n * 0.125,
                n * 100 + 0.75,
                double(n) + 0.25,
                n % 2 == 0,
                QDate(1999, 12, 31).addDays(n * 37),
                QTime(n % 24, n % 60, n % 60, 0),
                QDateTime(QDate(2024, 2, 29).addDays(n), QTime(23, 59, n % 60, 0)),
                QStringLiteral("Zeile 1\nZeile 2 – „Anführung“ %1").arg(n),
                QByteArray("\x00\x01\xff bytes", 9) + QByteArray::number(n)};
    }

    void expectRow(Table &table, int n, const char *how)
    {
        const QVariantList expected = row(n);
        for (int i = 0; i < expected.size(); ++i) {
            const QVariant got = table.field(i).value();
            // A null may come back as an invalid variant or as a typed null, which need not
            // compare equal to QVariant(), so two nulls are matched here and not by ==.
            const bool bothNull = (got.isNull() || !got.isValid()) && expected[i].isNull();
            EXPECT_TRUE(bothNull || got == expected[i])
                << how << " row " << n << " field " << table.field(i).name().toStdString() << ": "
                << got.toString().toStdString() << " instead of " << expected[i].toString().toStdString();
            EXPECT_EQ(table.field(i).isNull(), expected[i].isNull()) << how << " row " << n << " field " << i;
        }
    }
};

TEST_P(RoundTripTest, EveryTypeComesBackAsWrittenWithAndWithoutListeners)
{
    database().createTable(layout());
    constexpr int rows = 1200;   // more than the cursor reads at once
    for (const bool listened : {false, true}) {
        SCOPED_TRACE(listened ? "listened to" : "unheard");
        // Both rounds use the keys 1 to 1200, so the second needs the table empty.
        database().execute(QStringLiteral("DELETE FROM \"Alles\""));
        Table table(database(), QStringLiteral("Alles"));
        DataSource source(&table);
        int posted = 0;
        int changes = 0;
        if (listened) {
            table.afterPost.add([&](Table &) { ++posted; });
            QObject::connect(&source, &DataSource::fieldChanged, [&](int) { ++changes; });
            QObject::connect(&table, &Table::currentChanged, [&] { ++changes; });
        }
        table.open();
        {
            Transaction transaction(database());
            for (int n = 1; n <= rows; ++n) {
                const QVariantList values = row(n);
                table.append();
                // Each setter once: the general one, the text one and the typed ones.
                for (int i = 0; i < values.size(); ++i) {
                    Field &field = table.field(i);
                    // Nulls are sorted out first, as the typed setters below would turn them into
                    // 0 or an invalid date.
                    if (values[i].isNull())
                        field.clear();
                    else if (i == 1 && n % 2 == 0)
                        field.setAsString(values[i].toString());
                    else if (i == 0)
                        field.setAsInteger(values[i].toInt());
                    else if (i == 4 && n % 2 == 1)
                        field.setAsFloat(values[i].toDouble());
                    else if (i == 7 && n % 2 == 0)
                        field.setAsDate(values[i].toDate());
                    else
                        field.setValue(values[i]);
                }
                // Nothing is posted yet, so this reads the values back from the record still being
                // edited.
                expectRow(table, n, "before the post");
                table.post();
                expectRow(table, n, "posted");
            }
            transaction.commit();
        }
        EXPECT_EQ(posted, listened ? rows : 0);
        EXPECT_EQ(changes > 0, listened);

        // A second table with its own cursor, opened after the commit, does the reading.
        Table reader(database(), QStringLiteral("Alles"));
        reader.open();
        int n = 0;
        for (reader.first(); !reader.eof(); reader.next())
            expectRow(reader, ++n, "forward");
        EXPECT_EQ(n, rows);
        // n is still 1200 from the forward pass and now counts down with the records.
        for (reader.last(); !reader.bof(); reader.prior())
            expectRow(reader, n--, "backward");
        for (int key : {1, 2, 3, 599, 1200}) {
            ASSERT_TRUE(reader.findKey({key}));
            expectRow(reader, key, "found");
        }
    }
}

RAZAZU_STORE_TESTS(RoundTripTest);
