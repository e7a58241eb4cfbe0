#pragma once

#include "common/belegart/Belegart.h"
#include "common/register/Zeilensummen.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Datensatzwerte;
class QWidget;

namespace db {
class DataSource;
class Database;
class Table;
struct ShownRecord;
struct FieldDef;
}

// How a follow-up document starts (see Belegregister::folgebelegAnlegen).
enum class Folgebeleganfang {
    Master,                  // a copy of the master record's header
    MasterMitPositionen,     // ... with the master's lines, which the filling replaces as it needs
    Leer,                    // only the number and today's date
};

// The register service of one document family: its tables as the register
// holds them (the header table, its line tables linked to it, sub-line tables
// linked to their lines, and the parameter record S_PARAME) with the data
// sources the family's entry, line and check forms bind to, and everything
// the register does to the documents in them: numbering, new documents,
// copies, deletions, follow-up documents, line counts. It owns the tables'
// event handlers: a failed write shows the store's message with "Daten
// konnten nicht gespeichert werden!" and is aborted.
//
// S_PARAME is never held in edit state: each counter or switch is read or
// written in one short change of its own.
//
// The line count (`AnzPos`, `Positionen`) is kept current where lines
// change (entry form, copy, follow-up document); opening recounts every
// header only where the family says so (Regie::anzahlenBeimOeffnen).
class Belegregister
{
public:
    // art: kept as a copy, so a declaration made for one direction
    // (Belegart::inRichtung) may be a temporary.
    Belegregister(const Belegart &art, db::Database &datenbank);
    ~Belegregister();
    Belegregister(const Belegregister &) = delete;
    Belegregister &operator=(const Belegregister &) = delete;

    const Belegart &art() const { return art_; }
    db::Database &datenbank() { return datenbank_; }
    db::Table &kopf() { return *kopf_; }
    db::Table *positionen() { return positionen_.get(); }
    db::Table &parameter() { return *parameter_; }
    db::DataSource &kopfQuelle() { return *kopfQuelle_; }
    db::DataSource *positionenQuelle() { return positionenQuelle_.get(); }
    db::DataSource &parameterQuelle() { return *parameterQuelle_; }
    // A further line table or a sub-line table by its name; nullptr when the
    // family declares none of that name. Sub-lines follow the current line.
    db::Table *zeilen(const QString &tabelle);
    db::DataSource *zeilenQuelle(const QString &tabelle);
    // In a write of the document `beleg`'s lines: its header, then the line
    // table held for writing (a line's number drawn, lines renumbered), in
    // the order every write takes them (Schreibfolge.h).
    void zeilenHalten(const QString &tabelle, const QVariant &beleg);
    // Every line of the document in the line table (empty: `positionen`),
    // as stored, in the order of their position: the named fields (none:
    // every field). The register's lists keep their place.
    QList<Datensatzwerte> zeilenwerte(const QString &tabelle, qint64 nummer, const QStringList &nur = {});

    // Opens the tables, held against other workstations where the family
    // says so, and creates the master record, with its first line where
    // declared, when missing; for a family kept in a pair of tables per
    // direction, in every pair. That and the counts are written only where
    // they can be at once (db::writtenForItself), otherwise at a later
    // opening. When another workstation holds the tables open exclusively
    // the db::LockError names the family's documents (Belegsperre.h).
    void oeffnen();
    // Posts what is still being edited and closes the tables.
    void schliessen();

    // In the store, whatever the list hides.
    bool vorhanden(qint64 nummer);
    // The current document's number; 0 when the list is empty.
    qint64 aktuelleNummer();
    // On the master record; for a family without one, on the document
    // numbered as the master would be (where F6 keeps the fixed fields).
    bool aufMaster();
    // The family's plausibility switch as S_PARAME holds it now (off for a
    // family without one).
    bool pruefungAn();

    // Hides the master record from the list as the family declares; the
    // list stays on its document where it can.
    void masterAusblenden();
    // Filter and range off: the master record is reachable again; the list
    // stays on its document.
    void masterZeigen();
    // The master record, with its first line where declared, where an opening
    // left it for later: made now, as part of the clerk's command that needs
    // it (a new document, a follow-up, "&Master-Form"). Throws when it fails,
    // having written nothing; the failed post has told the clerk already
    // where the exception is db::Abort.
    void masterNachholen();
    // The same for a command that goes on only with the master record: false
    // where it could not be made, the clerk told once why.
    bool masterBereit();

