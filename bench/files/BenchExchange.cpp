// Files for other programs: fixed-width records and schema-checked XML.
// Targets: writing 100,000 fixed-width records within 2x of writing the same
// bytes formatted by hand through one buffered stream; writing and checking
// a 1,000-item XML file within 2x of writing it unchecked, and the time per
// item flat from 10 to 10,000 items.

#include "platform/files/exchange/FixedWidthFile.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/exchange/XmlWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>

using namespace files;

namespace {

// reportRows() makes this many rows and both writers go through them all, so the items-processed
// counters multiply by it to give records per second.
constexpr int recordCount = 100000;

// Made on the first call and shared by every file the benchmarks write. As a function static it is
// removed with its content when the program ends, and each path below is overwritten from one
// iteration to the next.
QTemporaryDir &folder()
{
    // QTemporaryDir picks a name of its own, so two runs at the same time don't write into each
    // other's files.
    static QTemporaryDir dir;
    return dir;
}

// A monthly statistics line: record code, running number, company, goods
// code, country, masses and amounts, 128 characters.
const FixedRecord &reportLine()
{
    // Sixteen fields, but only the eleven made with number() or text() take a value from the row;
    // fixed() and blanks() take none. The widths add up to 128, and the line end brings a record
    // to 130 bytes. Order and widths must stay in step with appendByHand(), or main() stops before
    // any benchmark runs.
    static const FixedRecord record(
        QStringLiteral("Meldung"),
        {FixedField::fixed(QStringLiteral("22")), FixedField::blanks(1),
         FixedField::number(QStringLiteral("Monat"), 2, {.leadingZeros = true}), FixedField::fixed(QStringLiteral("00")),
         FixedField::number(QStringLiteral("Nummer"), 6, {.leadingZeros = true}), FixedField::blanks(2),
         FixedField::text(QStringLiteral("Land"), 2), FixedField::text(QStringLiteral("Firma"), 28),
         FixedField::text(QStringLiteral("Zusatz"), 3).alignedRight(u'0'), FixedField::text(QStringLiteral("Ort"), 20),
         FixedField::text(QStringLiteral("Warennummer"), 8),
         FixedField::number(QStringLiteral("Masse"), 11), FixedField::number(QStringLiteral("Menge"), 11),
         FixedField::number(QStringLiteral("Rechnungsbetrag"), 11, {.decimals = 2}),
         FixedField::number(QStringLiteral("Statistischer Wert"), 11, {.decimals = 2}), FixedField::blanks(8)},
        sys::CodePage::Windows1252, LineEnd::CrLf);
    return record;
}

// Rows for both writers, eleven values each in the order of the value fields of reportLine(). They
// are built on the first call, which main() makes before the benchmarks start, so their making is
// not timed.
const std::vector<QVariantList> &reportRows()
{
    static const std::vector<QVariantList> rows = [] {
        std::vector<QVariantList> made;
        made.reserve(recordCount);
        // The umlauts have the same single byte in Windows-1252 and Latin-1, so the declared
        // record and toLatin1() agree. A character that only Windows-1252 has, such as the euro
        // sign, would make the two files differ.
        const QString towns[] = {QStringLiteral("Köln"), QStringLiteral("München"), QStringLiteral("Lörrach"),
                                 QStringLiteral("Düsseldorf")};
        // Row 1 is month 2, number 1, München, 84713001, quantity 1, amounts 1.25 and -999.50. The
        // month stays within 1 to 12 (row 12 gives 1) and the number needs at most six digits.
        // Each third row has a null quantity, while row 7000 has a real 0. The amounts are
        // multiples of a quarter, so two decimals hold them exactly and rounding can't set the two
        // writers apart.
        for (int i = 1; i <= recordCount; ++i)
            made.push_back({i % 12 + 1, i, QStringLiteral("NW"), QStringLiteral("Müller & Söhne Nr. %1").arg(i),
                            QString::number(i % 1000), towns[i % 4], QString::number(84713000 + i % 997), i % 90000,
                            i % 3 == 0 ? QVariant() : QVariant(i % 7000), i * 1.25, i * 0.5 - 1000.0});
        return made;
    }();
    return rows;
}

// The same line formatted by hand, as one would without the declaration.
void appendPadded(std::string &line, const QByteArray &text, std::size_t width, bool right, char fill = ' ')
{
    // The text must not be longer than the width: the subtraction is unsigned and would wrap to a
    // huge count. The longest firm name here takes 25 of its 28 bytes. Latin-1 has one byte per
    // character, so size() is also the printed width.
    const std::size_t fillCount = width - std::size_t(text.size());
    // Right alignment puts the fill first: "7" in width 3 with '0' gives "007".
    if (right)
        line.append(fillCount, fill);
    line.append(text.constData(), std::size_t(text.size()));
    if (!right)
        line.append(fillCount, fill);
}

// Two decimals with a comma, right-aligned in 11 characters: 1.25 becomes seven blanks and "1,25".
void appendAmount(std::string &line, double value)
{
    char buffer[32];
    int length = std::snprintf(buffer, sizeof buffer, "%11.2f", value);
    // With two decimals the separator is always third from the end, so it is found by position and
    // replaced whatever character the locale made snprintf write.
    buffer[length - 3] = ',';
    line.append(buffer, std::size_t(length));
}

// Appends one record, field by field in the order of reportLine(). The row index counts only
// fields with a value, so the constants and blanks are written here without moving it.
void appendByHand(std::string &line, const QVariantList &row)
{
    char buffer[32];
    line.append("22 ");
    // Month, the constant "00", the running number and two blanks in one go: row 1 gives
    // "0200000001" and the blanks.
    std::snprintf(buffer, sizeof buffer, "%02d00%06d  ", row[0].toInt(), row[1].toInt());
    line.append(buffer);
    appendPadded(line, row[2].toString().toLatin1(), 2, false);
    appendPadded(line, row[3].toString().toLatin1(), 28, false);
    // The one text field filled with zeros from the left: "1" becomes "001".
    appendPadded(line, row[4].toString().toLatin1(), 3, true, '0');
    appendPadded(line, row[5].toString().toLatin1(), 20, false);
    appendPadded(line, row[6].toString().toLatin1(), 8, false);
    std::snprintf(buffer, sizeof buffer, "%11d", row[7].toInt());
    line.append(buffer);
    // A null quantity leaves its 11 columns blank. Without this branch toInt() would turn it into
    // 0 and print a digit, which means something else to the reader of the record.
    if (row[8].isNull())
        line.append(11, ' ');
    else {
        std::snprintf(buffer, sizeof buffer, "%11d", row[8].toInt());
        line.append(buffer);
    }
    appendAmount(line, row[9].toDouble());
    appendAmount(line, row[10].toDouble());
    // The trailing blanks complete the 128 characters; the line end comes on top of them.
    line.append(8, ' ');
    line.append("\r\n");
}

QString fixedPath() { return folder().filePath(QStringLiteral("declared.asc")); }
QString byHandPath() { return folder().filePath(QStringLiteral("byhand.asc")); }

// One timed pass of the declared way. Making the writer and the commit are inside it, as opening
// and closing the stream are in writeByHand().
void writeDeclared()
{
    FixedWidthWriter writer(fixedPath());
    for (const QVariantList &row : reportRows())
        writer.write(reportLine(), row);
    writer.commit();
}

void writeByHand()
{
    // Binary mode keeps the "\r\n" of the record as it is on platforms that would translate the
    // line feed. Truncating drops the file of the iteration before.
    std::ofstream stream(byHandPath().toStdString(), std::ios::binary | std::ios::trunc);
    // One string for all rows: clear() empties it between records, so its memory can be used again
    // instead of being allocated for each row.
    std::string line;
    for (const QVariantList &row : reportRows()) {
        line.clear();
        appendByHand(line, row);
        stream.write(line.data(), std::streamsize(line.size()));
    }
    // Closing flushes what is still in the buffer, so the last bytes are written within the timed
    // call.
    stream.close();
}

void fixedWidthDeclared(benchmark::State &state)
{
    // The rows and the record exist by now, so an iteration holds only the formatting and writing.
    for (auto _ : state)
        writeDeclared();
    state.SetItemsProcessed(state.iterations() * recordCount);
}

void fixedWidthByHandBufferedStream(benchmark::State &state)
{
    for (auto _ : state)
        writeByHand();
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// An export declaration's goods items: twenty values and two short lists.
const QByteArray itemSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Sendung">
    <xs:complexType><xs:sequence>
      <xs:element name="version" type="xs:string"/>
      <xs:element name="kunde" type="xs:string"/>
      <xs:element name="wareList"><xs:complexType><xs:sequence>
        <xs:element name="Ware" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
          <xs:element name="refNr" type="xs:string"/>
          <xs:element name="posNr" type="xs:positiveInteger"/>
          <xs:element name="bezeichnung" type="xs:string"/>
          <xs:element name="warenNr" type="xs:string"/>
          <xs:element name="taric" type="xs:string"/>
          <xs:element name="zusatz1" type="xs:string"/>
          <xs:element name="zusatz2" type="xs:string"/>
          <xs:element name="bundesland" type="xs:string"/>
          <xs:element name="eigenmasse" type="xs:string"/>
          <xs:element name="rohmasse" type="xs:string"/>
          <xs:element name="verfahren" type="xs:string"/>
          <xs:element name="vorverfahren" type="xs:string"/>
          <xs:element name="menge" type="xs:string"/>
          <xs:element name="wert" type="xs:string"/>
          <xs:element name="empfName" type="xs:string"/>
          <xs:element name="empfStrasse" type="xs:string"/>
          <xs:element name="empfOrt" type="xs:string"/>
          <xs:element name="empfLand" type="xs:string"/>
          <xs:element name="vermerk" type="xs:string"/>
          <xs:element name="gefahrgut" type="xs:string"/>
          <xs:element name="packstueckList"><xs:complexType><xs:sequence>
            <xs:element name="Packstueck" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
              <xs:element name="refNr" type="xs:string"/>
              <xs:element name="anzahl" type="xs:nonNegativeInteger"/>
              <xs:element name="art" type="xs:string"/>
              <xs:element name="zeichen" type="xs:string"/>
            </xs:sequence></xs:complexType></xs:element>
          </xs:sequence></xs:complexType></xs:element>
          <xs:element name="unterlageList"><xs:complexType><xs:sequence>
            <xs:element name="Unterlage" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
              <xs:element name="refNr" type="xs:string"/>
              <xs:element name="typ" type="xs:string"/>
              <xs:element name="referenz" type="xs:string"/>
            </xs:sequence></xs:complexType></xs:element>
          </xs:sequence></xs:complexType></xs:element>
        </xs:sequence></xs:complexType></xs:element>
      </xs:sequence></xs:complexType></xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>
)";

// Compiled once and then shared, so the checking benchmarks pay for the check alone.
// xmlSchemaCompile() measures the compiling.
const XmlSchema &schema()
{
    static const XmlSchema compiled(itemSchema, QStringLiteral("sendung.xsd"));
    return compiled;
}

// Writes the elements in exactly the order of itemSchema, because an xs:sequence accepts no other;
// a new element has to be added in both places. It leaves wareList and Sendung open, and both
// callers go straight on to save() or finish().
void buildItems(XmlWriter &xml, int items)
{
    xml.startElement(QStringLiteral("Sendung"));
    xml.element(QStringLiteral("version"), QStringLiteral("v3"));
    xml.element(QStringLiteral("kunde"), QStringLiteral("4711"));
    xml.startElement(QStringLiteral("wareList"));
    // Each item gets the same 31 text elements: twenty of its own, four for each of two packages
    // and three for one document. The work per item is therefore constant and the time per item
    // can be compared across sizes.
    for (int i = 1; i <= items; ++i) {
        // The stem of the references below: item 3 has 17_3, its packages 17_3_pack1 and
        // 17_3_pack2, its document 17_3_unterl1.
        const QString ref = QStringLiteral("17_%1").arg(i);
        xml.startElement(QStringLiteral("Ware"));
        xml.element(QStringLiteral("refNr"), ref);
        // The schema asks for a positive integer here, so counting has to start at 1.
        xml.element(QStringLiteral("posNr"), QString::number(i));
        // The ampersand has to be escaped and the umlauts encoded, so both are part of the
        // measured work.
        xml.element(QStringLiteral("bezeichnung"),
                    QStringLiteral("Schrauben & Muttern aus Edelstahl, Größe M%1").arg(i % 20));
        xml.element(QStringLiteral("warenNr"), QString::number(73181500 + i % 90));
        xml.element(QStringLiteral("taric"), QStringLiteral("00"));
        // Empty but still written: the schema sets no minOccurs for these elements, so each must
        // occur once, while xs:string allows it to have no text.
        xml.element(QStringLiteral("zusatz1"));
        xml.element(QStringLiteral("zusatz2"));
        xml.element(QStringLiteral("bundesland"), QStringLiteral("05"));
        // Fixed notation with three decimals, "0.750" for item 1. QString::number() writes a point
        // whatever the locale.
        xml.element(QStringLiteral("eigenmasse"), QString::number(i * 0.75, 'f', 3));
        xml.element(QStringLiteral("rohmasse"), QString::number(i * 0.8, 'f', 3));
        xml.element(QStringLiteral("verfahren"), QStringLiteral("10"));
        xml.element(QStringLiteral("vorverfahren"), QStringLiteral("00"));
        xml.element(QStringLiteral("menge"), QString::number(i * 10));
        xml.element(QStringLiteral("wert"), QString::number(i * 12.5, 'f', 2));
        xml.element(QStringLiteral("empfName"), QStringLiteral("Bolzenwerk Nord AB"));
        xml.element(QStringLiteral("empfStrasse"), QStringLiteral("Hamngatan 4"));
        xml.element(QStringLiteral("empfOrt"), QStringLiteral("Göteborg"));
        xml.element(QStringLiteral("empfLand"), QStringLiteral("SE"));
        xml.element(QStringLiteral("vermerk"));
        xml.element(QStringLiteral("gefahrgut"));
        xml.startElement(QStringLiteral("packstueckList"));
        // Two packages with 3 and 6 pieces.
        for (int p = 1; p <= 2; ++p) {
            xml.startElement(QStringLiteral("Packstueck"));
            xml.element(QStringLiteral("refNr"), ref + QStringLiteral("_pack%1").arg(p));
            xml.element(QStringLiteral("anzahl"), QString::number(p * 3));
            xml.element(QStringLiteral("art"), QStringLiteral("CT"));
            xml.element(QStringLiteral("zeichen"), QStringLiteral("ABC %1/%2").arg(i).arg(p));
            xml.endElement();
        }
        xml.endElement();
        xml.startElement(QStringLiteral("unterlageList"));
        xml.startElement(QStringLiteral("Unterlage"));
        xml.element(QStringLiteral("refNr"), ref + QStringLiteral("_unterl1"));
        xml.element(QStringLiteral("typ"), QStringLiteral("N380"));
        xml.element(QStringLiteral("referenz"), QStringLiteral("RE-2024-%1").arg(i));
        xml.endElement();
        xml.endElement();
        // The three calls close Unterlage, unterlageList and Ware, in that order.
        xml.endElement();
    }
}

// Builds the document and saves it. The checkedBy pointer is the only thing that sets the checked
// run apart from the unchecked one, so their difference is the cost of the check.
void writeItems(const QString &path, int items, const XmlSchema *checkedBy)
{
    XmlWriter xml(QStringLiteral("version=\"1.0\" standalone=\"yes\""));
    buildItems(xml, items);
    xml.save(path, checkedBy);
}

void xmlUnchecked(benchmark::State &state)
{
    // The number of items comes from the Arg() values at the registration.
    const int items = int(state.range(0));
    for (auto _ : state)
        writeItems(folder().filePath(QStringLiteral("unchecked.xml")), items, nullptr);
    state.SetItemsProcessed(state.iterations() * items);
}

void xmlChecked(benchmark::State &state)
{
    const int items = int(state.range(0));
    for (auto _ : state)
        writeItems(folder().filePath(QStringLiteral("checked.xml")), items, &schema());
    state.SetItemsProcessed(state.iterations() * items);
}

// Without the file, whose creation and flush to disk cost the same whatever
// its size: the time per item alone.
void xmlCheckedInMemory(benchmark::State &state)
{
    const int items = int(state.range(0));
    for (auto _ : state) {
        // A new writer for each iteration, since buildItems() adds a whole document to it.
        XmlWriter xml;
        buildItems(xml, items);
        // A result that tests true means the document broke the schema; the benchmark then reports
        // an error instead of a time.
        if (schema().check(xml.finish()))
            state.SkipWithError("invalid");
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// Compiles the schema anew in each iteration, unlike schema(). DoNotOptimize keeps the otherwise
// unused object from being optimised away.
void xmlSchemaCompile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(XmlSchema(itemSchema, QStringLiteral("sendung.xsd")));
}

} // namespace

// At least a second of measuring, as one iteration already writes all the records.
BENCHMARK(fixedWidthDeclared)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(fixedWidthByHandBufferedStream)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// The three XML benchmarks take the same sizes, so their figures can be set side by side size by
// size.
BENCHMARK(xmlUnchecked)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(xmlChecked)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(xmlCheckedInMemory)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(xmlSchemaCompile)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Both ways must give the same file, or the comparison means nothing.
    writeDeclared();
    // These two calls also build the folder, the rows and the record, so none of that falls into a
    // timed iteration.
    writeByHand();
    QFile declared(fixedPath());
    QFile byHand(byHandPath());
    // Compared byte by byte. A file that can't be opened counts as a difference and ends the
    // program with 1 too.
    if (!declared.open(QIODevice::ReadOnly) || !byHand.open(QIODevice::ReadOnly)
        || declared.readAll() != byHand.readAll()) {
        std::fprintf(stderr, "The declared record and the hand-written one give different files.\n");
        return 1;
    }
    // Called for its side effect: the schema is compiled here and not in the first checked
    // iteration.
    schema();
    // Takes the benchmark library's own options out of argc and argv; what is left over is then
    // reported as unrecognized and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
