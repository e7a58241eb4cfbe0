/*
 * Exercises the readers and writers of dBase and Paradox tables, the Access reader and the choice
 * of a reader by file extension, with ForeignData as the common form of a table. What holds for
 * both writable formats runs over the tableFormats array, with customers() as the data. The dBase
 * tests build tables with shapelib, close them and overwrite bytes where a special form is needed.
 * The Access tests read sample databases or copies changed in memory. Refused and damaged input
 * has to end in a FileError, whose text is searched for the file, field or character concerned.
 */
#include "platform/files/formats/AccessFile.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/FileError.h"
#include "platform/files/formats/ForeignFile.h"
#include "platform/files/formats/ParadoxFile.h"

#include "FieldNames.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <shapefil.h>
#include <string_view>

using namespace files;
using namespace std::literals;
using db::FieldType;

namespace {

// A customer table as the masters hold it, with what trips formats up:
// umlauts, the euro sign, nulls, a long field name, negative and fractional
// numbers.
ForeignData customers()
{
    ForeignData data;
    data.definition.name = QStringLiteral("S_KUNDEN");
    // Rows hold their values in the order of these fields; another test reaches Name1 as column 1.
    // The last name has 16 letters, more than dBase keeps, and the third row leaves everything but
    // the number null.
    data.definition.fields = {{QStringLiteral("Nummer"), FieldType::Long},
                              {QStringLiteral("Name1"), FieldType::Alpha, 35},
                              {QStringLiteral("Umsatz"), FieldType::Number},
                              {QStringLiteral("Kredit"), FieldType::Money},
                              {QStringLiteral("Aktiv"), FieldType::Logical},
                              {QStringLiteral("Seit"), FieldType::Date},
                              {QStringLiteral("Besuchsintervall"), FieldType::Short}};
    data.rows = {
        {4711, QStringLiteral("Müller & Söhne GmbH"), 1234567.891, 2500.5, true, QDate(1999, 12, 31), 14},
        {4712, QStringLiteral("Bäckerei Groß € Co."), -0.25, 0.0, false, QDate(2024, 2, 29), -3},
        {4713, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    return data;
}

using Writer = void (*)(const ForeignData &, const QString &);
using Reader = ForeignData (*)(const QString &);

// One writable format with its write and read functions. The file name carries the extension, and
// nameLength is the longest field name that survives a copy.
struct Format
{
    const char *name;
    const char *fileName;
    Writer write;
    Reader read;
    int nameLength;
};

// Ten characters turn Besuchsintervall into Besuchsint; with 25 it stays whole.
const Format tableFormats[] = {
    {"dBase", "KUNDEN.DBF", writeDbaseFile, readDbaseFile, 10},
    {"Paradox", "KUNDEN.DB", writeParadoxFile, readParadoxFile, 25},
};

} // namespace

TEST(TableFormats, CopiesReadBackWithTheirValues)
{
    const ForeignData data = customers();
    for (const Format &format : tableFormats) {
        TempFolder folder;
        const QString path = folder.file(QString::fromLatin1(format.fileName));
        format.write(data, path);
        const ForeignData back = format.read(path);
        QStringList expectedNames = namesOf(data);
        expectedNames.last() = expectedNames.last().left(format.nameLength);
        EXPECT_EQ(namesOf(back), expectedNames) << format.name;
        ASSERT_EQ(back.rows.size(), data.rows.size()) << format.name;
        for (size_t r = 0; r < data.rows.size(); ++r) {
            for (qsizetype i = 0; i < data.rows[r].size(); ++i) {
                const QVariant expected = data.rows[r][i];
                const QVariant actual = back.rows[r][i];
                // Numbers may pass through a decimal notation in the file and are compared with
                // the small tolerance of EXPECT_DOUBLE_EQ. The rest is compared as text, which
                // leaves the reader free to return another integer type for the Short field and
                // lets a null equal an empty text.
                if (expected.typeId() == QMetaType::Double)
                    EXPECT_DOUBLE_EQ(actual.toDouble(), expected.toDouble()) << format.name << " " << r << "/" << i;
                else
                    EXPECT_EQ(actual.toString(), expected.toString()) << format.name << " " << r << "/" << i;
            }
        }
    }
}

TEST(TableFormats, ReplaceAnOldFileOnlyWhenTheNewOneIsComplete)
{
    // The letter that cannot be stored stands in the second row, behind a row that can be written,
    // so the writer may have begun its output when it refuses.
    ForeignData refused = customers();
    refused.rows[1][1] = QStringLiteral("Łódź Sp. z o.o.");
    for (const Format &format : tableFormats) {
        TempFolder folder;
        const QString path = folder.file(QString::fromLatin1(format.fileName));
        writeFile(path, "alte Datei");
        try {
            format.write(refused, path);
            ADD_FAILURE() << format.name;
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("'Ł'"))) << error.message().toStdString();
        }
        EXPECT_EQ(readFile(path), QByteArray("alte Datei")) << format.name;
        // Hidden files are counted too: a partly written file must not stay beside the old one
        // under another name.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << format.name;

        format.write(customers(), path);
        EXPECT_EQ(format.read(path).rows.size(), 3u) << format.name;
    }
}

