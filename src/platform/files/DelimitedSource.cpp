#include "platform/files/DelimitedSource.h"

#include "platform/db/ValueRow.h"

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

std::optional<qsizetype> DelimitedSource::structureMismatch()
{
    QStringList expected;
    for (const db::FieldDef &field : layout_.fields)
        expected << field.name;
    return firstNameMismatch(fieldNames(), expected);
}

std::optional<qsizetype> firstNameMismatch(const QStringList &names, const QStringList &expected)
{
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (i >= names.size() || names[i].trimmed().compare(expected[i], Qt::CaseInsensitive) != 0)
            return i;
    }
    return std::nullopt;
}

} // namespace files
