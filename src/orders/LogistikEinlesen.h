#pragma once

#include "platform/files/formats/DelimitedText.h"

#include <QString>
#include <functional>

namespace db {
class Database;
}

// The chooser's item added for the logistics import.
namespace Datenbankformat {
constexpr int MicrosoftAccess = 5;
}

// Where consignment records come from: the chooser's format, the header
// file (or the Access database), the positions file and, for delimited
// text, separator and quote character.
struct Logistikquelle
{
    int format = -1;
    QString kopfdatei;
    QString positionsdatei;
    files::DelimitedFormat textformat;
};

// The next column of a delimited line; zeile keeps what follows its
// separator. Quote characters around the column are dropped and doubled
// ones inside become one.
QString FeldAbtrennen(QString &zeile, QChar quote, QChar separator);

// Steps of the import as the progress window shows them: the bar's value
// and the message line.
using Logistikfortschritt = std::function<void(int wert, const QString &meldung)>;

// Replaces every record of Logistik and LogPos (positions without a header
// included) by those of the source, in one transaction. The structure is
// checked first (not for Access); a source that does not fit or a row that
// cannot be stored throws a db::DatabaseError (a files::FileError naming
// file, row and field) and leaves both tables as they were. Engine formats
// and Access bring each header's positions; delimited text brings all lines
// of both files.
void logistikEinlesen(db::Database &datenbank, const Logistikquelle &quelle,
                      const Logistikfortschritt &fortschritt = {});
