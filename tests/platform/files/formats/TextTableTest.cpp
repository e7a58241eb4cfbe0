/*
 * Checks how tables go to and from plain text files that are described by a separate schema file.
 * Reading starts from a schema, found beside the data file or parsed from a string, and ends in a
 * ForeignData that holds the field definitions and one list of values per row. Writing starts from
 * a ForeignData and leaves two files, so the round-trip tests read the result back and compare
 * names, types and values. The remaining tests feed in bad tables, schemas and lines and expect a
 * FileError, in most cases checking its message too. Tests that touch the disk work in a
 * TempFolder of their own.
 */
#include "platform/files/formats/FileError.h"
#include "platform/files/formats/TextTable.h"

#include "FieldNames.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace files;
using db::FieldType;

namespace {

// The change list of the data-store update as the text driver reads it.
const QByteArray changeListSchema = "[Aenderung]\r\n"
                                    "FILETYPE=FIXED\r\n"
                                    "CHARSET=ANSIINTL\r\n"
                                    "Field1=LfdNr,LONGINT,5,00,00\r\n"
                                    "Field2=Aktion,CHAR,1,00,05\r\n"
                                    "Field3=FeldName,CHAR,20,00,06\r\n"
                                    "Field4=Laenge,LONGINT,4,00,26\r\n"
                                    "Field5=Typ,NUMBER,3,00,30\r\n"
                                    "Field6=Tabelle,CHAR,12,00,33\r\n"
                                    "Field7=Index,NUMBER,2,00,45\r\n";

} // namespace

// The schema is stored as AENDERUNG.SCH and the data as Aenderung.txt, so the lookup must ignore
// case in both the base name and the extension, even on a file system that tells them apart.
TEST(TextTable, ReadsTheChangeListByItsSchemaWhateverTheCaseOfItsName)
{
    TempFolder folder;
    writeFile(folder.file(QStringLiteral("AENDERUNG.SCH")), changeListSchema);
    // Each value sits at the zero-based column given last in its schema line: LfdNr in 0 to 4,
    // Aktion in 5, FeldName in 6 to 25, Laenge in 26 to 29 and so on. Byte 0xDF is ß in the ANSI
    // character set. The literal is split after it because a hex escape takes every hex digit that
    // follows, and the e of Straße would become part of the number.
    writeFile(folder.file(QStringLiteral("Aenderung.txt")),
              "    1NStra\xDF" "e                35  1S_KUNDEN     0\r\n"
              "    2A  Menge                0  2ARTIKE       1\r\n");
    const ForeignData data = readTextTableFile(folder.file(QStringLiteral("Aenderung.txt")));
    EXPECT_EQ(namesOf(data), (QStringList{"LfdNr", "Aktion", "FeldName", "Laenge", "Typ", "Tabelle", "Index"}));
    // A NUMBER column of width 3 without decimals arrives as Short, while the row values below
    // show it as a plain 1.
    EXPECT_EQ(data.definition.fields[4].type, FieldType::Short);
    EXPECT_EQ(data.definition.fields[2].size, 20);
    // The size is asserted, not just expected, because the lines below index into the rows.
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(data.rows[0], (QVariantList{1, QStringLiteral("N"), QStringLiteral("Straße"), 35, 1,
                                          QStringLiteral("S_KUNDEN"), 0}));
    // Leading blanks of a text value are data; trailing ones are padding.
    EXPECT_EQ(data.rows[1][2], QStringLiteral("  Menge"));
}

TEST(TextTable, ReadsSeparatedValuesAndTheDosCodePageOfOldFiles)
{
    // This schema differs in form from the first one: blanks around the equals signs, bare line
    // feeds, and a quote and a comma given as delimiter and separator. Its column offsets of 30,
    // 40 and 50 do not match the sample lines, where each value directly follows the last
    // separator.
    const TextSchema schema = TextSchema::parse("[liste]\nFILETYPE = VARYING\nCHARSET = ascii\n"
                                                "DELIMITER = \"\nSEPARATOR = ,\n"
                                                "Field1 = Name,CHAR,30,00,00\nField2 = Betrag,FLOAT,10,02,30\n"
                                                "Field3 = Am,DATE,10,00,40\nField4 = Bezahlt,BOOL,1,00,50\n",
                                                QStringLiteral("liste.sch"));
    // 0x81 is "ü" in code page 437.
    const ForeignData data = readTextTable("\"M\x81ller, Hans\",12.5,05.03.2024,T\r\n\"x\",,,F\r\n", schema,
                                           QStringLiteral("liste.txt"));
    ASSERT_EQ(data.rows.size(), 2u);
    // The comma inside the quotes belongs to the name and does not start a new value. The number
    // has a decimal point here, and the date is read day first, so 05.03.2024 is the 5th of March.
    EXPECT_EQ(data.rows[0], (QVariantList{QStringLiteral("Müller, Hans"), 12.5, QDate(2024, 3, 5), true}));
    // Nothing between two separators gives an invalid QVariant, not zero or an empty date. A
    // logical F is a real value and must stay distinct from that.
    EXPECT_EQ(data.rows[1], (QVariantList{QStringLiteral("x"), QVariant(), QVariant(), false}));
}

