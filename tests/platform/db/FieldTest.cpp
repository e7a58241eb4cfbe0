/*
 * Checks that field values survive conversion, editing and the way to the store and back. The
 * FieldTest tests share a table "Werte": row() works out the values of a record from its number,
 * setFields() writes them and expectRow() compares them, all by column position. Many read back
 * through a second Table, so that the writing table's own buffer cannot hide a loss. The plain
 * tests after them need no store and call the date and text conversions directly. Those that
 * change the default locale or the window for two-digit years put the old setting back, since
 * later tests share it.
 */
#include "StoreFixture.h"

#include "private/StoreStatement.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/TextFormat.h"
#include "platform/sys/GermanFormat.h"

#include <QDateTime>

#include <cstring>

using namespace db;

namespace {

// The order of the columns is part of the contract: row() lists its values in it, and setFields()
// and several tests use bare positions such as 1 for Kurz, 8 for Datum and 11 for Notiz. The size
// 5 of Kurz and the two decimals of Satz are what the cutting and rounding cases rely on.
TableDef werteDef()
{
    TableDef def;
    def.name = QStringLiteral("Werte");
    def.fields = {
        {QStringLiteral("Nr"), FieldType::Long},
        {QStringLiteral("Kurz"), FieldType::Alpha, 5},
        {QStringLiteral("Menge"), FieldType::Long},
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

} // namespace

class FieldTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so control still arrives
        // here. Without the question the table would be created for a test that is not going to
        // run.
        if (!IsSkipped())
            database().createTable(werteDef());
    }

