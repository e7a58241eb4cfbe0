#pragma once

#include "platform/ui/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Database;
class Field;
class Table;
}

// Documents made by copying records of a family's tables. They work on any
// family: field 0 of a header is the document number `BelegNr`, field 1 the
// document date (a date, or text taking "dd.mm.yyyy"), and a line table is
// keyed by `BelegNr` first (field 0). Header values are copied field by
// field; lines are copied inside the store, every field as it is but the
// number. No copy carries the lock mark (Sperrfeld): it stays as a new
// record has it.
//
// Each copy is one transaction: when it fails nothing of it stays in the
// store, the clerk is told, the answer is false and the tables stand where
// they stood before. Callers check beforehand that the target number is free
// and below the master record's number and that the source exists.

// A new document from the family's master record: the table's last record,
// which must be the master record 2000000000 (cancel ranges and filters that
// hide it first). The new record gets the number and today's date; the table
// stands on it afterwards.
bool NeuerBelegAusMaster(db::Table &tabelle, int neueNummer);

// Copies a header and all of its lines, keeping their positions, to the
// target number with today's date. The header table stands on the copy
// afterwards.
bool BelegKopieren(db::Table &kopf, db::Table &positionen, int quelle, int ziel);

// Copies a one-table document to the target number with today's date; the
// table stands on the copy afterwards.
bool DatensatzKopieren(db::Table &tabelle, int quelle, int ziel);

// A packing list from the packing-list master record (`B_PALI`, lines in
// `B_PALI2`): the master header under the new number with today's date, and
// every master line with its values, memos and order number, dated today.
bool PacklisteAusMaster(db::Table &kopf, db::Table &positionen, int neueNummer);

// How a copy goes, for the registers' own copies (see belegKopierenNach).
struct Belegkopie
{
    // The source is the table's last record, which must be the master
    // record; otherwise it is found by its number.
    bool quelleIstLetzter = false;
    // A header date kept as text takes today in this format.
    QString textdatum = QStringLiteral("dd.MM.yyyy");
    // Header fields, by name, that keep the value a new record gets.
    QStringList ohneKopffelder = {};
    // The line tables whose lines of the source go along, each line under
    // the target number with every other field as it is. The header table's
    // store holds them.
    QStringList zeilentabellen;
    // A field of the first line table dated today as well; empty: none.
    QString positionsdatum;
    // A header field that takes the number of lines of the first line table.
    QString positionsanzahl;
    // A text field of the first line table that the copied lines are
    // numbered in, "1", "2", ... in the order of the source's lines; empty:
    // they keep their numbers.
    QString positionsnummer = {};
};

// The copy itself, for callers that run it inside a write of their own (a
// follow-up document made in one transaction) or report on their own: it
// throws db::DatabaseError or db::Abort instead of telling the clerk, after
// undoing its own part. The header table stands on the copy afterwards, and
// line tables open on it show the copy's lines once they are read again.
void belegKopierenNach(db::Table &kopf, qint64 quelle, qint64 ziel, const Belegkopie &wie);

// Numbers the document's lines in a line table whose store keeps the order
// they were written in: the text field takes "1", "2", ... in that order.
// Only lines whose number changes are written, in one transaction (the
// caller's, where it holds one); a line another workstation has open in its
// form refuses it (db::LockError), nothing written.
void zeilenNummerieren(db::Database &datenbank, const QString &tabelle, qint64 nummer, const QString &textfeld);
// The lines that numbering changes, as the store's row numbers: those
// whose text is not the number of their place, a text that is no whole
// number ("2a", "") among them. `ohne`: a line left out, as its delete
// before the numbering leaves it out.
QList<qint64> zeilenNummernAendern(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                   const QString &textfeld, std::optional<qint64> ohne = std::nullopt);

// Today into a document's date field: a date, or text in the format.
void heuteEintragen(db::Field &datum, const QString &textdatum);

// A document holding only its number and today's date (a family without a
// master record, a follow-up document started empty); the table stands on
// it. Throws as belegKopierenNach does.
void leerenBelegAnlegen(db::Table &kopf, qint64 nummer, const QString &textdatum);

// The same copies as above for such callers.
void belegAusMasterAnlegen(db::Table &tabelle, int neueNummer);
void belegMitPositionenKopieren(db::Table &kopf, db::Table &positionen, int quelle, int ziel);
void datensatzUebertragen(db::Table &tabelle, int quelle, int ziel);
void packlisteAnlegen(db::Table &kopf, db::Table &positionen, int neueNummer);

// Runs a write and tells the clerk when it failed: the store's message and
// then `meldung` (a failed post whose store message the post-error handler
// has shown already: `meldung` alone), as an error unless said otherwise.
// What it acts on deleted meanwhile by another workstation
// (db::RecordGoneError) is all there is to say: that message alone, as an
// error. Answers whether it went through.
bool mitMeldung(const std::function<void()> &schreiben, const QString &meldung,
                ui::MessageType art = ui::MessageType::Error);

// After a write that failed and was rolled back: `tabellen` are the tables
// the write changed. A record the write left pending in them goes, and no
// cursor of theirs stands on rows the rollback took away. Every other table
// keeps what the clerk typed into it (its write group put back what the
// write did to it), to be stored with his next post. Should that fail as
// well, the clerk is told; the first failure is still the one that goes on
// to the caller.
// `danach` (going back to the record that was current, say) runs once
// they stand.
void nachFehlschlagZuruecksetzen(const QList<db::Table *> &tabellen, const std::function<void()> &danach = {});
