#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files::dbase {

// The code page (an iconv name, for TextCodec) of a dBase table's texts: the
// one its ".CPG" file names where there is one and it names one, else the one
// of the language-driver mark in the header (byte 29); Windows-1252 when
// neither names one. A page that is unknown or that this program cannot
// decode throws FileError naming fileName and the page: read as another
// page, every text with a letter beyond ASCII would change without a word.
QByteArray codePageOf(QByteArrayView codePageFile, unsigned char languageDriver, const QString &fileName);

} // namespace files::dbase
