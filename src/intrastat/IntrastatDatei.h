#pragma once

#include "intrastat/Intrastat.h"
#include "platform/files/exchange/FixedRecord.h"

#include <QString>

namespace db {
class Database;
}

// The statistics office's file: one record per line of every declaration
// of a month, in the layout of the direction (code "11" for arrivals, "22"
// for dispatches), 8-bit text, CR LF after each record, no header or
// trailer. Each field is its text padded to its width; every record has 128
// characters.
const files::FixedRecord &intrastatSatz(Intrastatrichtung richtung);

// What the file took: its records and the totals of boxes 18 and 19.
struct Intrastatdatei
{
    int saetze = 0;
    double rechnungswert = 0;
    double statistischerWert = 0;
};

// Writes the declarations of the direction whose month and year are exactly
// these texts (the master record is a template and never goes), in number
// order and each one's lines in order, the records numbered over the whole
// file. Every record is checked and every amount read first: an amount that
// is no number, a text longer than its columns, a declaration without lines
// or a line without a goods number stops it with a German message naming
// the declaration, the line and the box (FileError), and the file of that
// name stays as it was. The file replaces an older one only when it is
// complete.
Intrastatdatei intrastatDateiSchreiben(db::Database &datenbank, Intrastatrichtung richtung, const QString &monat,
                                       const QString &jahr, const QString &pfad);

// The room the file may take: 256 bytes for every line of the direction,
// of every month.
qint64 intrastatPlatzbedarf(db::Database &datenbank, Intrastatrichtung richtung);

// A file name of the parameters: a letter or an underscore first, then
// letters, digits and underscores.
bool intrastatDateinameGueltig(const QString &name);