    // The first free document number at or above the family's proposal in
    // the parameter record, a proposal below 1 counting as 1. The proposal
    // is read and raised in one short transaction on the store: it becomes
    // that number plus one at once, so a proposal the clerk then cancels is
    // used up and no other workstation is offered the same number. While
    // another workstation edits the record this waits as a write waits for
    // the store's locks; should it stay busy, the clerk gets the store's lock
    // message and the answer is 0.
    int naechsteFreieNummer();
    // The same for "&Kopieren". Empty when the proposal could not be drawn
    // (the clerk has been told).
    std::optional<int> naechsteFreieKopienummer();
    // Document numbers start at 1: a smaller one gets "Belegnummern kleiner
    // als 1 sind nicht erlaubt !" and the answer false.
    static bool nummerErlaubt(qint64 nummer);

    // A new document under the number, dated today: a copy of the master
    // record, or, for a family without one, an empty document. The header
    // table stands on it, with the master record shown (masterAusblenden
    // hides it again). Throws when it fails, having written nothing.
    void neuerBeleg(qint64 nummer);
    // "&Kopieren"'s copy as the family declares it, the copy's line count
    // stored; the header table stands on the copy. Throws when it fails,
    // having written nothing.
    void kopieren(qint64 von, qint64 nach);
    // Deletes the document with its lines and sub-lines (belegeEntfernen);
    // false when there is no such document. A line or the header that
    // another workstation edits refuses it with a db::LockError naming the
    // document, nothing deleted.
    bool entfernen(qint64 nummer);

    // "&Kopieren": the copy dialog from the current document to the next
    // free number. A target below 1 is refused (nummerErlaubt), a missing
    // source gets "Quelle - Belegnummer existiert nicht !", an existing
    // target "Ziel - Belegnummer existiert bereits !"; otherwise the document
    // is copied (kopieren) and the header table stands on the copy. Where the
    // family says so, the proposal goes back to the number proposed before
    // the copy is made, unless another workstation has drawn a number since.
    // A failed copy is reported to the clerk. Answers the copy's number, 0
    // when nothing was copied.
    int kopierenMitDialog(QWidget *parent = nullptr);
    // "&Löschen": the delete dialog on the current document. Deletes every
    // document of the range (or only the first one found, `nurErsten`) with
    // its lines, skipping documents that are locked, all in one write
    // (belegeEntfernen). A first number above the last is no range:
    // "Belegnummern bitte richtig eingeben !" (or the family's own), nothing
    // deleted. When the deletion fails nothing is deleted: refused because
    // another workstation edits a document or one of its lines, the clerk
    // reads that reason alone, naming the document (Belegsperre.h); a store
    // error gives the store's message with "Daten konnten nicht gespeichert
    // werden!". Answers the number of documents deleted.
    int loeschenMitDialog(bool nurErsten = false, QWidget *parent = nullptr);
    // Its deletion, in one write; throws what refused it, with nothing
    // deleted. The lists are read anew. Answers the number of documents
    // deleted.
    int bereichLoeschen(int von, int bis, bool nurErsten);

    // Stores the current document's line counts in the family's count
    // fields (Tabellen::positionsanzahl, Tabellen::weitereAnzahlen).
    void positionsanzahlSpeichern();
    // The same for any line table of the family, into the header field named.
    void zeilenanzahlSpeichern(const QString &tabelle, const QString &anzahlfeld);
    // Boxes 3 and 5 of the single administrative document from the current
    // document's line count (Tabellen::vordruckzaehler); the header is posted.
    void vordruckzaehlerSpeichern();
    // The header's sums of line fields made for the occasion
    // (Tabellen::Positionssumme; empty: after every change of the lines),
    // written into the header and, with `buchen`, posted; the answer holds
    // them all, those a form shows among them. A line whose text is no
    // number stops them with nothing written (the answer's error).
    Zeilensummen positionssummenSpeichern(const QString &anlass = {}, bool buchen = true);