// Uses one field of each type that the text format can hold, written and read back through files,
// so the writer and the reader must agree on widths, formats and character set.
TEST(TextTable, WrittenTableReadsBackWithEveryType)
{
    ForeignData data;
    data.definition.fields = {{QStringLiteral("Nummer"), FieldType::Long},
                              {QStringLiteral("Name"), FieldType::Alpha, 20},
                              {QStringLiteral("Betrag"), FieldType::Number},
                              {QStringLiteral("Preis"), FieldType::Money},
                              {QStringLiteral("Menge"), FieldType::Short},
                              {QStringLiteral("Aktiv"), FieldType::Logical},
                              {QStringLiteral("Datum"), FieldType::Date},
                              {QStringLiteral("Zeit"), FieldType::Time},
                              {QStringLiteral("Stempel"), FieldType::Timestamp},
                              {QStringLiteral("Notiz"), FieldType::Memo}};
    // The first row strains the formats: a ten-digit number, leading blanks, a negative fraction,
    // the last second but one of a year's final day, and the euro sign, which ANSI has but Latin-1
    // lacks. The second row has only its number, so the empty value of every other type must
    // survive as well.
    data.rows = {
        {2000000000, QStringLiteral("  Müller & Söhne"), -1234.125, 19.99, 7, true, QDate(2024, 12, 31),
         QTime(23, 59, 58), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), QStringLiteral("€ bezahlt")},
        {1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant()},
    };
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("export.txt"));
    writeTextTableFile(data, path);

    // Only the data path is given here, so this also proves that the writer put its schema where
    // the reader looks for it.
    const ForeignData back = readTextTableFile(path);
    EXPECT_EQ(namesOf(back), namesOf(data));
    for (qsizetype i = 0; i < data.definition.fields.size(); ++i) {
        // A text table knows no memo and no money: they come back as text and number.
        FieldType expected = data.definition.fields[i].type;
        if (expected == FieldType::Memo)
            expected = FieldType::Alpha;
        if (expected == FieldType::Money)
            expected = FieldType::Number;
        EXPECT_EQ(back.definition.fields[i].type, expected) << i;
    }
    ASSERT_EQ(back.rows.size(), 2u);
    // Rows are compared by value, so the memo and the money amount must come back unchanged
    // although their field types did not.
    EXPECT_EQ(back.rows[0], data.rows[0]);
    EXPECT_EQ(back.rows[1], data.rows[1]);
    // The section name is the base name of the data file, here export, and not a name taken from
    // the table.
    EXPECT_TRUE(readFile(folder.file(QStringLiteral("export.sch"))).startsWith("[export]\r\nFILETYPE=FIXED\r\n"));
}

// Numbers in their general form with a decimal comma, in plain digits
// however small or large, never with an exponent.
TEST(TextTable, NumbersAreWrittenInPlainDigits)
{
    ForeignData data;
    data.definition.fields = {{QStringLiteral("Betrag"), FieldType::Number}};
    // Two of these values tempt a formatter into the exponent form: 2e-7 needs seven decimals, and
    // 1e20 has 21 digits, more than a 64-bit integer can hold.
    data.rows = {{2e-7}, {1e20}, {-1234.5}};
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zahlen.txt"));
    writeTextTableFile(data, path);
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.contains("0,0000002")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("100000000000000000000")) << bytes.toStdString();
    // Searching the whole file for the letter works because the data file has no header line; the
    // field name Betrag, which contains an e, stands in the schema file.
    EXPECT_FALSE(bytes.contains('e') || bytes.contains('E')) << bytes.toStdString();
    const ForeignData back = readTextTableFile(path);
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows, data.rows);
}

