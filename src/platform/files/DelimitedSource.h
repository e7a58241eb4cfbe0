#pragma once

#include "platform/db/TableDef.h"
#include "platform/files/formats/DelimitedText.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace db {
class ValueRow;
}

namespace files {

// A delimited text file exchanged with other systems, read in the layout
// it is given: its first line names the fields, every further line is a
// row of texts (a quote left open is refused with file and line).
class DelimitedSource
{
public:
    DelimitedSource(const QString &path, const DelimitedFormat &format, db::TableDef layout);

    const QString &path() const { return path_; }
    const db::TableDef &layout() const { return layout_; }
    // The names of the first line, read once; none for an empty file.
    QStringList fieldNames();
    bool next(QVariantList &values) { return reader_.readValues(values, &line_); }
    bool next(db::ValueRow &values) { return reader_.readValues(values, &line_); }
    // The line of the row read last; 0 before the first.
    int line() const { return line_; }

private:
    QString path_;
    DelimitedFormat format_;
    db::TableDef layout_;
    DelimitedReader reader_;
    std::optional<QStringList> names_;
    int line_ = 0;
};

// The first place where `names` differ from `expected` (blanks around and
// case aside; a name missing differs); none when all of `expected` match.
std::optional<qsizetype> firstNameMismatch(const QStringList &names, const QStringList &expected);
// The names a file of the layout has: its fields' names, shortened to
// dBASE's ten characters for such a file.
QStringList layoutNames(const db::TableDef &layout, bool shortNames = false);

} // namespace files