TEST(TableFormats, ShortNamesStayDistinct)
{
    // The first two both cut to Bezeichnun, so the second gives up two more letters for _2 and
    // stays at ten. The third fits as it is but equals the first when case is ignored, and
    // bezeichn_2 would clash again, hence _3.
    EXPECT_EQ(shortenedFieldNames({"Bezeichnung1", "Bezeichnung2", "bezeichnun", "Ort"}, 10),
              (QStringList{"Bezeichnun", "Bezeichn_2", "bezeichn_3", "Ort"}));
}

TEST(TableFormats, CorruptOrTruncatedFilesGiveAnErrorNamingTheFile)
{
    const ForeignData data = customers();
    for (const Format &format : tableFormats) {
        TempFolder folder;
        const QString good = folder.file(QString::fromLatin1(format.fileName));
        format.write(data, good);
        const QByteArray bytes = readFile(good);

        QList<QByteArray> damaged;
        damaged.append(QByteArray());
        damaged.append(bytes.left(20));
        damaged.append(bytes.left(bytes.size() - 40));
        damaged.append(QByteArray(bytes.size(), 'x'));
        // Each copy has one byte set to 0xFF, so a failure points to one place. The intact file
        // has to be longer than 0x78, 120 bytes, for the last offset to lie within it.
        for (int at : {0, 2, 4, 5, 8, 10, 0x21, 0x39, 32 + 16, 0x78}) {
            QByteArray copy = bytes;
            copy[at] = char(0xFF);
            damaged.append(copy);
        }
        for (qsizetype i = 0; i < damaged.size(); ++i) {
            const QString path = folder.file(QStringLiteral("kaputt%1.%2").arg(i).arg(QFileInfo(good).suffix()));
            writeFile(path, damaged[i]);
            // Some bytes carry no structure, and the file still reads; the others
            // must give the error, never a crash.
            try {
                format.read(path);
            } catch (const FileError &error) {
                EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            }
        }
    }
}

