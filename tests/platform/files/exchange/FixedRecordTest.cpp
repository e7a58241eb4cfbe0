/*
 * Pins the bytes, the read-back values and the full German error texts of fixed-width records, all
 * in memory. Tables of cases drive records of a single field through writing, reading and refusal,
 * so a new field rule can be covered by adding a row. Records of several fields then cover what
 * depends on position: column numbers, the line end, and the shift behind a field that overflows.
 * Refusals are compared by their whole message, so a changed wording fails here too.
 */
#include "platform/files/exchange/FixedRecord.h"
#include "platform/files/formats/FileError.h"

#include <gtest/gtest.h>

using namespace files;
using sys::CodePage;

namespace {

using Sign = NumberFormat::Sign;

// One row of the round trip: value is written through field in codePage, must give exactly bytes,
// and is then read back from them.
struct FieldCase
{
    const char *what;
    FixedField field;
    CodePage codePage;
    // A QVariant, so a row can hand a field another type than its own: the number 7 to a text
    // field, or the text "1.234,56" to a number field.
    QVariant value;
    QByteArray bytes;
    // What reading the bytes gives back; the value itself when invalid.
    QVariant readBack = {};
};

// Leaves the decimal mark at its default, which the cases below show to be a comma without
// grouping: 1234.5 becomes "1234,50".
const NumberFormat twoPlaces{.decimals = 2};
// A null decimalMark writes no mark at all, so the last two digits are the decimals by agreement:
// 12.34 in seven columns is "0001234", and reading divides it back to 12.34.
const NumberFormat impliedPlacesWithZeros{.decimals = 2, .decimalMark = QChar(), .leadingZeros = true};

// A few rows worth knowing: -0.125 with two places is a half and goes away from zero to -0,13, and
// 9.96 with one place grows a digit to 10,0. "Kaffe" with a combining accent cannot be cut after
// five columns without parting the e from its mark, so both go and a blank fills up. An empty
// number field reads back as an invalid value, an empty text field as an empty string.
const FieldCase fieldCases[] = {
    {"text left, padded with blanks", FixedField::text("Name", 6), CodePage::Windows1252, "AB", "AB    "},
    {"text right, padded with zeros", FixedField::text("Zusatz", 3).alignedRight(u'0'), CodePage::Windows1252, 7,
     "007", QStringLiteral("7")},
    {"umlauts in Windows-1252", FixedField::text("Ort", 8), CodePage::Windows1252, "Köln €", "K\xF6ln \x80  "},
    {"umlauts in ISO-8859-1", FixedField::text("Ort", 8), CodePage::Latin1, "Straße", "Stra\xDF" "e  "},
    {"umlauts in UTF-8 count as one column", FixedField::text("Ort", 8), CodePage::Utf8, "Jülich",
     "J\xC3\xBClich  "},
    {"a long text cut where the field allows it", FixedField::text("Name", 5).mayBeCut(), CodePage::Windows1252,
     "Müller & Söhne", "M\xFClle", QStringLiteral("Mülle")},
    {"a cut keeps a letter with its mark, the rest padded", FixedField::text("Name", 5).mayBeCut(), CodePage::Utf8,
     "Kaffe\u0301e", "Kaff ", QStringLiteral("Kaff")},
    {"whole number right, padded with blanks", FixedField::number("Menge", 6), CodePage::Windows1252, 1250,
     "  1250", qint64(1250)},
    {"negative number with its minus", FixedField::number("Menge", 5), CodePage::Windows1252, -12, "  -12",
     qint64(-12)},
    {"decimals after a comma", FixedField::number("Betrag", 9, twoPlaces), CodePage::Windows1252, 1234.5,
     "  1234,50"},
    {"German number text", FixedField::number("Betrag", 9, twoPlaces), CodePage::Windows1252, "1.234,56",
     "  1234,56", 1234.56},
    {"implied decimals with leading zeros", FixedField::number("Wert", 7, impliedPlacesWithZeros),
     CodePage::Windows1252, 12.34, "0001234"},
    {"leading zeros after the minus", FixedField::number("Wert", 7, impliedPlacesWithZeros), CodePage::Windows1252,
     -12.5, "-001250"},
    {"zeros as padding stay behind the minus", FixedField::number("Saldo", 5).alignedRight(u'0'),
     CodePage::Windows1252, -12, "-0012", qint64(-12)},
    {"a zero-padded field of zeros is zero", FixedField::number("Saldo", 3).alignedRight(u'0'), CodePage::Windows1252,
     0, "000", qint64(0)},
    {"plus before every number", FixedField::number("Saldo", 4, {.sign = Sign::PlusMinus}), CodePage::Windows1252, 5,
     "  +5", qint64(5)},
    {"a half rounds away from zero", FixedField::number("Betrag", 6, twoPlaces), CodePage::Windows1252, -0.125,
     " -0,13", -0.13},
    {"rounding carries into the whole part", FixedField::number("Betrag", 6, {.decimals = 1}), CodePage::Windows1252,
     9.96, "  10,0", 10.0},
    {"no number leaves the field to its padding", FixedField::number("Betrag", 6, twoPlaces), CodePage::Windows1252,
     QVariant(), "      "},
    {"no text leaves the field to its padding", FixedField::text("Name", 3), CodePage::Windows1252, QVariant(),
     "   ", QStringLiteral("")},
};

// The name 'Probe' turns up in the expected messages, and a lone field starts at column 1, hence
// their "Spalten 1-n". Without a line end the record's bytes are the field's bytes alone.
FixedRecord oneField(const FixedField &field, CodePage codePage)
{
    return FixedRecord(QStringLiteral("Probe"), {field}, codePage, LineEnd::None);
}

// The message of the FileError that act throws; empty when it throws none.
template<typename Act>
QString refusal(Act act)
{
    // Another kind of exception passes through and fails the test in gtest. When act goes through,
    // the empty result differs from the message a caller expects, so a missing refusal shows as
    // well.
    try {
        act();
    } catch (const FileError &error) {
        return error.message();
    }
    return {};
}

} // namespace

