/*
 * Builds an XML document in memory through QXmlStreamWriter and writes it to disk in one go. open_
 * follows the elements open in the stream, so a refused character is reported with the path to its
 * element and finish() knows what is left to close. save() finishes the document and hands its
 * bytes to saveXml(), which checks the schema before it touches the disk.
 */
#include "XmlWriter.h"

#include "XmlSchema.h"

#include "platform/files/formats/FileError.h"
#include "platform/sys/SystemReason.h"

#include <QSaveFile>

namespace files {

namespace {

// XML 1.0 holds no control characters but tab, line feed and carriage
// return, no lone surrogates and neither U+FFFE nor U+FFFF.
qsizetype firstCharacterXmlLacks(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // A pair such as U+1F600 (D83D DE00) is one character, so both halves are passed over. A
        // half on its own reaches the return below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c >= 0xE000 && c < 0xFFFE)
            continue;
        return i;
    }
    return -1;
}

} // namespace

XmlWriter::XmlWriter(const QString &declaration) : stream_(&bytes_)
{
    stream_.writeProcessingInstruction(QStringLiteral("xml"), declaration);
}

void XmlWriter::startElement(const QString &name)
{
    stream_.writeStartElement(name);
    open_.append(name);
}

void XmlWriter::attribute(const QString &name, const QString &value)
{
    if (const qsizetype bad = firstCharacterXmlLacks(value); bad >= 0)
        throw FileError(QString(), QStringLiteral("Element '%1', Attribut '%2': Das Zeichen U+%3 kann in XML nicht stehen.")
                                       .arg(QStringLiteral("/") + open_.join(u'/'), name)
                                       .arg(value[bad].unicode(), 4, 16, QLatin1Char('0')));
    stream_.writeAttribute(name, value);
}

// Needs an element from startElement() that is still open: open_ must not be empty.
void XmlWriter::endElement()
{
    stream_.writeEndElement();
    open_.removeLast();
}

void XmlWriter::element(const QString &name, const QString &text)
{
    if (text.isEmpty()) {
        stream_.writeEmptyElement(name);
        return;
    }
    // element() never enters name in open_, so the path adds it here: inside Sendung, a bad
    // character in masse is reported at /Sendung/masse.
    if (const qsizetype bad = firstCharacterXmlLacks(text); bad >= 0)
        throw FileError(QString(), QStringLiteral("Element '%1': Das Zeichen U+%2 kann in XML nicht stehen.")
                                       .arg(QStringLiteral("/") + (open_ + QStringList{name}).join(u'/'))
                                       .arg(text[bad].unicode(), 4, 16, QLatin1Char('0')));
    stream_.writeTextElement(name, text);
}

QByteArray XmlWriter::finish()
{
    // Closing through endElement() empties open_ along with the stream's own elements.
    while (!open_.isEmpty())
        endElement();
    stream_.writeEndDocument();
    return bytes_;
}

void XmlWriter::save(const QString &path, const XmlSchema *schema)
{
    saveXml(path, finish(), schema);
}

void saveXml(const QString &path, const QByteArray &bytes, const XmlSchema *schema)
{
    if (schema) {
        if (const auto fault = schema->check(bytes))
            throw FileError::cannotWrite(path, QStringLiteral("Sie entspricht nicht dem Schema '%1'.\n%2")
                                                   .arg(schema->name(), fault->text()));
    }
    QSaveFile file(path);
    // Only commit() replaces the older file, and it is not reached after a failed open or a short
    // write; the QSaveFile then discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError::cannotWrite(path, sys::fileReason(file));
}

} // namespace files