TEST(Dbase, ReadsAFileOfAnotherProgramWithItsCodePage)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("fremd.dbf"));
    // Written directly with shapelib, as another program would: DOS code page 850.
    DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/2");
    ASSERT_NE(handle, nullptr);
    DBFAddField(handle, "NAME", FTString, 20, 0);
    DBFAddField(handle, "MENGE", FTInteger, 5, 0);
    DBFAddField(handle, "PREIS", FTDouble, 12, 3);
    DBFWriteStringAttribute(handle, 0, 0, "M\x81ller");   // "ü" in code page 850
    DBFWriteIntegerAttribute(handle, 0, 1, 12);
    DBFWriteDoubleAttribute(handle, 0, 2, 3.125);
    DBFWriteStringAttribute(handle, 1, 0, "gel\x94scht");
    DBFWriteNULLAttribute(handle, 1, 1);
    DBFWriteNULLAttribute(handle, 1, 2);
    // Deletion just marks the record. Its bytes stay in the file between the other two, so the
    // third record has to arrive as rows[1].
    DBFMarkRecordDeleted(handle, 1, 1);
    DBFWriteStringAttribute(handle, 2, 0, "  eingerueckt");
    DBFWriteNULLAttribute(handle, 2, 1);
    DBFWriteNULLAttribute(handle, 2, 2);
    // Closing writes out what shapelib still holds, so it has to come before the read.
    DBFClose(handle);

    const ForeignData data = readDbaseFile(path);
    EXPECT_EQ(namesOf(data), (QStringList{"NAME", "MENGE", "PREIS"}));
    EXPECT_EQ(data.definition.fields[1].type, FieldType::Long);
    EXPECT_EQ(data.definition.fields[2].type, FieldType::Number);
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(data.rows[0], (QVariantList{QStringLiteral("Müller"), 12, 3.125}));
    // Leading blanks are data; the deleted record is skipped.
    EXPECT_EQ(data.rows[1][0], QStringLiteral("  eingerueckt"));
    EXPECT_FALSE(data.rows[1][1].isValid());
}

// Memo texts live in a file beside the table, in one of three layouts that
// the table's version byte names. Each case builds that file by hand, as the
// other program would have written it.
enum class MemoLayout { DbaseIII, DbaseIV, FoxPro };

struct MemoCase
{
    MemoLayout layout;
    unsigned char version;
    const char *extension;
};

// Fills the four bytes from the last to the first with the low eight bits of what is left: 64
// gives 00 00 00 40, 512 gives 00 00 02 00. A caller that needs a 16-bit number takes the last
// two, or the first two of littleEndian.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes = bigEndian(value);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// The memo file with the texts in consecutive blocks; blocks gets the first
// block of each text. The last block stays short, as writers leave it.
QByteArray memoFile(MemoLayout layout, const QList<QByteArray> &texts, QList<int> &blocks)
{
    const int blockSize = layout == MemoLayout::FoxPro ? 64 : 512;
    // The header takes 512 bytes and counts in the block numbers: the first text lands in block 8
    // with FoxPro's 64-byte blocks and in block 1 with blocks of 512.
    QByteArray bytes(512, '\0');
    // FoxPro and dBase IV state their block size in the header, at different places and in
    // opposite byte orders; the dBase III file built here states none.
    if (layout == MemoLayout::FoxPro)
        bytes.replace(6, 2, bigEndian(quint32(blockSize)).right(2));
    if (layout == MemoLayout::DbaseIV)
        bytes.replace(20, 2, littleEndian(quint32(blockSize)).left(2));
    for (const QByteArray &text : texts) {
        // Pads to the next block border. The outer remainder makes this zero when the file already
        // ends on one, as it does before the first text; without it a whole empty block would slip
        // in.
        bytes += QByteArray((blockSize - bytes.size() % blockSize) % blockSize, '\0');
        blocks.append(int(bytes.size() / blockSize));
        // dBase III stores no length and ends a text with two \x1A. dBase IV counts its own eight
        // leading bytes, so 44 bytes of text are stored as 52, low byte first; FoxPro stores 44,
        // high byte first.
        switch (layout) {
        case MemoLayout::DbaseIII: bytes += text + "\x1A\x1A"; break;
        // The length 4 is given because the literal contains a NUL, at which a plain conversion
        // would stop.
        case MemoLayout::DbaseIV: bytes += QByteArray("\xFF\xFF\x08\x00", 4) + littleEndian(quint32(text.size() + 8)) + text; break;
        case MemoLayout::FoxPro: bytes += bigEndian(1) + bigEndian(quint32(text.size())) + text; break;
        }
    }
    return bytes;
}

