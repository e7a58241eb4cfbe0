#pragma once

#include "platform/db/Event.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class Belegregister;
namespace db {
class Table;
}

// The lines of the document an entry form shows, in one of its line tables,
// as the form's line buttons work on them: add (numbered count + 1, the
// lines of `positionen` pre-filled from the master record's first line in
// ordinary documents), edit, delete with the rest renumbered 1..n, and
// afterwards the family's recount of the header's counters and totals.
// Sub-lines are numbered under the line they follow.
class EingabePositionen
{
public:
    // tabelle: a line table of the family; empty: `positionen`.
    explicit EingabePositionen(Belegregister &regie, const QString &tabelle = {});
    ~EingabePositionen();
    EingabePositionen(const EingabePositionen &) = delete;
    EingabePositionen &operator=(const EingabePositionen &) = delete;

    // The family's recount of its header after lines changed; it writes and
    // posts the header.
    std::function<void()> neuBerechnen;
    // A deletion the clerk cancels recounts as well.
    bool zaehlenNachAbbruch = false;
    // Fills a line "Position hinzufügen" makes, after its number and the
    // master's values (the kind of line a button adds); none: nothing.
    std::function<void(db::Table &zeile)> vorbelegen;
    // The line form, shown modally on the current line. `mitSchliessen` is
    // the recount that goes with the line: the form runs it as the writes of
    // its close, after posting the line and in the same transaction
    // (ui::FormCore::onPendingPosted), or after its own post of the line in
    // a write group. Whatever the form leaves unposted is posted afterwards
    // together with the recount; a new line it leaves unstored goes.
    using Zeilenform = std::function<void(const std::function<void()> &mitSchliessen)>;
    Zeilenform positionsformular;
    // The list the lines show in: the keyboard comes back there from the
    // line form, on the line it stored (ui::returnKeyboardTo). None, or a
    // list that takes no keyboard: back to the box it came from.
    QPointer<QWidget> liste;
    // "bearbeiten" on an empty list adds its first line, as
    // "hinzufuegen" does (Belegart::Zeilengruppe::bearbeitenLegtAn).
    bool bearbeitenLegtAn = false;
    // The lines are typed in their grid, without a line form: a line added
    // waits there, after the last one, for what the clerk types into it
    // (db::Table::holdUntilChanged). Left unchanged, it is never stored; with
    // what he typed it is stored by the next store of the form (a move, the
    // close, a print, the next line added), its number given then and the
    // recount with it, in that store's write group.
    bool imRaster = false;

    // The values of the master record's first line, from its third field on,
    // as new lines take them; none when it has no first line.
    void masterwerteLesen();
    const QList<QVariant> &masterwerte() const { return masterwerte_; }

    // "Position hinzufügen": a new line, in an ordinary document filled from
    // the master's first line, stays unstored while its line form is open
    // (NeueZeile). The form's close stores it with the recount in one write
    // group, its number given then: the one after the lines stored then
    // (and its text number with it), so the lines stay 1..n whatever other
    // workstations added or deleted meanwhile; a document
    // another workstation deleted or filled to its line limit meanwhile
    // takes it no more: the reason is said once, and the close drops the
    // line and closes. A close that stores nothing (refused, or the process
    // ended) leaves the store as it was. Afterwards the table is read anew and stands on the new line.
    // Sub-lines go under a stored line: a new line still held is stored
    // first. Without a line form the line is stored at once, with the
    // recount.
    void hinzufuegen();
    // "aktuelle Position bearbeiten": the line the list shows in edit state
    // in the line form, when there is one; an empty list only recounts (or
    // adds its first line, bearbeitenLegtAn). A line another workstation
    // deleted meanwhile, or whose number another line holds now, is said
    // (db::RecordGoneError, db::RecordChangedError), the list read anew; so
    // is a line the form could no longer store.
    void bearbeiten();
    // "Aktuelle Position löschen" after "Datensatz löschen?": the line goes,
    // the rest is renumbered and the header recounted in one transaction; a
    // failure leaves every line as it was. The first line is current after.
    // Cancelled, only the recount runs where zaehlenNachAbbruch says so.
    void loeschen();

    // How many lines the current document has.
    int anzahl();
    // The line form shows a line "Position hinzufügen" has just made.
    bool neu() const { return neu_; }

private:
    db::Table *zeilen();
    // The line form shown, the keyboard to come back into the list.
    void formularZeigen(const std::function<void()> &mitSchliessen);
    // The line form on the current line; afterwards the recount, unless the
    // form has run it with the line's post, together with what it left.
    void zeigenUndZaehlen(db::Table &zeilen);
    // What the line form left unposted, posted with the recount in one
    // write group.
    void nachDemFormularBuchen(db::Table &zeilen);
    // The line form on the new line "hinzufuegen" made, held until it is
    // stored with the recount.
    void neueZeileSpeichern(db::Table &zeilen);
    // Inside the write that stores the new line: the number after the
    // lines stored then (down too, where another workstation's delete freed
    // one; a number the clerk typed himself moves up only, past numbers
    // taken); a document filled to its line limit meanwhile refuses the
    // line for good (db::Table::unstorable).
    void freieNummerNehmen(db::Table &zeile);
    // The key of a stored line, and the table read anew standing on it.
    QVariantList schluesselwerte(db::Table &zeile);
    void zeigen(db::Table &zeilen, const QVariantList &schluessel);
    // The key fields before the position: the number, and for sub-lines their line.
    int vorne();
    // A line typed in the grid still waiting: stored now, with the recount,
    // in one write group (or dropped, unchanged).
    void wartendeAblegen(db::Table &zeilen);
    // The number and the recount go with the store of a waiting line,
    // whichever store it is.
    void wartendeBegleiten(db::Table &zeilen);

    Belegregister &regie_;
    QString tabelle_;
    QList<QVariant> masterwerte_;
    bool neu_ = false;
    // The number "hinzufuegen" gave the new line when its form opened.
    int vorgeschlagen_ = 0;
    // A line added in the grid waits for its store.
    bool wartet_ = false;
    db::Table *begleitet_ = nullptr;
    QList<db::Subscription> begleitung_;
};
