/*
 * Takes the header of a delimited file and compares a list of names with the fields a layout
 * expects. The header comes from the same reader that delivers the rows, so fieldNames() has to be
 * called before the first next().
 */
#include "platform/files/DelimitedSource.h"

#include "platform/db/ValueRow.h"
#include "platform/files/formats/DbaseFile.h"

namespace files {

DelimitedSource::DelimitedSource(const QString &path, const DelimitedFormat &format, db::TableDef layout)
    : path_(path), format_(format), layout_(std::move(layout)), reader_(path, format)
{
}

QStringList DelimitedSource::fieldNames()
{
    if (!names_)
        names_ = reader_.atEnd() ? QStringList()
                                 : splitDelimitedRecord(reader_.readRecordText(), format_.quote, format_.separator);
    return *names_;
}

// Names beyond the expected ones are not looked at: " a", "B", "X" match "A", "B", while "a" alone
// differs at 1.
std::optional<qsizetype> firstNameMismatch(const QStringList &names, const QStringList &expected)
{
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (i >= names.size() || names[i].trimmed().compare(expected[i], Qt::CaseInsensitive) != 0)
            return i;
    }
    return std::nullopt;
}

QStringList layoutNames(const db::TableDef &layout, bool shortNames)
{
    QStringList names;
    for (const db::FieldDef &field : layout.fields)
        names << field.name;
    return shortNames ? shortenedFieldNames(names, 10) : names;
}

} // namespace files
