/*
 * Checks that files of fixed-width records keep every byte through writing and reading, and that a
 * refused record leaves the target file as it was. The report layout, its three rows and their
 * expected bytes belong together, so a change to one has to be carried into the other two. The
 * writer takes records one by one and lets the file appear on commit; reading is tried from a path
 * and from bytes in memory, where a file name is passed along for the messages.
 */
#include "platform/files/exchange/FixedWidthFile.h"
#include "platform/files/formats/FileError.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace files;

namespace {

// A monthly report line as statistics offices take them: a record code, a
// running number with zeros, texts, numbers with and without decimals.
FixedRecord reportLine(LineEnd lineEnd = LineEnd::CrLf)
{
    // The fields take columns 1-2, 3, 4-9, 10-21, 22-24, 25-32 and 33-42, which the messages
    // expected further down quote.
    return FixedRecord(QStringLiteral("Meldung"),
                       {FixedField::fixed(QStringLiteral("22"), QStringLiteral("Satzart")), FixedField::blanks(1),
                        FixedField::number(QStringLiteral("Nummer"), 6, {.leadingZeros = true}),
                        FixedField::text(QStringLiteral("Firma"), 12),
                        FixedField::text(QStringLiteral("Zusatz"), 3).alignedRight(u'0'),
                        FixedField::number(QStringLiteral("Masse"), 8),
                        FixedField::number(QStringLiteral("Wert"), 10, {.decimals = 2})},
                       sys::CodePage::Windows1252, lineEnd);
}

// The rows differ in what they leave out: row 2 has an empty Zusatz, which is padded to "000", and
// a mass of 0, which is written as a digit; row 3 has no mass and no value, which leaves 8 + 10
// blanks.
const std::vector<QVariantList> reportRows = {
    {1, QStringLiteral("Müller KG"), QStringLiteral("7"), 1520, 1234.5},
    {2, QStringLiteral("Größe & Co"), QString(), 0, -20.0},
    {3, QString(), QStringLiteral("12"), QVariant(), QVariant()},
};

const QByteArray reportBytes = "22 000001M\xFCller KG   007    1520   1234,50\r\n"
                               "22 000002Gr\xF6\xDF" "e & Co  000       0    -20,00\r\n"
                               "22 000003            012                  \r\n";

} // namespace

TEST(FixedWidthFile, WritesRecordsAndReadsThemBackByteExact)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("meldung.asc"));
    const FixedRecord record = reportLine();
    FixedWidthWriter writer(path);
    for (const QVariantList &row : reportRows)
        writer.write(record, row);
    EXPECT_FALSE(QFile::exists(path)) << "the file appears whole on commit";
    writer.commit();
    EXPECT_EQ(writer.recordCount(), 3);
    EXPECT_EQ(readFile(path), reportBytes);

    const std::vector<QVariantList> read = readFixedWidthFile(path, record);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], (QVariantList{qint64(1), QStringLiteral("Müller KG"), QStringLiteral("7"), qint64(1520), 1234.5}));
    EXPECT_EQ(read[2], (QVariantList{qint64(3), QString(), QStringLiteral("12"), QVariant(), QVariant()}));
    // Row 2 is not compared value by value above; writing all rows again covers it, since whatever
    // its "000" was read as must give "000" once more.
    QByteArray again;
    for (const QVariantList &values : read)
        record.append(again, values);
    EXPECT_EQ(again, reportBytes);
}

TEST(FixedWidthFile, RecordsWithoutLineEndsFollowEachOther)
{
    const FixedRecord record = reportLine(LineEnd::None);
    QByteArray bytes;
    for (const QVariantList &row : reportRows)
        record.append(bytes, row);
    // With no line ends to split at, the records have to be told apart by their length: three
    // times 42 bytes here.
    EXPECT_EQ(bytes, QByteArray(reportBytes).replace("\r\n", ""));
    const std::vector<QVariantList> read = readFixedWidthRecords(bytes, record, QStringLiteral("ohne.asc"));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1][1], QStringLiteral("Größe & Co"));
    EXPECT_EQ(reportLine(LineEnd::Lf).bytes(reportRows[0]), reportBytes.first(reportBytes.indexOf('\r')) + '\n');
}

TEST(FixedWidthFile, ReadsAUtf8FileWithItsByteOrderMark)
{
    const FixedRecord record(QStringLiteral("Ort"), {FixedField::text(QStringLiteral("Name"), 6)}, sys::CodePage::Utf8,
                             LineEnd::Lf);
    // The mark must not count as part of the first name, and the width is in characters: "Köln"
    // with its two blanks is seven bytes but six columns.
    const std::vector<QVariantList> read =
        readFixedWidthRecords("\xEF\xBB\xBF" "K\xC3\xB6ln  \nJena  \n", record, QStringLiteral("orte.txt"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], QVariantList{QStringLiteral("Köln")});
    EXPECT_EQ(read[1], QVariantList{QStringLiteral("Jena")});
}

TEST(FixedWidthFile, ARefusedRecordWritesNothingAndKeepsTheOlderFile)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("meldung.asc"));
    writeFile(path, "older file");
    const FixedRecord record = reportLine();
    FixedWidthWriter writer(path);
    writer.write(record, reportRows[0]);
    try {
        // The mass has nine digits for eight columns. The first record was accepted, so the
        // message counts this one as record 2.
        writer.write(record, {2, QStringLiteral("Firma"), QString(), 123456789, 0});
        FAIL() << "a number one digit too wide was written";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: Datensatz 2: Satz 'Meldung', "
                                 "Feld 'Masse' (Spalten 25-32): Die Zahl 123456789 braucht 9 Stellen, das Feld "
                                 "hat nur 8.")
                      .arg(path));
    }
    // After a refusal the commit fails too; otherwise a file holding just the first record would
    // replace the older one.
    EXPECT_THROW(writer.commit(), FileError);
    EXPECT_EQ(readFile(path), QByteArray("older file"));
    // The writer still exists at this point, so no working file of its own may be left in the
    // folder even before it is destroyed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("meldung.asc")});
}

TEST(FixedWidthFile, AMalformedLineNamesFileAndLine)
{
    QByteArray bytes = reportBytes;
    // Swaps one character for another, so the line keeps its length and the fault lies in the
    // number field alone.
    bytes.replace("22 000002", "22 00000x");
    try {
        readFixedWidthRecords(bytes, reportLine(), QStringLiteral("meldung.asc"));
        FAIL() << "a malformed line was read";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Die Datei 'meldung.asc' ist beschädigt oder hat nicht das erwartete Format.\n"
                                 "Zeile 2, Satz 'Meldung', Feld 'Nummer' (Spalten 4-9): '00000x' ist keine Zahl in "
                                 "der Form des Feldes."));
    }
}
