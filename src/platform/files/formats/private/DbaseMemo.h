#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files {
class FileError;
}

namespace files::dbase {

// The memo file beside a table (".DBT" of dBase III and IV, ".FPT" of
// FoxPro 2): its blocks hold the texts the table's memo fields point at by
// block number. The table's version byte says which layout it has.
class MemoFile
{
public:
    // Throws FileError when the file is too short for its header.
    MemoFile(const QByteArray &bytes, unsigned char version, const QString &fileName);

    // The text of the memo the field's bytes point at; empty when none.
    // Throws FileError naming the record and field where the pointer is no
    // block number, the block lies outside the file or the file is missing.
    QByteArray text(QByteArrayView pointer, const QString &fieldName, int record) const;

private:
    bool hasBlockHeader(qsizetype at) const;
    FileError corrupt(const QString &detail) const;

    QByteArray bytes_;
    QString fileName_;
    bool foxPro_ = false;
    quint64 blockSize_ = 512;
};

} // namespace files::dbase
