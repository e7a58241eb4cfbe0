/*
 * Checks that XML documents built element by element reach the disk only when they fit the schema
 * given, and that a fault is reported with its element, path and line. A small shipment schema and
 * a helper writing a document of that shape feed most tests, which then spoil a value, the order
 * or a character. Saving with a schema covers the whole way to the file; asking the schema
 * directly covers the parts of a fault. A refused save must leave an older file and its folder
 * untouched.
 */
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/exchange/XmlWriter.h"
#include "platform/files/formats/FileError.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace files;

namespace {

// The sequences fix the order version, kunde, positionList, and all three are required, though the
// list may hold no Position. Just nummer has a type that can refuse a value; the xs:string
// elements may be empty.
const QByteArray shipmentSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Sendung">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="version" type="xs:string"/>
        <xs:element name="kunde" type="xs:string"/>
        <xs:element name="positionList">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="Position" minOccurs="0" maxOccurs="unbounded">
                <xs:complexType>
                  <xs:sequence>
                    <xs:element name="nummer" type="xs:positiveInteger"/>
                    <xs:element name="bezeichnung" type="xs:string"/>
                    <xs:element name="masse" type="xs:string"/>
                  </xs:sequence>
                  <xs:attribute name="art" type="xs:string"/>
                </xs:complexType>
              </xs:element>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

struct Item
{
    // Kept as text so that a test can put "zwei" or nothing where the schema wants a positive
    // integer.
    QString number;
    QString description;
    QString mass;
};

// Leaves positionList and Sendung open on purpose of the tests: saving has to close them, as the
// end tags in the expected document show.
void writeShipment(XmlWriter &xml, const std::vector<Item> &items)
{
    xml.startElement(QStringLiteral("Sendung"));
    xml.element(QStringLiteral("version"), QStringLiteral("v3"));
    // Without a text the element comes out as <kunde/>, which xs:string allows.
    xml.element(QStringLiteral("kunde"));
    xml.startElement(QStringLiteral("positionList"));
    for (const Item &item : items) {
        xml.startElement(QStringLiteral("Position"));
        // Has to come before the first child, while the start tag of Position can still take
        // attributes.
        xml.attribute(QStringLiteral("art"), QStringLiteral("W"));
        xml.element(QStringLiteral("nummer"), item.number);
        xml.element(QStringLiteral("bezeichnung"), item.description);
        xml.element(QStringLiteral("masse"), item.mass);
        xml.endElement();
    }
}

} // namespace

TEST(XmlFile, AValidDocumentIsWrittenInDocumentOrderWithoutWhiteSpace)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("expDat.xml"));
    const XmlSchema schema(shipmentSchema, QStringLiteral("sendung.xsd"));
    // The text given here becomes the whole content of the XML declaration, so it names no
    // encoding; the document is in UTF-8, which XML assumes in that case.
    XmlWriter xml(QStringLiteral("version=\"1.0\" standalone=\"yes\""));
    // The first item needs its <, > and & escaped. The second has blanks at both ends and doubled
    // inside, which must all survive, and an empty mass, which becomes <masse/>.
    writeShipment(xml, {{"1", "Schrauben <M8> & Muttern", "12,5"}, {"2", "  Größe  XL  ", ""}});
    xml.save(path, &schema);
    EXPECT_EQ(readFile(path).toStdString(),
              QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><Sendung><version>v3</version><kunde/>"
                         "<positionList><Position art=\"W\"><nummer>1</nummer>"
                         "<bezeichnung>Schrauben &lt;M8&gt; &amp; Muttern</bezeichnung><masse>12,5</masse></Position>"
                         "<Position art=\"W\"><nummer>2</nummer><bezeichnung>  Gr\xC3\xB6\xC3\x9F" "e  XL  </bezeichnung>"
                         "<masse/></Position></positionList></Sendung>\n").toStdString());
}

