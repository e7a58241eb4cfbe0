#pragma once

#include "ForeignData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace files {

// Microsoft Access databases (".mdb", ".accdb") through mdbtools, read only.
// The page layout is checked before the library sees the bytes, so a
// truncated or foreign file gives a FileError naming fileName.
QStringList accessTableNames(const QByteArray &bytes, const QString &fileName);

// One table, its name matched without regard to case, in the order of its
// primary key where it has one (the index "PrimaryKey", or the index flagged
// as the key where none has that name), otherwise in stored order. Texts in
// the key go by their letters first, regardless of accents and case, as
// Access orders them. Dates come from the day numbers Access stores, every
// one it can hold (1.1.100 to 31.12.9999).
ForeignData readAccess(const QByteArray &bytes, const QString &fileName, const QString &tableName);
ForeignData readAccessFile(const QString &path, const QString &tableName);

// The date and time of a day number as Access stores it (days since
// 30.12.1899, the fraction the time of day, to the second); invalid outside
// the days Access can hold.
QDateTime accessDateTime(double days);

} // namespace files