    // Row n's values as Field::value() returns them; every third row's
    // optional fields null.
    static QVariantList row(int n)
    {
        if (n % 3 == 0)
            return {n, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        // For n = 1 this gives "Ä1ß", 7, -1, 0.125, 100.0, 1.25, false, 2000-02-06, 01:01:01 and
        // 2024-03-01 23:59:01. The text has at most four characters and fits Kurz. The fractions
        // are multiples of an eighth, which a double holds exactly, so comparing with == is sound.
        // The bytes are given with their length because they begin with a zero, which would
        // otherwise end them.
        return {n,
                QStringLiteral("Ä%1ß").arg(n % 100),
                n * 7,
                -n,
                n * 0.125,
                n % 4 == 1 ? n * 100.0 : n * 100 + 0.75,   // whole amounts the store may keep as integers
                double(n) + 0.25,
                n % 2 == 0,
                QDate(1999, 12, 31).addDays(n * 37),
                QTime(n % 24, n % 60, n % 60, 0),
                QDateTime(QDate(2024, 2, 29).addDays(n), QTime(23, 59, n % 60, 0)),
                QStringLiteral("Zeile 1\nZeile 2 – „Anführung“ %1 📦").arg(n),
                QByteArray("\x00\x01\xff bytes", 9) + QByteArray::number(n)};
    }

    // Sets the fields to the values, each setter once: the general one, the
    // text one and the typed ones, by n. Nr only where it is among them.
    static void setFields(Table &table, const QVariantList &values, int n, int first = 0)
    {
        // Even n sends Kurz, Menge, Klein and Datum through their typed setters, odd n does so for
        // Gewicht, Preis and Notiz; the rest goes through setValue(). Callers that edit an
        // existing record pass 1 as first to leave its key alone.
        for (int i = first; i < values.size(); ++i) {
            Field &field = table.field(i);
            // Nulls are dealt with before the typed setters, which would turn an empty QVariant
            // into 0 or 0.0 and so store a value where none belongs.
            if (values[i].isNull())
                field.clear();
            else if (i == 1 && n % 2 == 0)
                field.setAsString(values[i].toString());
            else if (i == 0)
                field.setAsInteger(values[i].toInt());
            else if ((i == 2 || i == 3) && n % 2 == 0)
                field.setAsInteger(values[i].toInt());
            else if ((i == 4 || i == 5) && n % 2 == 1)
                field.setAsFloat(values[i].toDouble());
            else if (i == 8 && n % 2 == 0)
                field.setAsDate(values[i].toDate());
            else if (i == 11 && n % 2 == 1)
                field.setAsString(values[i].toString());
            else
                field.setValue(values[i]);
        }
    }

    void expectRow(Table &table, int n, const char *how)
    {
        const QVariantList expected = row(n);
        for (int i = 0; i < expected.size(); ++i) {
            const QVariant got = table.field(i).value();
            // An invalid QVariant and a null one of some type both mean null here, so they are
            // matched by hand before the plain comparison.
            const bool bothNull = (got.isNull() || !got.isValid()) && expected[i].isNull();
            EXPECT_TRUE(bothNull || got == expected[i])
                << how << " row " << n << " field " << table.field(i).name().toStdString() << ": "
                << got.toString().toStdString() << " instead of " << expected[i].toString().toStdString();
            // Asked separately, because isNull() and value() could disagree about the same cell.
            EXPECT_EQ(table.field(i).isNull(), expected[i].isNull()) << how << " row " << n << " field " << i;
        }
    }

    // What each typed reader gives for every field, or that it refused.
    static QStringList typedReads(Table &table)
    {
        QStringList reads;
        for (int i = 0; i < table.fieldCount(); ++i) {
            const Field &field = table.field(i);
            const auto read = [&](const char *how, auto reader) {
                // A refusal becomes an entry in the list, so it is compared like any result.
                // Another kind of exception is not caught and fails the test.
                try {
                    reads << QStringLiteral("%1 %2: %3").arg(field.name(), QLatin1String(how), reader());
                } catch (const ConversionError &) {
                    reads << QStringLiteral("%1 %2 refused").arg(field.name(), QLatin1String(how));
                }
            };
            read("isNull", [&] { return QString::number(field.isNull()); });
            read("asString", [&] { return field.asString(); });
            read("asInteger", [&] { return QString::number(field.asInteger()); });
            read("asLargeInt", [&] { return QString::number(field.asLargeInt()); });
            // Seventeen significant digits tell any two different doubles apart, so a deviation in
            // the last bit would show.
            read("asFloat", [&] { return QString::number(field.asFloat(), 'g', 17); });
            read("asDate", [&] { return field.asDate().toString(Qt::ISODate); });
        }
        return reads;
    }

    // A browsed record's cells are read straight where they can be; the
    // edit buffer is read through value(). Both must agree.
    static void expectTypedReadsAsEdited(Table &table, int n)
    {
        // The first reading must come before edit(), which switches the fields over to the edit
        // buffer. The cancel puts the table back into Browse, so the caller's scan can go on from
        // the same record.
        const QString browsed = typedReads(table).join(QLatin1Char('\n'));
        table.edit();
        const QString edited = typedReads(table).join(QLatin1Char('\n'));
        table.cancel();
        EXPECT_EQ(browsed.toStdString(), edited.toStdString()) << "row " << n;
    }
};

TEST_P(FieldTest, TextConversionsAndTheirRoundTripThroughTheStore)
{
    struct Case
    {
        const char *field;
        const char *input;
        const char *expected;   // nullptr: ConversionError
        bool null = false;
    };
    // Texts are read the German way: in "1.234" the point groups thousands and gives 1234, while
    // "1.5" is refused because three digits must follow the point. "12,5" is no whole number,
    // 3000000000 does not fit Menge and 40000 does not fit Klein. "2,349" is rounded to the two
    // decimals of Satz, "Hallo Welt" is cut to five characters.
    const Case cases[] = {
        {"Kurz", "Hallo Welt", "Hallo"},
        {"Kurz", "", "", true},
        {"Kurz", "Öl", "Öl"},
        {"Menge", "1.234", "1234"},
        {"Menge", " -12 ", "-12"},
        {"Menge", "", "", true},
        {"Menge", "12,5", nullptr},
        {"Menge", "abc", nullptr},
        {"Menge", "3000000000", nullptr},
        {"Klein", "40000", nullptr},
        {"Klein", "-300", "-300"},
        {"Gewicht", "3,75", "3,75"},
        {"Gewicht", "1.234,5", "1234,5"},
        {"Gewicht", "-0,001", "-0,001"},
        {"Gewicht", "1E20", "100000000000000000000"},
        {"Gewicht", "2E-7", "0,0000002"},
        {"Gewicht", "1.5", nullptr},
        {"Gewicht", "1,2,3", nullptr},
        {"Preis", "12,3", "12,3"},
        {"Satz", "2,349", "2,35"},
        {"Aktiv", "Wahr", "True"},
        {"Aktiv", "nein", "False"},
        {"Aktiv", "vielleicht", nullptr},
        {"Datum", "5.3.2024", "05.03.2024"},
        {"Datum", "29.02.2024", "29.02.2024"},
        {"Datum", "29.02.2023", nullptr},
        {"Datum", "2024-03-05", "05.03.2024"},
        {"Datum", "heute", nullptr},
        {"Uhrzeit", "14:05", "14:05:00"},
        {"Uhrzeit", "25:00", nullptr},
        {"Zeitpunkt", "05.03.2024 14:05:09", "05.03.2024 14:05:09"},
        {"Zeitpunkt", "05.03.2024", "05.03.2024"},
        {"Notiz", "Zeile 1\nZeile 2 mit mehr als fünf Zeichen", "Zeile 1\nZeile 2 mit mehr als fünf Zeichen"},
    };
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    Table reader(database(), QStringLiteral("Werte"));
    reader.open();
    int nr = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 <- '%2'").arg(QLatin1String(c.field), QString::fromUtf8(c.input)).toStdString());
        const QString field = QString::fromLatin1(c.field);
        table.append();
        // Refused cases use up a number too, although their record is cancelled. The stored
        // numbers therefore have gaps, and the reader must look for this case's own number.
        table["Nr"].setAsInteger(++nr);
        if (!c.expected) {
            // Caught by hand because the message is compared as well: it has to name both the
            // rejected input and the field.
            try {
                table[field].setAsString(QString::fromUtf8(c.input));
                ADD_FAILURE() << "accepted";
            } catch (const ConversionError &error) {
                EXPECT_EQ(error.message(), QStringLiteral("'%1' ist kein gültiger Wert für das Feld %2.")
                                               .arg(QString::fromUtf8(c.input), field));
            }
            EXPECT_TRUE(table[field].isNull()) << "nothing changed";
            table.cancel();
            continue;
        }
        table[field].setAsString(QString::fromUtf8(c.input));
        EXPECT_EQ(table[field].asString(), QString::fromUtf8(c.expected));
        table.post();
        // The reader was opened before this record existed and has to read again before it can
        // find it.
        reader.refresh();
        ASSERT_TRUE(reader.findKey({nr}));
        EXPECT_EQ(reader[field].asString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(reader[field].isNull(), c.null);
    }
}

// A text longer than its field is cut to the field's size in characters,
// never inside one: an emoji (a pair of surrogates) is one character and
// stays whole or goes, a letter keeps its combining mark or goes with it.
// Set as text or as bytes, the store keeps what the field shows.
TEST_P(FieldTest, ATextLongerThanItsFieldIsCutBetweenCharacters)
{
    struct Case
    {
        const char *input;
        const char *expected;
    };
    const Case cases[] = {
        {"AAAA\U0001F4E6", "AAAA\U0001F4E6"},
        {"Haus\U0001F4E6\U0001F4E6", "Haus\U0001F4E6"},
        {"AAAAA\U0001F4E6", "AAAAA"},
        {"Kaffe\u0301e", "Kaff"},
        {"Cafe\u0301s", "Cafe\u0301"},
    };
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    Table reader(database(), QStringLiteral("Werte"));
    reader.open();
    int nr = 0;
    for (const Case &c : cases) {
        for (const bool bytes : {false, true}) {
            SCOPED_TRACE(std::string(c.input) + (bytes ? " as bytes" : " as text"));
            const QString input = QString::fromUtf8(c.input);
            table.append();
            table["Nr"].setAsInteger(++nr);
            // The same text as UTF-8 bytes. The limit must still be counted in characters, as the
            // emoji alone takes four bytes.
            if (bytes)
                table["Kurz"].setValue(input.toUtf8());
            else
                table["Kurz"].setAsString(input);
            EXPECT_EQ(table["Kurz"].asString(), QString::fromUtf8(c.expected));
            table.post();
            reader.refresh();
            ASSERT_TRUE(reader.findKey({nr}));
            EXPECT_EQ(reader["Kurz"].asString(), QString::fromUtf8(c.expected));
        }
    }
}

// What is appended comes back identical, whichever way it is read and
// whether anybody listens to the table or not.
TEST_P(FieldTest, EveryTypeComesBackAsWrittenWithAndWithoutListeners)
{
    constexpr int rows = 1200;   // more than the cursor reads at once
    for (const bool listened : {false, true}) {
        SCOPED_TRACE(listened ? "listened to" : "unheard");
        // Both rounds write the numbers 1 to 1200, so the records of the first must be gone before
        // the second starts.
        database().execute(QStringLiteral("DELETE FROM \"Werte\""));
        Table table(database(), QStringLiteral("Werte"));
        DataSource source(&table);
        int posted = 0;
        int changes = 0;
        // In the unheard round the source is attached as well, but nobody is connected to it, and
        // both counters have to stay at 0.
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
                setFields(table, values, n);
                expectRow(table, n, "before the post");
                table.post();
                expectRow(table, n, "posted");
            }
            transaction.commit();
        }
        EXPECT_EQ(posted, listened ? rows : 0);
        EXPECT_EQ(changes > 0, listened);