TEST(XmlFile, ADocumentAgainstItsSchemaIsNotWrittenAndTheElementIsNamed)
{
    struct Invalid
    {
        const char *what;
        std::vector<Item> items;
        QString fault;
    };
    // The path numbers an element only among several of its name: Position[2] in the first case,
    // plain Position in the second, where it stands alone. The line is 1 because the document is
    // written without line breaks.
    const Invalid cases[] = {
        {"a value of the wrong type", {{"1", "Schrauben", "1"}, {"zwei", "Muttern", "2"}},
         "Element 'nummer' (/Sendung/positionList/Position[2]/nummer), Zeile 1: Element 'nummer': 'zwei' is not a "
         "valid value of the atomic type 'xs:positiveInteger'."},
        {"an empty element the schema wants filled", {{"", "Schrauben", "1"}},
         "Element 'nummer' (/Sendung/positionList/Position/nummer), Zeile 1: Element 'nummer': '' is not a valid "
         "value of the atomic type 'xs:positiveInteger'."},
    };
    const XmlSchema schema(shipmentSchema, QStringLiteral("sendung.xsd"));
    for (const Invalid &c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so the listing at the end of the loop sees this case's files and
        // no others.
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("expDat.xml"));
        writeFile(path, "older file");
        XmlWriter xml;
        writeShipment(xml, c.items);
        try {
            xml.save(path, &schema);
            FAIL() << "an invalid document was written";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: Sie entspricht "
                                                      "nicht dem Schema 'sendung.xsd'.\n%2")
                                           .arg(path, c.fault));
        }
        EXPECT_EQ(readFile(path), QByteArray("older file"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("expDat.xml")});
    }
}

TEST(XmlFile, AnElementOutOfOrderIsNamed)
{
    const XmlSchema schema(shipmentSchema, QStringLiteral("sendung.xsd"));
    XmlWriter xml;
    xml.startElement(QStringLiteral("Sendung"));
    // Skips version, so kunde stands where version is due. The fault names the element found
    // there, not the one left out.
    xml.element(QStringLiteral("kunde"), QStringLiteral("4711"));
    // Sendung is still open here; finish() has to close it, or the check would meet a broken
    // document instead of a wrong order.
    const auto fault = schema.check(xml.finish());
    // Stops the test when no fault is found, because the next lines reach into it.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->element, QStringLiteral("kunde"));
    EXPECT_EQ(fault->path, QStringLiteral("/Sendung/kunde"));
    EXPECT_EQ(fault->line, 1);
}

TEST(XmlFile, TheLineOfAFaultCountsInADocumentWithLineBreaks)
{
    const XmlSchema schema(shipmentSchema, QStringLiteral("sendung.xsd"));
    const auto invalid = schema.check("<Sendung>\n  <version>v3</version>\n  <kunde/>\n  <positionen/>\n</Sendung>\n");
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->element, QStringLiteral("positionen"));
    EXPECT_EQ(invalid->line, 4);
    // This one is not even well-formed, as the end tag does not match version. It is reported
    // through the same kind of fault, with its line.
    const auto broken = schema.check("<Sendung>\n  <version>v3</kunde>\n</Sendung>\n");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->line, 2);
    // The text starts with the line here, whereas a fault against the schema starts with the
    // element and its path.
    EXPECT_TRUE(broken->text().startsWith(QStringLiteral("Zeile 2: "))) << broken->text().toStdString();
}

TEST(XmlFile, ACharacterXmlCannotHoldIsRefusedNamingTheElement)
{
    XmlWriter xml;
    xml.startElement(QStringLiteral("Sendung"));
    xml.startElement(QStringLiteral("Position"));
    try {
        // XML 1.0 has no way to hold U+0001, not even escaped. It is refused as the element is
        // written, long before a save, and the path already includes that element.
        xml.element(QStringLiteral("bezeichnung"), QStringLiteral("Schrauben\x01"));
        FAIL() << "a control character went into the document";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Element '/Sendung/Position/bezeichnung': Das Zeichen U+0001 kann in XML nicht stehen."));
    }
}

TEST(XmlFile, AFailedSaveLeavesNoFileAndABrokenSchemaIsRefused)
{
    TempFolder folder;
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString path = folder.file(QStringLiteral("fehlt/expDat.xml"));
    XmlWriter xml;
    xml.element(QStringLiteral("Sendung"), QStringLiteral("x"));
    // No schema is passed, so the failure comes from the path and not from the content.
    EXPECT_THROW(xml.save(path), FileError);
    EXPECT_FALSE(QFile::exists(path));

    // A top-level xs:element needs a name. The constructor itself must throw, so a faulty schema
    // shows before a document is checked against it.
    EXPECT_THROW(XmlSchema("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>",
                           QStringLiteral("kaputt.xsd")),
                 FileError);
}