// A refused export must leave both files of an earlier one as they were, so a failure may not
// surface after either has been overwritten.
TEST(TextTable, RefusesWhatItCannotWriteAndKeepsTheOldFiles)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("alt.TXT"));
    writeFile(path, "alt\r\n");
    writeFile(folder.file(QStringLiteral("alt.SCH")), "[alt]\r\n");
    // One table for each reason to refuse: a picture has no text form, a line break inside a value
    // would split its row in two, and Ł and ź do not exist in the ANSI character set.
    const QList<ForeignData> refused = {
        {{QStringLiteral("t"), {{QStringLiteral("Bild"), FieldType::Graphic}}}, {{QByteArray("\x89PNG")}}},
        {{QStringLiteral("t"), {{QStringLiteral("Text"), FieldType::Memo}}}, {{QStringLiteral("a\r\nb")}}},
        {{QStringLiteral("t"), {{QStringLiteral("Text"), FieldType::Alpha, 10}}}, {{QStringLiteral("Łódź")}}},
    };
    // Both files are compared after each attempt, so damage done by one refused table cannot hide
    // behind the next.
    for (const ForeignData &data : refused) {
        EXPECT_THROW(writeTextTableFile(data, path), FileError);
        EXPECT_EQ(readFile(path), QByteArray("alt\r\n"));
        EXPECT_EQ(readFile(folder.file(QStringLiteral("alt.SCH"))), QByteArray("[alt]\r\n"));
    }
}

TEST(TextTable, NamesTheMissingSchemaFile)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("daten.txt"));
    // The data file exists and has content, which leaves the absent schema as the only thing to
    // complain about.
    writeFile(path, "1\r\n");
    try {
        readTextTableFile(path);
        // FAIL returns from the test, so it is reached only when the read did not throw.
        FAIL();
    } catch (const FileError &error) {
        // The message gives the data file with its full path, but the schema only by the name it
        // should have: the base name daten with the extension SCH.
        EXPECT_EQ(error.message(), QStringLiteral("Zur Textdatei '%1' fehlt die Beschreibungsdatei 'daten.SCH'.")
                                       .arg(path));
    }
}

TEST(TextTable, CorruptSchemaOrValueGivesAnErrorNamingTheFile)
{
    // Each text has one fault: no section line, an unknown file type, an unknown field type, a
    // negative length, an excessive length, a missing length, a field number used twice, no fields
    // at all, and a section bracket left open. Leaving out FILETYPE is not a fault, as the valid
    // schema further down does the same.
    const char *schemas[] = {
        "FILETYPE=FIXED\nField1=a,CHAR,1,0,0\n",
        "[t]\nFILETYPE=ODD\nField1=a,CHAR,1,0,0\n",
        "[t]\nField1=a,BLOB,1,0,0\n",
        "[t]\nField1=a,CHAR,-4,0,0\n",
        "[t]\nField1=a,CHAR,99999999,0,0\n",
        "[t]\nField1=a,CHAR\n",
        "[t]\nField1=a,CHAR,1,0,0\nField1=b,CHAR,1,0,1\n",
        "[t]\nFILETYPE=FIXED\n",
        "[t\nField1=a,CHAR,1,0,0\n",
    };
    for (const char *schema : schemas) {
        try {
            TextSchema::parse(schema, QStringLiteral("t.sch"));
            // ADD_FAILURE records the failure and lets the loop go on, so one run reports every
            // schema that was wrongly accepted.
            ADD_FAILURE() << schema;
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Datei 't.sch' ist beschädigt")))
                << error.message().toStdString();
        }
    }

    // The number takes columns 0 to 4 and the date 5 to 14. In the sample line "    131.02.2024"
    // this gives a valid 1 followed by the 31st of February, so the error comes from the date and
    // not from the number.
    const TextSchema schema = TextSchema::parse("[t]\nField1=Nummer,LONGINT,5,0,0\nField2=Am,DATE,10,0,5\n",
                                                QStringLiteral("t.sch"));
    const TextSchema separated = TextSchema::parse("[t]\nFILETYPE=VARYING\nField1=Name,CHAR,10,0,0\n"
                                                   "Field2=Nummer,LONGINT,5,0,10\n",
                                                   QStringLiteral("t.sch"));
    struct Case
    {
        // A reference, so the two schemas above must outlive the table of cases.
        const TextSchema &schema;
        QByteArray lines;
        // Counted from 1. In the last case the first line is sound and the second is broken, which
        // shows that the reported number follows the reading position.
        int line;
    };
    const Case cases[] = {
        {schema, "   x1\r\n", 1},
        {schema, "    131.02.2024\r\n", 1},
        // A quote that the line does not close would take the number into the name.
        {separated, "\"Zu\",1\r\n\"Offen,2\r\n", 2},
    };
    for (const Case &c : cases) {
        try {
            readTextTable(c.lines, c.schema, QStringLiteral("t.txt"));
            ADD_FAILURE() << c.lines.constData();
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Datei 't.txt' ist beschädigt")))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("Zeile %1").arg(c.line))) << error.message().toStdString();
        }
    }
}