        Table reader(database(), QStringLiteral("Werte"));
        reader.open();
        int n = 0;
        // Relies on the primary key order: the n-th record read is the one that row(n) describes.
        for (reader.first(); !reader.eof(); reader.next()) {
            expectRow(reader, ++n, "forward");
            // The first six records cover even and odd numbers with and without nulls. After them,
            // 199, 398 and so on up to 1194 are samples from further down the scan.
            if (n <= 6 || n % 199 == 0)
                expectTypedReadsAsEdited(reader, n);
        }
        EXPECT_EQ(n, rows);
        // The count stands at 1200 after the way forward and runs down with the cursor.
        for (reader.last(); !reader.bof(); reader.prior())
            expectRow(reader, n--, "backward");
        // 3 and 1200 are divisible by three and hold nulls in their optional fields, the others
        // hold values.
        for (int key : {1, 2, 3, 599, 1200}) {
            ASSERT_TRUE(reader.findKey({key}));
            expectRow(reader, key, "found");
        }
    }
}

// The edited record's values as the setters left them, whatever the record
// held; a cancel gives back what it holds, a post writes only the fields set.
TEST_P(FieldTest, AnEditWritesWhatChangedAndACancelRestores)
{
    {
        Table table(database(), QStringLiteral("Werte"));
        table.open();
        Transaction transaction(database());
        for (int n = 1; n <= 6; ++n) {
            table.append();
            setFields(table, row(n), n);
            table.post();
        }
        transaction.commit();
    }
    for (const bool listened : {false, true}) {
        SCOPED_TRACE(listened ? "listened to" : "unheard");
        Table table(database(), QStringLiteral("Werte"));
        DataSource source(&table);
        int changes = 0;
        if (listened)
            QObject::connect(&source, &DataSource::fieldChanged, [&](int) { ++changes; });
        table.open();
        for (int n = 1; n <= 6; ++n) {
            // Row m's values over row n's: null over values, values over
            // nulls, and every type over its own.
            const int m = n % 3 == 0 ? n + 1 : n + 2;
            // Records 1 and 4 take the nulls of rows 3 and 6, records 3 and 6 take the values of
            // rows 4 and 7, and records 2 and 5 get values over values.
            QVariantList wanted = row(m);
            // The record keeps its own key, which the comparison below expects and setFields()
            // leaves alone by starting at field 1.
            wanted[0] = n;
            ASSERT_TRUE(table.findKey({n}));
            table.edit();
            setFields(table, wanted, m, 1);
            for (int i = 0; i < wanted.size(); ++i) {
                const QVariant got = table.field(i).value();
                EXPECT_TRUE(got == wanted[i] || ((!got.isValid() || got.isNull()) && wanted[i].isNull()))
                    << "row " << n << " edited field " << i << ": " << got.toString().toStdString();
            }
            table.cancel();
            expectRow(table, n, "cancelled");

            // Two fields set; the store changes another one meanwhile, which
            // the post leaves alone.
            table.edit();
            // For records 1 and 4 both values are null: a null QVariant here and an invalid date
            // in the next line must each store a null.
            table.field(1).setValue(wanted[1]);
            table.field(8).setAsDate(wanted[8].toDate());
            // Comes after edit() has read the record, so the buffer still holds the old Menge. A
            // post that wrote all fields would put that old value back over the -5.
            database().execute(QStringLiteral("UPDATE \"Werte\" SET \"Menge\" = -5 WHERE \"Nr\" = %1").arg(n));
            table.post();
            QVariantList expected = row(n);
            expected[1] = wanted[1];
            expected[8] = wanted[8];
            expected[2] = -5;
            Table reader(database(), QStringLiteral("Werte"));
            reader.open();
            ASSERT_TRUE(reader.findKey({n}));
            for (int i = 0; i < expected.size(); ++i) {
                const QVariant got = reader.field(i).value();
                EXPECT_TRUE(got == expected[i] || ((!got.isValid() || got.isNull()) && expected[i].isNull()))
                    << "row " << n << " posted field " << i << ": " << got.toString().toStdString();
            }
            // Back as it was, for the other round.
            table.edit();
            // Sets each field from 1 on, so the -5 in Menge is replaced along with the two edited
            // fields.
            setFields(table, row(n), n, 1);
            table.post();
            expectRow(table, n, "restored");
        }
        EXPECT_EQ(changes > 0, listened);
    }
}