    // The line limit: true while the current document may take one more
    // line; otherwise the family's message is shown and the answer is false.
    bool positionErlaubt();
    // The same for a document holding `anzahl` lines (counted in the write
    // that stores the next one).
    bool positionErlaubt(int anzahl);
    // The document whose first line new lines take: the master record, or,
    // for a family without one, the highest-numbered document; 0: none.
    qint64 positionsvorlage();
    // Deletes the current line of the line table (sub-lines with it), only
    // while the store holds it under its number as the list shows it
    // (db::Table::requireStoredAs; refused, nothing is written and the
    // lists are read anew), and numbers the document's remaining lines 1..n
    // without gaps, their sub-lines following them, all in one transaction
    // that holds the line table against other workstations; `danach` (the
    // family's recount) runs inside it, its messages shown once it has
    // ended. A line it deletes or moves that another workstation has open
    // in its form (or a sub-line of one) refuses it: a db::LockError naming
    // the document. A failure leaves every line as it was and goes on to
    // the caller.
    void positionEntfernen(const std::function<void()> &danach = {});
    // The same in any line table of the family: a sub-line goes with the
    // rest of its line's sub-lines renumbered.
    void zeileEntfernen(const QString &tabelle, const std::function<void()> &danach = {});
    // Room for a line at position `ab` of the current document in a line
    // table of lines (not sub-lines): every line from `ab` on moves up by
    // one, in their order, all in one transaction; the line table is read
    // anew. A failure leaves every line as it was and goes on to the caller.
    // `vor`: the line the clerk chose to insert before, as his list showed
    // it; refused (db::RecordGoneError, db::RecordChangedError) unless the
    // store still holds it so. A line another workstation has open in its
    // form refuses the move: a db::LockError naming the document.
    void zeilenAufruecken(const QString &tabelle, int ab, const db::ShownRecord *vor = nullptr);
    // The same in the store alone, in the caller's write, the line table not
    // read anew: the room for a new line the same write stores at `ab`.
    void nummernAufruecken(const QString &tabelle, int ab, const db::ShownRecord *vor = nullptr);
    // The table holds sub-lines, keyed BelegNr, their line's Pos, their own Pos.
    bool istUnterpositionstabelle(const QString &tabelle) const;
    // Before a question or dialog that ends in deleting the current line of
    // the table, or inserting before it (`ab`: its number, -1 the current
    // line's own): refused as the
    // write would refuse it, before the clerk answers — the line no longer
    // stored as his list shows it (db::RecordGoneError, the list read anew),
    // a line from `ab` on, or a sub-line of one, open at another
    // workstation (a db::LockError naming the document). Takes nothing and
    // writes nothing.
    void zeilenNachsehen(const QString &tabelle, int ab = -1);

    // A follow-up document under the number: the document of that number
    // replaced when there is one, then started as `anfang` says, filled by
    // the caller, its line count stored, all in one transaction. On any
    // error nothing of it stays and the error goes on to the caller. The
    // header table stands on the new document afterwards.
    void folgebelegAnlegen(qint64 nummer, const std::function<void(Belegregister &)> &fuellen,
                           Folgebeleganfang anfang = Folgebeleganfang::Master);
    // The same under the number `nummer` answers inside that write (the first
    // free one, say): two workstations drawing at once never get the same
    // number, and none can remove the other's document. Answers the number.
    qint64 folgebelegUnterFreierNummer(const std::function<qint64()> &nummer,
                                       const std::function<void(Belegregister &)> &fuellen,
                                       Folgebeleganfang anfang = Folgebeleganfang::Master);
    // The first number at or above `ab` that no document has (a follow-up
    // document under a number of its own).
    qint64 ersteFreieNummerAb(qint64 ab);
    // The first number above the highest ordinary document.
    qint64 nummerNachDerHoechsten();
    // Removes the current document's lines and sub-lines in the running
    // write (a follow-up document that replaces the master's lines).
    void positionenLeeren();

private:
    // A sub-line table under a line table, its names quoted for SQL.
    struct Unterzeilen
    {
        QString name;
        QString tabelle;
        QString beleg;
        QString zeile;
        QString zeilennummer;   // `zeile` as zeilennummer() compares it
    };
    QList<Unterzeilen> unterzeilenVon(const QString &tabelle) const;
    // The field's SQL where line numbers are compared or ordered: a number
    // kept as text ("10" after "9") as the whole number it holds, NULL for
    // any other text ("3a").
    QString zeilennummer(const db::FieldDef &feld) const;
    // The line table's lines have no number but their text, and are
    // numbered anew in the order the store keeps them (zeilenNummerieren).
    bool nurPositionstext(const QString &tabelle) const;
    // The lines of a document (a line's sub-lines) that stay when the line
    // numbered `weg` goes, in their order, with their number texts: from
    // `erste` on each moves down to the number of its place, and before it
    // a number text that is a whole number other than its line's is
    // written anew too. What a line's delete writes, for the delete and
    // for the look before its question alike.
    struct Bleibende
    {
        QList<int> nummern;
        QStringList texte;
        bool mitText = false;
        qsizetype erste = 0;
        bool textNeu(qsizetype i) const;
        // The numbers of the lines before `erste` whose text is written anew.
        QStringList neueTexteDavor() const;
    };
    Bleibende bleibendeZeilen(const QString &tabelle, const QVariantList &vorne, int weg);