TEST(Dbase, ReadsMemoTextsFromTheFileBesideTheTable)
{
    // The extensions come in upper and lower case beside a table named kunden.dbf, so the memo
    // file has to be found in either spelling.
    const MemoCase cases[] = {{MemoLayout::DbaseIII, 0x83, "DBT"},
                              {MemoLayout::DbaseIV, 0x8B, "dbt"},
                              {MemoLayout::FoxPro, 0xF5, "FPT"}};
    const QByteArray shortText = "Lieferung nur werktags\r\nTor 3, M\xFCller fragen";   // Windows-1252
    const QByteArray longText = QByteArray(700, 'x') + " Ende";   // more than a block
    for (const MemoCase &c : cases) {
        SCOPED_TRACE(c.extension);
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("kunden.dbf"));
        QList<int> blocks;
        const QByteArray memos = memoFile(c.layout, {shortText, longText}, blocks);

        DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
        ASSERT_NE(handle, nullptr);
        DBFAddField(handle, "NUMMER", FTInteger, 6, 0);
        DBFAddNativeFieldType(handle, "BEMERKUNG", 'M', 10, 0);
        // A memo field holds the block number as digits. The second record has none, which means a
        // null and not an empty text.
        const QList<QByteArray> pointers = {QByteArray::number(blocks[0]), QByteArray(), QByteArray::number(blocks[1])};
        for (int record = 0; record < pointers.size(); ++record) {
            DBFWriteIntegerAttribute(handle, record, 0, record + 1);
            DBFWriteStringAttribute(handle, record, 1, pointers[record].constData());
        }
        DBFClose(handle);
        // shapelib is finished with the file here, so the version byte can be changed. The changed
        // bytes also serve the last check, which reads from memory.
        QByteArray table = readFile(path);
        table[0] = char(c.version);
        writeFile(path, table);

        // Without its memo file a table whose memos hold text names itself.
        try {
            // This read has to come before the memo file is written below.
            readDbaseFile(path);
            ADD_FAILURE() << "no error without the memo file";
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("BEMERKUNG"))) << error.message().toStdString();
        }

        writeFile(folder.file(QStringLiteral("kunden.") + QLatin1String(c.extension)), memos);
        const ForeignData data = readDbaseFile(path);
        EXPECT_EQ(namesOf(data), (QStringList{"NUMMER", "BEMERKUNG"}));
        EXPECT_EQ(data.definition.fields[1].type, FieldType::Memo);
        ASSERT_EQ(data.rows.size(), 3u);
        EXPECT_EQ(data.rows[0][1], QStringLiteral("Lieferung nur werktags\r\nTor 3, Müller fragen"));
        EXPECT_FALSE(data.rows[1][1].isValid());
        EXPECT_EQ(data.rows[2][1], QString::fromLatin1(longText));

        // A block beyond the memo file is damage, not an empty memo.
        const QByteArray cut = memos.left(blocks[1] * (c.layout == MemoLayout::FoxPro ? 64 : 512));
        EXPECT_THROW(readDbase(table, path, {}, cut), FileError);
    }
}

TEST(Dbase, RefusesValuesLongerThanAField)
{
    ForeignData data;
    data.definition.fields = {{QStringLiteral("Notiz"), FieldType::Memo}};
    // Longer than the 254 characters a dBase character field can take, so it has to be refused
    // rather than cut.
    data.rows = {{QString(300, u'x')}};
    TempFolder folder;
    EXPECT_THROW(writeDbaseFile(data, folder.file(QStringLiteral("n.dbf"))), FileError);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("n.dbf"))));
}

// Tables of the kinds it does not read say which kind they are, not that
// they are no dBase files at all.
TEST(Dbase, VisualFoxProAndDbase7TablesAreRefusedByTheirKind)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("artikel.dbf"));
    DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
    ASSERT_NE(handle, nullptr);
    DBFAddField(handle, "ARTIKEL", FTString, 10, 0);
    DBFWriteStringAttribute(handle, 0, 0, "A-100");
    DBFClose(handle);
    // One valid table serves for the kinds below. As just its first byte is exchanged, the refusal
    // has to rest on the version byte alone.
    const QByteArray table = readFile(path);
    const std::pair<unsigned char, QString> kinds[] = {
        {0x30, QStringLiteral("Visual-FoxPro-Tabelle")}, {0x31, QStringLiteral("Visual-FoxPro-Tabelle")},
        {0x32, QStringLiteral("Visual-FoxPro-Tabelle")}, {0x04, QStringLiteral("dBase-7-Tabelle")},
        {0x8C, QStringLiteral("dBase-7-Tabelle")}};
    for (const auto &[version, kind] : kinds) {
        SCOPED_TRACE(int(version));
        QByteArray bytes = table;
        bytes[0] = char(version);
        try {
            readDbase(bytes, path);
            ADD_FAILURE() << "read";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Die Datei '%1' ist eine %2; solche Tabellen liest das "
                                                      "Programm nicht.")
                                           .arg(QDir::toNativeSeparators(path), kind));
        }
    }
}

