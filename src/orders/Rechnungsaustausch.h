#pragma once

#include "platform/files/formats/DelimitedText.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace db {
class Database;
}
class Austauschquelle;

// A file of invoices or of their positions: its full name, the chooser's
// format and, for delimited text, separator and quote character.
struct Rechnungsdatei
{
    QString name;
    int format = -1;
    files::DelimitedFormat textformat;
};

enum class Rechnungsteil { Koepfe, Positionen };

// Every invoice of RECHNUNG, or every position of ARTIKE, in number order
// into a new file replacing one of that name, with the fields of their
// exchange layout; the template and its lines stay out. Delimited text gets the field names first, texts
// between quote characters, the rest bare, logical values "Wahr"/"Falsch".
// The table formats write the invoices by the file's extension (else the
// chosen format) and the positions always as a text table.
void rechnungenExportieren(db::Database &datenbank, Rechnungsteil teil, const Rechnungsdatei &datei);

// The start number offered: the highest invoice below the master, 1 when
// there is none.
qint64 rechnungsstartVorschlag(db::Database &datenbank);
// The start number typed: none when it is no whole number, below 1 or the
// master's number or more.
std::optional<qint64> rechnungsstartLesen(const QString &text);

// Invoices of other systems brought in as new ones.
class Rechnungsimport
{
public:
    // Opens both files and checks that their fields are those of RECHNUNG
    // and ARTIKE in their exchange layout (throws db::DatabaseError,
    // files::FileError).
    Rechnungsimport(const Rechnungsdatei &koepfe, const Rechnungsdatei &positionen);
    ~Rechnungsimport();

    // Every invoice of the header file (a template in it left out) under
    // the first free number from start on, with its positions (its counts
    // of positions and packages those that came in: packages never do), in
    // one transaction: a row that cannot be read or stored brings none in
    // and the message names file, row and field. Returns the new numbers
    // in the file's order.
    QList<qint64> einlesen(db::Database &datenbank, qint64 start);

private:
    Rechnungsdatei koepfeDatei_;
    Rechnungsdatei positionenDatei_;
    std::unique_ptr<Austauschquelle> koepfe_;
    std::unique_ptr<Austauschquelle> positionen_;
};