// Texts set again and again in one edit leave the last one, however long.
TEST_P(FieldTest, TextsSetOverAndOverKeepTheLast)
{
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    table.append();
    table.field(0).setAsInteger(1);
    QString memo;
    for (int i = 0; i < 400; ++i) {
        // The length rises from one to forty repetitions and then falls back to one, so long texts
        // follow short ones and the other way round. The last round, 399, leaves forty repetitions
        // in the memo and "ü9" in Kurz.
        memo = QStringLiteral("Äußerung %1 ").arg(i).repeated(1 + i % 40);
        table.field(11).setAsString(memo);
        table.field(1).setValue(QStringLiteral("ü%1").arg(i % 10));
        // In each seventh round the memo becomes null and is then set again through the general
        // setter. As 399 is divisible by seven, the text finally posted has gone this way.
        if (i % 7 == 0)
            table.field(11).clear();
        if (i % 7 == 0)
            table.field(11).setValue(memo);
        ASSERT_EQ(table.field(11).asString(), memo) << i;
    }
    table.post();
    Table reader(database(), QStringLiteral("Werte"));
    reader.open();
    EXPECT_EQ(reader.field(11).asString(), memo);
    EXPECT_EQ(reader.field(1).asString(), QStringLiteral("ü9"));
}

TEST_P(FieldTest, NullAndEmptyRules)
{
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    table.append();
    table["Nr"].setAsInteger(1);
    table["Kurz"].setAsString(QString());
    table.post();
    EXPECT_TRUE(Query::scalar(database(), QStringLiteral("SELECT \"Kurz\" FROM \"Werte\"")).isNull())
        << "empty text is stored as null";
    EXPECT_EQ(table["Kurz"].asString(), QString());
    EXPECT_TRUE(table["Menge"].isNull());
    // The typed readers give a null as 0, 0.0, false or an invalid date. Only isNull() tells it
    // apart from a real zero, as the lines further down show.
    EXPECT_EQ(table["Menge"].asInteger(), 0);
    EXPECT_EQ(table["Gewicht"].asFloat(), 0.0);
    EXPECT_FALSE(table["Aktiv"].asBoolean());
    EXPECT_FALSE(table["Datum"].asDate().isValid());
    EXPECT_EQ(table["Preis"].displayText(), QString());

    // The record has been posted, so this setter starts a new edit by itself, as does the clear()
    // after the next post.
    table["Menge"].setAsInteger(0);
    table.post();
    EXPECT_FALSE(table["Menge"].isNull()) << "zero is a value";
    table["Menge"].clear();
    table.post();
    EXPECT_TRUE(table["menge"].isNull());
}