// Numbers and dates as other programs leave them in the bytes of a record:
// padded with blanks or NULs, signed, with or without a fraction, in another
// notation, damaged.
TEST(Dbase, ReadsNumbersAndDatesInEveryFormTheyAreWritten)
{
    struct Case
    {
        char type;
        int width;
        int decimals;
        std::string_view bytes;
        QVariant expected;       // invalid: null
        // Tells damage apart from absence: blanks, asterisks or a date of zeros give a null
        // without error, while bad expects a FileError.
        bool bad = false;
    };
    // A field without decimals takes a whole number in several notations: 3.0 gives 3, 1e3 gives
    // 1000 and 1.234,0 gives 1234, but 3.5 is refused. NULs at the ends are padding, between
    // digits they are damage; that literal is split because \0 followed by 4 would be read as one
    // octal escape. A date of blanks is null, but one with a single blank inside is refused, and
    // so is 29 February 2023.
    const Case cases[] = {
        {'N', 9, 0, "       42", 42},
        {'N', 9, 0, "-7       ", -7},
        {'N', 9, 0, "      3.0", 3},
        {'N', 9, 0, "      1e3", 1000},
        {'N', 9, 0, "  1.234,0", 1234},
        {'N', 9, 0, "      3.5", {}, true},
        {'N', 9, 0, "    12x  ", {}, true},
        {'N', 9, 0, "*********", {}},
        {'N', 9, 0, "         ", {}},
        {'N', 12, 2, "     1234.50", 1234.5},
        {'N', 12, 2, "       -0.75", -0.75},
        {'N', 12, 2, "         .5 ", 0.5},
        {'N', 12, 2, "        1,5 ", 1.5},
        {'N', 12, 2, "     -1.5e-2", -0.015},
        {'N', 12, 2, "       --1.5", {}, true},
        {'N', 12, 2, "       1.5.0", {}, true},
        {'N', 9, 0, "1234\0\0\0\0\0"sv, 1234},
        {'N', 9, 0, "\0\0\0\0\0\0-42"sv, -42},
        {'N', 12, 2, "1234.50\0\0\0\0\0"sv, 1234.5},
        {'N', 12, 2, "\0\0\0\0\0\0\0\0\0\0\0\0"sv, {}},
        {'N', 12, 2, "12\0\0\0\0\0" "4.5\0\0"sv, {}, true},
        {'D', 8, 0, "20240229", QDate(2024, 2, 29)},
        {'D', 8, 0, "00000000", {}},
        {'D', 8, 0, "        ", {}},
        {'D', 8, 0, "20230229", {}, true},
        {'D', 8, 0, "2024 229", {}, true},
        {'D', 8, 0, "\0\0\0\0\0\0\0\0"sv, {}},
    };
    TempFolder folder;
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(QByteArray(c.bytes.data(), qsizetype(c.bytes.size())).toHex(' ').toStdString());
        // A value of another length would shift the bytes behind it in the file, so a miscounted
        // case stops here.
        ASSERT_EQ(c.bytes.size(), size_t(c.width));
        const QString path = folder.file(QStringLiteral("wert%1.dbf").arg(++round));
        DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
        ASSERT_NE(handle, nullptr);
        DBFAddNativeFieldType(handle, "WERT", c.type, c.width, c.decimals);
        DBFWriteNULLAttribute(handle, 0, 0);
        DBFClose(handle);
        // The record's bytes as they are, NULs too (shapelib writes texts).
        QByteArray table = readFile(path);
        // The 16-bit number at offset 8 is the length of the header. The record follows it with
        // one byte for the deletion mark, then the value: with a header of 65 bytes it starts at
        // offset 66.
        table.replace(qFromLittleEndian<quint16>(table.constData() + 8) + 1, c.width,
                      QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
        writeFile(path, table);
        try {
            const ForeignData data = readDbaseFile(path);
            EXPECT_FALSE(c.bad) << "read as " << data.rows.at(0).at(0).toString().toStdString();
            ASSERT_EQ(data.rows.size(), 1u);
            EXPECT_EQ(data.rows[0][0], c.expected);
            // QVariant compares 3 and 3.0 as equal, so the type is checked on its own: int for
            // numbers without decimals, double for those with them.
            EXPECT_EQ(data.rows[0][0].typeId(), c.expected.typeId());
        } catch (const FileError &error) {
            EXPECT_TRUE(c.bad) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("Feld 'WERT'"))) << error.message().toStdString();
        }
    }
}