TEST(FixedRecord, WritesEachKindOfFieldAndReadsItBackByteExact)
{
    for (const FieldCase &c : fieldCases) {
        SCOPED_TRACE(c.what);
        const FixedRecord record = oneField(c.field, c.codePage);
        const QByteArray written = record.bytes({c.value});
        EXPECT_EQ(written, c.bytes);
        const QVariantList read = record.parse(QByteArrayView(written));
        // Ends the whole test when it fails, since read[0] below needs an entry; the rows after it
        // then do not run.
        ASSERT_EQ(read.size(), 1);
        // An invalid readBack stands for "same as value", so a row can expect an invalid value
        // back only by writing one.
        EXPECT_EQ(read[0], c.readBack.isValid() ? c.readBack : c.value);
        // Writing what was read must give the same bytes even where the type changed: 7 comes back
        // as the text "7" and is again padded to "007".
        EXPECT_EQ(record.bytes(read), written);
    }
}

TEST(FixedRecord, LaysOutARecordOfConstantsTextsAndNumbersWithItsLineEnd)
{
    const FixedRecord record(QStringLiteral("Meldung"),
                             {FixedField::fixed(QStringLiteral("22"), QStringLiteral("Satzart")), FixedField::blanks(1),
                              FixedField::number(QStringLiteral("Monat"), 2).alignedRight(u'0'),
                              FixedField::number(QStringLiteral("Nummer"), 6, {.leadingZeros = true}),
                              FixedField::text(QStringLiteral("Land"), 3),
                              FixedField::number(QStringLiteral("Betrag"), 11, twoPlaces)},
                             CodePage::Windows1252, LineEnd::CrLf);
    // 2 + 1 + 2 + 6 + 3 + 11 columns; the two bytes of the line end are not counted.
    EXPECT_EQ(record.length(), 25);
    // The constant and the blanks take no value, so callers pass values for the other four fields,
    // in field order.
    EXPECT_EQ(record.valueCount(), 4);
    // Fields are counted from 0 but columns from 1: the five fields before Betrag fill columns 1
    // to 14.
    EXPECT_EQ(record.column(5), 15);
    const QByteArray line = record.bytes({5, 17, QStringLiteral("IT"), -1234.5});
    EXPECT_EQ(line, QByteArray("22 05000017IT    -1234,50\r\n"));
    // parse() gets the line without its CR LF, 25 of the 27 bytes.
    EXPECT_EQ(record.parse(QByteArrayView(line).chopped(2)),
              (QVariantList{qint64(5), qint64(17), QStringLiteral("IT"), -1234.5}));
}

TEST(FixedRecord, RefusesAValueThatDoesNotFitNamingRecordAndField)
{
    struct Refused
    {
        const char *what;
        FixedField field;
        CodePage codePage;
        QVariant value;
        QString message;
    };
    // The width needed counts the comma and the minus: 1000,00 takes 7 columns and -123 takes 4.
    // The line break is shown as a blank, which keeps the message on one line, and of the two
    // letters ISO-8859-1 lacks in "Łódź" the first is named.
    const Refused cases[] = {
        {"a number one digit too wide", FixedField::number("Menge", 5), CodePage::Windows1252, 123456,
         "Satz 'Probe', Feld 'Menge' (Spalten 1-5): Die Zahl 123456 braucht 6 Stellen, das Feld hat nur 5."},
        {"decimals that make a number too wide", FixedField::number("Betrag", 6, twoPlaces), CodePage::Windows1252,
         1000.0, "Satz 'Probe', Feld 'Betrag' (Spalten 1-6): Die Zahl 1000,00 braucht 7 Stellen, das Feld hat nur 6."},
        {"a minus that makes a number too wide", FixedField::number("Menge", 3), CodePage::Windows1252, -123,
         "Satz 'Probe', Feld 'Menge' (Spalten 1-3): Die Zahl -123 braucht 4 Stellen, das Feld hat nur 3."},
        {"a negative number without a sign", FixedField::number("Menge", 5, {.sign = Sign::None}),
         CodePage::Windows1252, -3,
         "Satz 'Probe', Feld 'Menge' (Spalten 1-5): Die Zahl -3 ist negativ, das Feld hat kein Vorzeichen."},
        {"text that is no number", FixedField::number("Menge", 5), CodePage::Windows1252, "12a",
         "Satz 'Probe', Feld 'Menge' (Spalten 1-5): '12a' ist keine Zahl."},
        {"a text longer than its field", FixedField::text("USt-IdNr", 11), CodePage::Windows1252, "DE123456789012",
         "Satz 'Probe', Feld 'USt-IdNr' (Spalten 1-11): Der Text 'DE123456789012' hat 14 Zeichen, das Feld fasst nur 11."},
        {"a line break inside a text", FixedField::text("Name", 20), CodePage::Windows1252, "Zeile 1\nZeile 2",
         "Satz 'Probe', Feld 'Name' (Spalten 1-20): Der Text 'Zeile 1 Zeile 2' enthält einen Zeilenumbruch."},
        {"a character the code page lacks", FixedField::text("Ort", 6), CodePage::Latin1, "Łódź",
         "Satz 'Probe', Feld 'Ort' (Spalten 1-6): Das Zeichen 'Ł' gibt es im Zeichensatz ISO-8859-1 nicht."},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.what);
        const FixedRecord record = oneField(c.field, c.codePage);
        // Filled beforehand, so that a part of the record left behind by a refused append() would
        // show.
        QByteArray out("before");
        EXPECT_EQ(refusal([&] { record.append(out, {c.value}); }), c.message);
        EXPECT_EQ(out, QByteArray("before"));
    }
}

