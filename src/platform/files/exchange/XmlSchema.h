#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace files {

// Where a document breaks its schema: the element, its path from the root
// (/Sendung/Position[2]/masse), the line and libxml2's own words.
struct XmlFault
{
    QString element;
    QString path;
    int line = 0;
    QString detail;

    // German, for the message of a file that was not written.
    QString text() const;
};

// A W3C XML schema (XSD) of the program's own, checked with libxml2: Qt has
// no schema validation.
class XmlSchema
{
public:
    // name is the schema's file name for messages. FileError when the schema
    // itself is not valid.
    XmlSchema(const QByteArray &xsd, const QString &name);
    // Reads through QFile, so a schema may lie in the program's resources.
    static XmlSchema fromFile(const QString &path);
    ~XmlSchema();
    XmlSchema(XmlSchema &&) noexcept;
    XmlSchema &operator=(XmlSchema &&) noexcept;

    QString name() const { return name_; }

    // The first fault of document, nothing when it is well-formed and valid.
    std::optional<XmlFault> check(const QByteArray &document) const;

private:
    bool passesWhileParsed(const QByteArray &document) const;
    std::optional<XmlFault> faultInTree(const QByteArray &document) const;

    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
    QString name_;
};

} // namespace files
