/*
 * Compiles an XSD with libxml2 and checks documents against it, turning the library's first
 * complaint into an XmlFault. A check streams the document first, which only says yes or no; after
 * a no, the document is parsed into a tree whose nodes give the element, its path and line, and
 * that second pass decides the answer. Both passes and the schema's own parser report through
 * keepFirstFault(), which fills an optional of the caller, so that optional has to outlive the
 * libxml2 context it is set on.
 */
#include "XmlSchema.h"

#include "platform/files/formats/FileError.h"
#include "platform/sys/SystemReason.h"

#include <QFile>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

namespace files {

namespace {

#if LIBXML_VERSION >= 21200
using ErrorPointer = const xmlError *;
#else
using ErrorPointer = xmlErrorPtr;
#endif

// Keeps the first fault libxml2 reports; later ones follow from it.
void keepFirstFault(void *context, ErrorPointer error)
{
    auto *fault = static_cast<std::optional<XmlFault> *>(context);
    if (fault->has_value() || !error)
        return;
    XmlFault found;
    found.line = error->line;
    found.detail = QString::fromUtf8(error->message).trimmed();
    // A fault at an element takes its line from the node. Other faults keep the line libxml2 gave
    // and leave element and path empty.
    if (auto *node = static_cast<xmlNodePtr>(error->node); node && node->type == XML_ELEMENT_NODE) {
        found.element = QString::fromUtf8(reinterpret_cast<const char *>(node->name));
        // xmlGetNodePath() allocates the string for its caller, so it is freed once copied.
        if (xmlChar *path = xmlGetNodePath(node)) {
            found.path = QString::fromUtf8(reinterpret_cast<const char *>(path));
            xmlFree(path);
        }
        found.line = int(xmlGetLineNo(node));
    }
    *fault = found;
}

void ignoreMessage(void *, const char *, ...) {}

// libxml2 prints what its parser finds to stderr unless told otherwise; the
// fault is reported to the clerk instead.
class QuietParser
{
public:
    // Handler and context belong together and outlast a single check, so the destructor puts back
    // the pair found here. A copy would put it back a second time, hence no copying.
    QuietParser() : previous_(xmlGenericError), previousContext_(xmlGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
    }
    ~QuietParser() { xmlSetGenericErrorFunc(previousContext_, previous_); }
    QuietParser(const QuietParser &) = delete;
    QuietParser &operator=(const QuietParser &) = delete;

private:
    xmlGenericErrorFunc previous_;
    void *previousContext_;
};

struct DocumentDeleter
{
    void operator()(xmlDocPtr document) const { xmlFreeDoc(document); }
};

} // namespace

// Keeps the libxml2 types out of the header. schema stays null when the XSD is refused;
// xmlSchemaFree() does nothing then.
struct XmlSchema::Compiled
{
    xmlSchemaPtr schema = nullptr;
    ~Compiled() { xmlSchemaFree(schema); }
};

QString XmlFault::text() const
{
    QString where;
    // A fault at an element reads "Element 'masse' (/Sendung/Position[2]/masse), Zeile 7: ...",
    // one without an element starts at "Zeile".
    if (!element.isEmpty())
        where = QStringLiteral("Element '%1' (%2), ").arg(element, path);
    where += QStringLiteral("Zeile %1").arg(line);
    return where + QStringLiteral(": ") + detail;
}

XmlSchema::XmlSchema(const QByteArray &xsd, const QString &name) : compiled_(std::make_unique<Compiled>()), name_(name)
{
    xmlInitParser();
    std::optional<XmlFault> fault;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(xsd.constData(), int(xsd.size()));
    if (parser) {
        xmlSchemaSetParserStructuredErrors(parser, keepFirstFault, &fault);
        compiled_->schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
    }
    // A parser context that could not be made and a refused schema both end here. In the first
    // case nothing was reported, so the reason is empty.
    if (!compiled_->schema)
        throw FileError::corrupt(name, fault ? fault->text() : QString());
}

XmlSchema XmlSchema::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotRead(path, sys::fileReason(file));
    return XmlSchema(file.readAll(), path);
}

// Defaulted here, where Compiled is complete, as unique_ptr needs to delete it. A moved-from
// schema has no compiled_ any more, so check() must not be called on it.
XmlSchema::~XmlSchema() = default;
XmlSchema::XmlSchema(XmlSchema &&) noexcept = default;
XmlSchema &XmlSchema::operator=(XmlSchema &&) noexcept = default;

std::optional<XmlFault> XmlSchema::check(const QByteArray &document) const
{
    const QuietParser quiet;
    // Checking while parsing builds no tree and costs half as much; only a
    // document that fails is parsed into a tree, to name the element's path.
    if (passesWhileParsed(document))
        return std::nullopt;
    return faultInTree(document);
}

bool XmlSchema::passesWhileParsed(const QByteArray &document) const
{
    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(compiled_->schema);
    if (!validation)
        throw std::bad_alloc();
    std::optional<XmlFault> ignored;
    xmlSchemaSetValidStructuredErrors(validation, keepFirstFault, &ignored);
    // The stream's parser takes the buffer over.
    xmlParserInputBufferPtr input =
        xmlParserInputBufferCreateMem(document.constData(), int(document.size()), XML_CHAR_ENCODING_NONE);
    // The result is 0 for a valid document, a positive code for a faulty one and -1 for an
    // internal failure; a missing buffer counts as -1. Anything but 0 just sends check() on to
    // faultInTree().
    const int result = input ? xmlSchemaValidateStream(validation, input, XML_CHAR_ENCODING_NONE, nullptr, nullptr) : -1;
    xmlSchemaFreeValidCtxt(validation);
    return result == 0;
}

std::optional<XmlFault> XmlSchema::faultInTree(const QByteArray &document) const
{
    std::optional<XmlFault> fault;
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        throw std::bad_alloc();
    std::unique_ptr<xmlDoc, DocumentDeleter> parsed(
        xmlCtxtReadMemory(parser, document.constData(), int(document.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!parsed) {
        // The error belongs to the parser context, so it is copied into fault before the context
        // is freed.
        keepFirstFault(&fault, xmlCtxtGetLastError(parser));
        xmlFreeParserCtxt(parser);
        if (!fault)
            fault = XmlFault{{}, {}, 0, QStringLiteral("Das Dokument ist kein gültiges XML.")};
        return fault;
    }
    xmlFreeParserCtxt(parser);

    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(compiled_->schema);
    if (!validation)
        throw std::bad_alloc();
    xmlSchemaSetValidStructuredErrors(validation, keepFirstFault, &fault);
    const int result = xmlSchemaValidateDoc(validation, parsed.get());
    xmlSchemaFreeValidCtxt(validation);
    // A failure that reported nothing still needs a fault, or check() would return the empty
    // result that means valid.
    if (result != 0 && !fault)
        fault = XmlFault{{}, {}, 0, QStringLiteral("Das Dokument entspricht nicht dem Schema.")};
    return fault;
}

} // namespace files
