#pragma once

// The one order in which every write of a family takes its tables
// (PostgreSQL, where a write waits for another's hold of a table or row):
// the header first, then the line tables, then the sub-line tables
// (Belegart::zeilentabellen). A write's first lock of the family is the
// header's, taken here at the start of the write; whatever it writes after
// that it takes in that order.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {
class Database;
}

struct Kopfzugriff
{
    // The write draws a number from the header (a follow-up under a free
    // number, the master record): held against every other write of it.
    bool halten = false;
    // Otherwise the header records the write belongs to (a SQL condition
    // with '?' bound to `werte`; empty: none), held as an UPDATE holds its
    // row, before any line of theirs is written.
    QString zeilen = {};
    QVariantList werte = {};

    // The header record of one document.
    static Kopfzugriff beleg(db::Database &datenbank, const QString &kopf, const QVariant &nummer);
};

// Inside a transaction or write group, before the write has taken anything
// else of the family: the header table `kopf` as `zugriff` says, then the
// line tables `zeilenHalten` (in the family's order: lines, then sub-lines)
// held for writing (a line's number drawn, lines renumbered or made).
// SQLite's write transaction holds the whole store: its write begins now.
void belegtabellenNehmen(db::Database &datenbank, const QString &kopf, const Kopfzugriff &zugriff,
                         const QStringList &zeilenHalten = {});