    struct Zeilentabelle
    {
        QString name;
        std::unique_ptr<db::Table> tabelle;
        std::unique_ptr<db::DataSource> quelle;
    };

    void ereignisseAnschliessen(db::Table &tabelle);
    // A new line of the table is stored only while the record it belongs to
    // is (the header, or a sub-line's line in `eltern`): another workstation
    // may have deleted it meanwhile. Refused, the line can never be stored
    // (db::Table::unstorable) and the clerk is told why.
    void anEltern(db::Table &zeilen, const QString &eltern);
    // A follow-up document under `nummer`, or, with `ziehen`, under the
    // number it draws inside the write while the header table is held.
    qint64 folgebelegSchreiben(const std::function<qint64()> &ziehen, qint64 nummer,
                               const std::function<void(Belegregister &)> &fuellen, Folgebeleganfang anfang);
    // Back to the document of that number where the list shows it (0: stay).
    void zurueckAuf(qint64 nummer);
    // What the master record lacks in a pair of tables.
    struct Masterluecke
    {
        Belegart::Tabellen tabellen;
        bool kopf;
        QStringList zeilen;   // line tables whose master lacks its first line
    };
    QList<Masterluecke> masterluecken();
    // The master record, with its first line where declared, made where
    // missing in every pair of tables (tabellenpaare). fuerSich: the
    // opening's own write (db::writtenForItself); otherwise part of the
    // clerk's command that needs the master, whose failure he hears of.
    void masterAnlegen(bool fuerSich = true);
    // The pair's line tables whose master record lacks its first line.
    QStringList masterzeilenFehlend(const Belegart::Tabellen &tabellen);
    void masterkopfSchreiben(db::Table &kopf);
    // Position 1, or "1" in the text that numbers the lines (`textnummer`).
    void masterzeileSchreiben(db::Table &tabelle, const QString &textnummer);
    // Every direction's pair of tables; the family's own without directions.
    QList<Belegart::Tabellen> tabellenpaare() const;
    // Every header's line counts (of every counted line table, in every
    // direction's pair of tables) stored anew where they differ.
    void positionsanzahlenSpeichern();
    void zeilenanzahlenSpeichern(const QString &kopftabelle, const QString &tabelle, const QString &anzahlfeld);
    bool andereBelegeVorhanden();
    // MIN or MAX of the header's numbers below `unter` (all without it); null when none is.
    QVariant kopfnummer(const QString &funktion, std::optional<qint64> unter);
    // The first free number from the stored proposal (below 1 counts as 1),
    // the next one stored at once; the same rule for "&Neu" and "&Kopieren".
    std::optional<int> vorschlagZiehen();
    // "SELECT COUNT(*) FROM <table> WHERE <field 0> = ?" for one number.
    int zaehlen(const QString &tabelle, qint64 nummer);
    void tabellenOeffnen();
    // The documents numbered `von` to `bis`, but for those `ausgenommen`:
    // their sub-lines, lines and (`mitKopf`) headers, one DELETE per table
    // in one write (db::BulkDelete), which holds what it deletes and nothing
    // else, so other workstations edit the tables' other records meanwhile.
    // Lines of a number without a header go too: a new document under that
    // number would take them. Another workstation that has a deleted header
    // or line in its form, or guards a table, refuses it afterwards with a
    // db::LockError naming the lowest such document, and nothing is deleted.
    // Answers the number of headers deleted. The register's lists are not
    // read anew.
    int belegeEntfernen(qint64 von, qint64 bis, const QList<qint64> &ausgenommen = {}, bool mitKopf = true);
    // Every record of the table whose leading key fields hold `schluessel`,
    // removed one by one, each locked as it goes, as a form locks it: one
    // that another workstation edits refuses the delete (db::LockError),
    // while the table's other records stay free to edit.
    void datensaetzeEntfernen(const QString &tabelle, const QVariantList &schluessel);
    void zeilenAktualisieren();
    QList<db::Table *> alleTabellen();

    const Belegart art_;
    db::Database &datenbank_;
    std::unique_ptr<db::Table> kopf_;
    std::unique_ptr<db::DataSource> kopfQuelle_;
    std::unique_ptr<db::Table> positionen_;
    std::unique_ptr<db::DataSource> positionenQuelle_;
    std::vector<Zeilentabelle> weitere_;
    std::unique_ptr<db::Table> parameter_;
    std::unique_ptr<db::DataSource> parameterQuelle_;
};