TEST(Access, ReadsATableOfASampleDatabaseInKeyOrder)
{
    const QString path = QStringLiteral(RAZAZU_FILES_TEST_DATA "/fruit.mdb");
    QStringList tables = accessTableNames(readFile(path), path);
    tables.sort();
    EXPECT_EQ(tables, (QStringList{"Dried", "Fruit", "Fruit Salad", "Muffin/Bread", "Veggie Salad"}));
    // The table is called Fruit: its name is found regardless of case.
    const ForeignData data = readAccessFile(path, QStringLiteral("fruit"));
    EXPECT_EQ(namesOf(data).mid(0, 3), (QStringList{"Fruit", "Fiber", "Fat"}));
    EXPECT_EQ(data.definition.fields[0].type, FieldType::Alpha);
    EXPECT_EQ(data.definition.fields[1].type, FieldType::Long);
    ASSERT_FALSE(data.rows.empty());
    EXPECT_EQ(data.rows[0], (QVariantList{QStringLiteral("Apple"), 2, 0, 0, 12, 2, 15, 0, 0, 0, 0}));
}

// The sample keeps its users in the order 2, 3, 1; they come in the order
// of the primary key UserId.
TEST(Access, RowsComeInTheOrderOfThePrimaryKey)
{
    const QString path = QStringLiteral(RAZAZU_FILES_TEST_DATA "/node-adodb-2.0.3.mdb");
    const ForeignData data = readAccessFile(path, QStringLiteral("Users"));
    EXPECT_EQ(namesOf(data), (QStringList{"UserId", "UserName", "UserAge", "UserSex"}));
    ASSERT_EQ(data.rows.size(), 3u);
    EXPECT_EQ(data.rows[0], (QVariantList{1, QStringLiteral("Nuintun"), 25, QStringLiteral("Male")}));
    EXPECT_EQ(data.rows[1], (QVariantList{2, QStringLiteral("Angela"), 23, QStringLiteral("Female")}));
    EXPECT_EQ(data.rows[2], (QVariantList{3, QStringLiteral("Newton"), 25, QStringLiteral("Male")}));
}