TEST(FixedRecord, AnUnencodableCharacterNamesTheFieldItStandsIn)
{
    const FixedRecord record(QStringLiteral("Anschrift"),
                             {FixedField::text(QStringLiteral("Name"), 10), FixedField::text(QStringLiteral("Ort"), 10)});
    // The ü of the first field exists in Windows-1252, so the blame must fall on the second one,
    // columns 11-20. The record is built without a code page, and the message shows which one it
    // then takes.
    EXPECT_EQ(refusal([&] { record.bytes({QStringLiteral("Müller"), QStringLiteral("Gdańsk")}); }),
              QStringLiteral("Satz 'Anschrift', Feld 'Ort' (Spalten 11-20): Das Zeichen 'ń' gibt es im Zeichensatz "
                             "Windows-1252 nicht."));
}

TEST(FixedRecord, RefusesAMalformedLineNamingLineRecordAndField)
{
    const FixedRecord record(QStringLiteral("Meldung"),
                             {FixedField::fixed(QStringLiteral("22"), QStringLiteral("Satzart")),
                              FixedField::number(QStringLiteral("Menge"), 4),
                              FixedField::number(QStringLiteral("Betrag"), 7, twoPlaces)});
    struct Malformed
    {
        QString line;
        QString message;
    };
    // The record is 2 + 4 + 7 = 13 characters long. In the last two lines the length is right but
    // the number is not in the field's form: a blank between digits, or a blank behind the number
    // where padding belongs in front. The message quotes the field without its leading padding.
    const Malformed cases[] = {
        {"22  12   1,50x", "Zeile 3, Satz 'Meldung': Die Zeile hat 14 Zeichen, der Satz 13."},
        {"11  12   1,50", "Zeile 3, Satz 'Meldung', Feld 'Satzart' (Spalten 1-2): Erwartet '22', gefunden '11'."},
        {"22 1 2   1,50", "Zeile 3, Satz 'Meldung', Feld 'Menge' (Spalten 3-6): '1 2' ist keine Zahl in der Form des "
                          "Feldes."},
        {"22  12  15,0 ", "Zeile 3, Satz 'Meldung', Feld 'Betrag' (Spalten 7-13): '15,0 ' ist keine Zahl in der Form "
                          "des Feldes."},
    };
    for (const Malformed &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // This parse() takes text already decoded. The 3 is the line number the messages begin
        // with.
        EXPECT_EQ(refusal([&] { record.parse(QStringView(c.line), 3); }), c.message);
    }
}

// A field that may overflow takes a longer text whole, and the fields after
// it move right; within its width it is padded as any other.
TEST(FixedRecord, AnOverflowingFieldLengthensItsRecord)
{
    const FixedRecord record(QStringLiteral("Meldung"),
                             {FixedField::text(QStringLiteral("Nummer"), 4).mayOverflow(),
                              FixedField::text(QStringLiteral("Zusatz"), 3).alignedRight(u'0').mayOverflow(),
                              FixedField::fixed(QStringLiteral("X"))},
                             CodePage::Windows1252, LineEnd::CrLf);
    EXPECT_EQ(record.bytes({QStringLiteral("DE1"), 7}), "DE1 007X\r\n");
    // Seven characters in a field of four: the next field starts in column 8 instead of 5.
    EXPECT_EQ(record.bytes({QStringLiteral("DE12345"), 7}), "DE12345007X\r\n");
    // The zero-padded field overflows in the same way, moving the X from column 8 to column 10.
    EXPECT_EQ(record.bytes({QStringLiteral("DE1"), QStringLiteral("12345")}), "DE1 12345X\r\n");
}