TEST_P(FieldTest, TypedAccessAcrossTypes)
{
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    table.append();
    table["Nr"].setAsInteger(1);
    table["Kurz"].setAsString(QStringLiteral("3,75"));
    table["Preis"].setAsFloat(1234567.891);
    table["Datum"].setAsDate(QDate(2024, 3, 5));
    table["Zeitpunkt"].setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10, 500)));
    table["Aktiv"].setAsBoolean(true);
    QByteArray bytes;
    // Takes in each possible byte value, the zero byte included, so that neither the store nor the
    // copy as text below can drop or change one unnoticed.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    table["Daten"].setAsBytes(bytes);
    table.post();

    EXPECT_DOUBLE_EQ(table["Kurz"].asFloat(), 3.75);
    // Reading as an integer rounds, so 3.75 gives 4; cutting off the decimals would give 3.
    EXPECT_EQ(table["Kurz"].asInteger(), 4);
    EXPECT_EQ(table["Preis"].displayText(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(table["Datum"].value(), QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(table["Zeitpunkt"].asDate(), QDate(2024, 3, 5));
    // The text stops at whole seconds, while the field itself still holds the 500 milliseconds
    // checked next.
    EXPECT_EQ(table["Zeitpunkt"].asString(), QStringLiteral("05.03.2024 08:09:10"));
    EXPECT_EQ(table["Zeitpunkt"].asDateTime().time(), QTime(8, 9, 10, 500)) << "a fraction without trailing zeros";
    EXPECT_EQ(table["Aktiv"].asString(), QStringLiteral("True"));
    EXPECT_EQ(table["Daten"].asBytes(), bytes);

    // Copying every field as text, as the document copy routines do,
    // gives the same record.
    QStringList texts;
    // The texts must be gathered before append() makes the new record current, since the fields
    // then show that one.
    for (Field *field : table.fields())
        texts << field->asString();
    table.append();
    for (int i = 0; i < table.fieldCount(); ++i)
        table.field(i).setAsString(texts[i]);
    // The loop has copied the number 1 as well, which is taken. It must be replaced before the
    // post, and the comparison below starts at field 1 for the same reason.
    table["Nr"].setAsInteger(2);
    table.post();
    for (int i = 1; i < table.fieldCount(); ++i)
        EXPECT_EQ(table.field(i).asString(), texts[i]) << table.field(i).name().toStdString();
    EXPECT_EQ(table["Daten"].asBytes(), bytes);
    // fieldByName() throws for an unknown name, findField() returns a null pointer, so a caller of
    // the latter has to check.
    EXPECT_THROW(table.fieldByName(QStringLiteral("Fehlt")), DatabaseError);
    EXPECT_EQ(table.findField(QStringLiteral("fehlt")), nullptr);
}

// A number written into a text field: plain digits, the decimals rounded to
// the field's size; one whose digits before the comma do not fit is
// refused, never cut.
TEST_P(FieldTest, ANumberInATextFieldIsRoundedToItsSizeNeverCut)
{
    Table table(database(), QStringLiteral("Werte"));
    table.open();
    struct Case
    {
        double value;
        const char *expected;   // nullptr: refused
    };
    // The comma and the sign take up room too: 1.23456 becomes "1,235", five characters. 99999.4
    // rounds to 99999 and just fits, while 99999.5 rounds to 100000 and is refused. 0.00002 keeps
    // no digit at all and becomes "0".
    const Case cases[] = {{1.23456, "1,235"}, {-0.5, "-0,5"}, {99999.4, "99999"}, {0.00002, "0"},
                          {123456, nullptr},  {1e20, nullptr}, {99999.5, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        table.append();
        if (c.expected) {
            table["Kurz"].setAsFloat(c.value);
            EXPECT_EQ(table["Kurz"].asString(), QString::fromUtf8(c.expected));
        } else {
            EXPECT_THROW(table["Kurz"].setAsFloat(c.value), ConversionError);
            EXPECT_TRUE(table["Kurz"].isNull()) << table["Kurz"].asString().toStdString();
        }
        // Nothing is posted in this test, so the records need no number.
        table.cancel();
    }
}

// SQLite keeps what a column is given: text in a number column stays text.
// Scanning through such a column reuses the rows dropped from the cursor's
// window, so a number read into a cell that held text must not take over the
// text's length.
TEST_P(FieldTest, ACellChangingKindBetweenRowsReadsRight)
{
    if (onPostgres())
        GTEST_SKIP() << "PostgreSQL holds a column's own type only";
    for (int nr = 1; nr <= 40; ++nr) {
        // Odd records hold text in Gewicht and a number in Menge, even ones the reverse, so both
        // columns change their kind at each step of the scan.
        const bool odd = nr % 2 != 0;
        database().execute(
            QStringLiteral("INSERT INTO \"Werte\" (\"Nr\", \"Gewicht\", \"Menge\", \"Notiz\", \"Kurz\") VALUES (?, ?, ?, ?, ?)"),
            {nr, odd ? QVariant(QStringLiteral("eine recht lange Notiz statt einer Zahl %1").arg(nr)) : QVariant(nr * 1.5),
             odd ? QVariant(nr) : QVariant(QStringLiteral("keine Zahl")), QStringLiteral("Notiz %1").arg(nr),
             QStringLiteral("K%1").arg(nr)});
    }
    Table table(database(), QStringLiteral("Werte"));
    // Four rows for forty records make the cursor drop and reuse rows all through the scan, which
    // is what the test is about.
    table.setWindowRows(4);
    table.open();
    const auto check = [&](int nr) {
        ASSERT_EQ(table["Nr"].asInteger(), nr);
        // Only the column that holds a number in this record is read as one; the other one holds
        // text that cannot be converted.
        if (nr % 2 == 0)
            EXPECT_DOUBLE_EQ(table["Gewicht"].asFloat(), nr * 1.5) << nr;
        else
            EXPECT_EQ(table["Menge"].asInteger(), nr) << nr;
        EXPECT_EQ(table["Notiz"].asString(), QStringLiteral("Notiz %1").arg(nr));
        EXPECT_EQ(table["Kurz"].asString(), QStringLiteral("K%1").arg(nr));
    };
    int nr = 1;
    QStringList kept;   // texts a caller holds on to while the scan reads on
    for (table.first(); !table.eof(); table.next()) {
        kept << table["Notiz"].asString();
        check(nr++);
    }
    EXPECT_EQ(nr, 41);
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], QStringLiteral("Notiz %1").arg(i + 1));
    // The way forward ended at 41, one past the last record, so the count is lowered before each
    // check, from 40 down to 1.
    for (table.last(); !table.bof(); table.prior())
        check(--nr);
    EXPECT_EQ(nr, 1);
}

RAZAZU_STORE_TESTS(FieldTest);

// Stored dates are read where they lie; whatever Qt takes for an ISO date
// the reader takes for the same day, and what Qt refuses it refuses.
TEST(StoredDates, ReadAsQtReadsThem)
{
    // The years include leap years such as 4, 400 and 2000 and century years that are none, such
    // as 100, 1900 and 2100. Months and days each run one step past their valid range at both
    // ends.
    for (int year : {1, 4, 100, 400, 1582, 1899, 1900, 1970, 2000, 2023, 2024, 2100, 9999}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                const QByteArray text = QStringLiteral("%1-%2-%3")
                                            .arg(year, 4, 10, QLatin1Char('0'))
                                            .arg(month, 2, 10, QLatin1Char('0'))
                                            .arg(day, 2, 10, QLatin1Char('0'))
                                            .toLatin1();
                const QDate expected = QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
                // A refusal is turned into an invalid QDate, which is also what Qt returns for a
                // text it does not accept, so both are compared in one go.
                EXPECT_EQ(store::storedDateOf(text.constData(), quint32(text.size())).value_or(QDate()), expected)
                    << text.constData();
            }
        }
    }
    // Odd lengths and separators. A time may follow the date after a space or a T and is left out
    // of the result, but another character there, a missing digit or the year 0 makes the whole
    // text refused.
    const struct
    {
        const char *text;
        QDate expected;
    } cases[] = {
        {"2024-03-05 14:05:09", QDate(2024, 3, 5)},
        {"2024-03-05T14:05:09.123", QDate(2024, 3, 5)},
        {"0000-01-01", QDate()},
        {"2024-3-05", QDate()},
        {"2024/03/05", QDate()},
        {"2024-03-05X", QDate()},
        {"2024-0a-05", QDate()},
        {"2024-03-0", QDate()},
        {"", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(store::storedDateOf(c.text, quint32(std::strlen(c.text))).value_or(QDate()), c.expected) << c.text;
}

// Dates are stored as ISO text worked out by hand: the same text Qt writes,
// read back as the same day, across the whole range the text can show and
// beyond it, where Qt's own text is kept.
TEST(StoredDates, WrittenAsQtWritesThem)
{
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const qint64 last = QDate(9999, 12, 31).toJulianDay();
    auto check = [](const QDate &date) {
        const QString expected = date.toString(Qt::ISODate);
        ASSERT_EQ(store::storedDate(date), expected) << date.toJulianDay();
        store::Row row;
        row.setValue(0, date);
        // Outside the years 1 to 9999 only the text is compared with Qt's. Within them the date
        // also has to come back unchanged from a row's cell.
        if (date.year() >= 1 && date.year() <= 9999) {
            ASSERT_EQ(row.text(0), expected);
            ASSERT_EQ(store::cellValue(row, 0, FieldType::Date).toDate(), date) << qPrintable(expected);
        }
    };
    // Every day near the ends, near century and leap-year turns; every
    // eleventh day in between.
    for (qint64 day = first - 400; day <= last + 400; ++day) {
        // The loop starts 400 days before the first date and ends 400 after the last, so years
        // before 1 and beyond 9999 occur as well.
        const QDate date = QDate::fromJulianDay(day);
        const int year = date.year();
        const bool turn = year <= 2 || year >= 9998 || year % 100 == 0 || year % 100 == 99 || year % 100 == 1;
        if (turn || day % 11 == 0)
            check(date);
    }
    // An invalid date has to give the same text as Qt too. Its year is 0, so the reading back is
    // left out.
    check(QDate());
}

TEST(TextFormat, TwoDigitYearsFallInTheWindow)
{
    const int year = QDate::currentDate().year();
    const int saved = sys::german::twoDigitYearWindow();
    struct Case
    {
        int offset;
        int yearsAgo;   // the two digits of (current year - yearsAgo)
        int expected;   // year expected
    };
    // The window covers a hundred years and starts the given offset before the current year. With
    // offset 10, ten years ago is still in the past, but eleven years ago falls out at the lower
    // end and is read as 89 years ahead. With offset 0 even last year becomes 99 years ahead.
    const Case cases[] = {
        {10, 10, year - 10}, {10, 11, year + 89}, {10, 0, year}, {10, -5, year + 5},
        {50, 50, year - 50}, {50, 51, year + 49}, {0, 1, year + 99},
    };
    for (const Case &c : cases) {
        sys::german::setTwoDigitYearWindow(c.offset);
        // Adding 100 before the second remainder keeps the result between 0 and 99 even if the
        // difference were negative.
        const int twoDigits = ((year - c.yearsAgo) % 100 + 100) % 100;
        const auto date = parseDate(QStringLiteral("01.06.%1").arg(twoDigits, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->year(), c.expected) << "offset " << c.offset << ", two digits " << twoDigits;
    }
    sys::german::setTwoDigitYearWindow(saved);
}

TEST(TextFormat, NumbersInGermanWhateverTheLocale)
{
    // A default-constructed QLocale takes over the current default, which is put back at the end.
    const QLocale saved;
    // American English swaps the roles of point and comma, so a function that asked the default
    // locale would give itself away.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatNumber(1234.5), QStringLiteral("1234,5"));
    // The sum is slightly more than 0.3 in a double, and that last digit must not show.
    EXPECT_EQ(formatNumber(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(formatNumber(1e-7), QStringLiteral("0,0000001"));
    EXPECT_EQ(formatFixed(-1234.5, 2), QStringLiteral("-1.234,50"));
    // The value rounds to zero, and then the minus sign has to go as well.
    EXPECT_EQ(formatFixed(-0.001, 2), QStringLiteral("0,00"));
    EXPECT_EQ(parseNumber(QStringLiteral("1.234.567,5")), 1234567.5);
    EXPECT_FALSE(parseNumber(QStringLiteral("1,234.5")).has_value());
    EXPECT_FALSE(parseNumber(QStringLiteral("12.34")).has_value());
    EXPECT_EQ(formatDate(QDate(2024, 1, 2)), QStringLiteral("02.01.2024"));
    QLocale::setDefault(saved);
}

TEST(TextFormat, OneTwoDigitYearWindowForFieldsAndTheRestOfTheProgram)
{
    const int saved = sys::german::twoDigitYearWindow();
    sys::german::setTwoDigitYearWindow(0);
    const int year = QDate::currentDate().year();
    // With the window at 0 last year's two digits mean 99 years ahead: in 2030 the text is
    // "01.06.29" and stands for 2129. Both parsers have to arrive there, which shows that they
    // follow the same setting.
    const QString lastYear = QStringLiteral("01.06.%1").arg((year - 1) % 100, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(parseDate(lastYear)->year(), sys::german::parseDate(lastYear)->year());
    EXPECT_EQ(parseDate(lastYear)->year(), year + 99);
    sys::german::setTwoDigitYearWindow(saved);
}

TEST(TextFormat, StoreFormsBesideTheGermanOnes)
{
    struct Case
    {
        const char *text;
        QDateTime expected;   // invalid: refused
    };
    // A fraction may follow a point or a comma and counts as decimals, so ".25" is 250
    // milliseconds. It needs seconds before it, which refuses "14:05,5", and may have three digits
    // at most, which refuses ".1234".
    const Case cases[] = {
        {"05.03.2024 14:05:09", QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))},
        {"5/3/2024 14:05", QDateTime(QDate(2024, 3, 5), QTime(14, 5))},
        {"2024-03-05T14:05:09.25", QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9, 250))},
        {"2024-03-05 14:05:09,123", QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9, 123))},
        {"2024-02-30", QDateTime()},
        {"05.03.2024 14:05,5", QDateTime()},
        {"05.03.2024 14:05:09.1234", QDateTime()},
        {"2024-03-05X14:05", QDateTime()},
    };
    for (const Case &c : cases) {
        const auto parsed = parseDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.value_or(QDateTime()), c.expected) << c.text;
    }
    EXPECT_FALSE(parseNumber(QStringLiteral("1E400")).has_value()) << "beyond a double";
    EXPECT_EQ(parseInteger(QStringLiteral("-1.234")), -1234);
    // At midnight the time is left out, so the text is that of a plain date.
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05.03.2024"));
}