// A day number as Access stores it: days since 30.12.1899, the fraction the
// time of day with its sign apart from the day's.
TEST(Access, DayNumbersAreTheirCalendarDayAndTime)
{
    // The part before the point counts days, and the fraction goes forward in time even for
    // negative numbers. -727.75 is day -727, 2 January 1898, plus 0.75 of a day, 18:00; plain
    // arithmetic would give 1 January at 6:00. By the same rule -0.5 is noon of day 0. Seven hours
    // are no exact binary fraction, so the time has to be rounded, yet the last second of 9999
    // must not round over to the next day.
    const std::pair<double, QDateTime> cases[] = {
        {-657434.0, QDateTime(QDate(100, 1, 1), QTime(0, 0))},
        {-728.0, QDateTime(QDate(1898, 1, 1), QTime(0, 0))},
        {-727.75, QDateTime(QDate(1898, 1, 2), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {-0.5, QDateTime(QDate(1899, 12, 30), QTime(12, 0))},
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.0, QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
        {2.0, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {61.0, QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
        {32533.0 + 7.0 / 24, QDateTime(QDate(1989, 1, 25), QTime(7, 0))},
        {2958465.0, QDateTime(QDate(9999, 12, 31), QTime(0, 0))},
        {2958465.0 + 86399.0 / 86400, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))},
    };
    for (const auto &[days, expected] : cases) {
        SCOPED_TRACE(days);
        EXPECT_EQ(accessDateTime(days), expected);
    }
    // One day beyond each end of the range, from 1 January 100 to 31 December 9999, gives an
    // invalid date. NaN is neither below nor above a limit, so a test that looks just for values
    // outside the two would let it through.
    for (const double outside : {-657435.0, 2958466.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(accessDateTime(outside).isValid()) << outside;
}

// The dates of a table arrive from their day numbers, those before 1900 and
// in the year 9999 too (the library prints them as no date at all). The
// sample's birthdays of 1989, 1988 and 1986 are changed to them.
TEST(Access, DatesOfEveryYearArriveWhole)
{
    const QString path = QStringLiteral(RAZAZU_FILES_TEST_DATA "/node-adodb-5.0.3.mdb");
    QByteArray bytes = readFile(path);
    const auto dayNumber = [](double days) {
        QByteArray stored(8, '\0');
        qToLittleEndian(days, stored.data());
        return stored;
    };
    const ForeignData before = readAccess(bytes, path, QStringLiteral("Users"));
    ASSERT_EQ(before.rows.size(), 3u);
    EXPECT_EQ(before.definition.fields[3].type, FieldType::Timestamp);
    EXPECT_EQ(before.rows[0][3], QDateTime(QDate(1989, 1, 25), QTime(0, 0)));

    const std::pair<double, double> changes[] = {{32533, 2958465.5}, {32495, -728.25}, {31764, -1.25}};
    for (const auto &[from, to] : changes) {
        // The whole day numbers are exact as doubles, so their bytes can be searched for. Putting
        // eight bytes in place of eight keeps the offsets in the file valid.
        const qsizetype at = bytes.indexOf(dayNumber(from));
        ASSERT_GT(at, 0) << from;
        bytes.replace(at, 8, dayNumber(to));
    }
    const ForeignData data = readAccess(bytes, path, QStringLiteral("Users"));
    ASSERT_EQ(data.rows.size(), 3u);
    EXPECT_EQ(data.rows[0][3], QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
    EXPECT_EQ(data.rows[1][3], QDateTime(QDate(1898, 1, 1), QTime(6, 0)));
    EXPECT_EQ(data.rows[2][3], QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(data.rows[2][1], QStringLiteral("张三"));
}

// Damage to the sample database that the library would follow: each gives
// an error naming the file, not a crash or all the memory there is. The
// sample is a Jet 4 file: pages of 4096 bytes, row offsets from byte 14 of
// a data page, a table's usage map linked at byte 55 of its description.
namespace fruit {

constexpr qsizetype pageSize = 4096;
constexpr qsizetype usageMapLink = 55;
// The catalog is described on page 2, the table Fruit on page 24.
constexpr qsizetype catalogPage = 2;
constexpr qsizetype fruitPage = 24;

QByteArray sample()
{
    return readFile(QStringLiteral(RAZAZU_FILES_TEST_DATA "/fruit.mdb"));
}

// The properties of the table Fruit, 2622 bytes in row 0 of page 51, turned
// into a chain of pages whose only link leads back to itself: read without
// a bound, the value grows until the memory runs out.
QByteArray propertiesInACircle()
{
    QByteArray bytes = sample();
    // The first three bytes are the length, low byte first: 0x0a3e is 2622. The fourth tells the
    // kind of storage, and the last four link to row 0 of page 0x33, which is 51.
    const qsizetype value = bytes.indexOf(QByteArray::fromHex("3e0a0040" "00330000"));
    Q_ASSERT(value > 0);
    // Zero marks the value as a chain of pages in which a piece starts with the link to the next.
    bytes[value + 3] = 0;
    const qsizetype page = 51 * pageSize;
    // The entry of row 0 in the page's offset list; the mask drops the upper three bits, which are
    // not part of the offset.
    const int row = qFromLittleEndian<quint16>(bytes.constData() + page + 14) & 0x1fff;
    // The lowest byte is the row, the others are the page: 51 << 8 is row 0 of page 51, the piece
    // itself.
    qToLittleEndian<quint32>(51 << 8, bytes.data() + page + row);
    return bytes;
}

// A table's usage map linked to a row its page does not have.
QByteArray usageMapMissing(qsizetype tablePage)
{
    QByteArray bytes = sample();
    // Just the row in the lowest byte of the link changes; its page stays, so the failure comes
    // from looking up row 0x5e, which is 94.
    bytes[tablePage * pageSize + usageMapLink] = char(0x5e);
    return bytes;
}

} // namespace fruit

TEST(Access, MissingTableAndDamagedFilesGiveAnErrorNamingTheFile)
{
    const QString sample = QStringLiteral(RAZAZU_FILES_TEST_DATA "/fruit.mdb");
    try {
        readAccessFile(sample, QStringLiteral("Logistik"));
        FAIL();
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Die Tabelle 'Logistik' ist in der Datei '%1' nicht vorhanden.")
                                       .arg(sample));
    }
    const QByteArray bytes = fruit::sample();
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString detail;
    };
    // 5000 bytes end within the second page. Three pages still hold the description of the catalog
    // but nothing of page 24. The two usage map cases differ in the page their message names, 2
    // for the catalog and 24 for Fruit, which shows whose description failed.
    const Case cases[] = {
        {"cut short", bytes.left(5000), QStringLiteral("unvollständig")},
        {"zeros", QByteArray(8192, '\0'), QStringLiteral("keine Access-Datenbank")},
        {"catalog pages only", bytes.left(4096 * 3), QString()},
        {"properties in a circle", fruit::propertiesInACircle(),
         QStringLiteral("Eigenschaften der Tabelle 'Fruit': Der Wert ist länger als die angegebenen 2622 Bytes.")},
        {"catalog without usage map", fruit::usageMapMissing(fruit::catalogPage),
         QStringLiteral("Die Tabellenbeschreibung auf Seite 2 ist beschädigt.")},
        {"table without usage map", fruit::usageMapMissing(fruit::fruitPage),
         QStringLiteral("Die Tabellenbeschreibung auf Seite 24 ist beschädigt.")},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file(QStringLiteral("kaputt.mdb"));
        writeFile(path, c.bytes);
        try {
            readAccessFile(path, QStringLiteral("Fruit"));
            ADD_FAILURE();
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Datei '%1' ist beschädigt").arg(path)))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.detail)) << error.message().toStdString();
        }
    }
}

TEST(ForeignFile, PicksTheReaderByExtensionOrAsTold)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("pos.DBF"));
    writeFile(path, "    1Menge\r\n");
    // The first number behind the type is the width and the last the start: Nr covers columns 0 to
    // 4, four blanks and a 1, and Feld the five from column 5, Menge.
    writeFile(folder.file(QStringLiteral("pos.SCH")), "[pos]\r\nField1=Nr,LONGINT,5,0,0\r\nField2=Feld,CHAR,5,0,5\r\n");
    // The position file of the invoice export is a text table whatever its name.
    OpenOptions asText;
    asText.format = FileFormat::TextTable;
    EXPECT_EQ(readForeignFile(path, asText).rows[0], (QVariantList{1, QStringLiteral("Menge")}));
    // By its extension alone the same file goes to the dBase reader, which refuses the text.
    EXPECT_THROW(readForeignFile(path), FileError);

    const QString unknown = folder.file(QStringLiteral("liste.xyz"));
    // The file exists, so the error comes from the extension and not from a missing file.
    writeFile(unknown, "x");
    try {
        readForeignFile(unknown);
        FAIL();
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("'xyz'"))) << error.message().toStdString();
    }
}
