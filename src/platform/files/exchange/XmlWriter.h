#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

namespace files {

class XmlSchema;

// An XML document written in document order into memory (UTF-8, no white
// space between elements, white space inside texts kept), then saved whole:
// the file appears, or replaces an older one, only when the document is
// complete, valid against its schema and written. Files leaving the program
// for another one need no tree to be read or changed, so there is none.
class XmlWriter
{
public:
    // The pseudo-attributes of the XML declaration.
    explicit XmlWriter(const QString &declaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    XmlWriter(const XmlWriter &) = delete;
    XmlWriter &operator=(const XmlWriter &) = delete;

    void startElement(const QString &name);
    // Of the element just started, before its content.
    void attribute(const QString &name, const QString &value);
    void endElement();
    // An element holding text; without text an empty element, which is
    // still written. FileError naming the element for a character XML
    // cannot hold.
    void element(const QString &name, const QString &text = {});

    // The whole document; closes the elements still open.
    QByteArray finish();

    // Finishes, checks the document against schema (when given) and writes
    // it to path. FileError naming the file and, for a document that breaks
    // its schema, the element and line; nothing is written then.
    void save(const QString &path, const XmlSchema *schema = nullptr);

private:
    QByteArray bytes_;
    QXmlStreamWriter stream_;
    QStringList open_;
};

// Writes bytes to path whole, after checking them against schema (when
// given), as XmlWriter::save does.
void saveXml(const QString &path, const QByteArray &bytes, const XmlSchema *schema = nullptr);

} // namespace files
