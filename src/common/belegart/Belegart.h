#pragma once

#include "common/belegart/Druckdeklaration.h"
#include "common/eingabe/Eingabedeklaration.h"
#include "common/eingabe/Navigatorknopf.h"
#include "common/eingabe/Statusfarben.h"
#include "common/dienste/Suchkriterium.h"

#include <QList>
#include <QString>
#include <optional>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class Beleghaken;
class Druckhaken;
class QWidget;
class TfrmRegie;

// One printed page kind: its row of the user's print settings (S_BENUTZ),
// keyed by the name.
struct Seitenart
{
    QString name;
    // The titles of the fields whose offsets S_FelderJust keeps for this page
    // kind, field 1 first (a title may be empty); none: no field adjustment.
    QStringList justierbareFelder;
    // A page kind that only carries offsets (an attachment on the form's
    // printer): without a row of its own it prints with the row of this page
    // kind. Its row is never created and takes no printer choice.
    QString ersatz = {};
    // Its row is created when missing (where the family creates rows); off:
    // only a row the user keeps is used.
    bool anlegen = true;
};

// Makes page kinds known by name, with their adjustable fields: each
// family that has such page kinds announces them when the program starts.
void seitenartenAnmelden(const QList<Seitenart> &seitenarten);
// The page kind of that name, with its adjustable fields where it has them.
Seitenart seitenartNamens(const QString &name);

// What a document family is, as the shared register, entry-form and print
// code reads it. Each group holds what one side of the family needs; the
// family itself is a constant of this type.
struct Belegart
{
    // The family's template document; ordinary documents lie below it.
    static constexpr qint64 MasterFormularNr = 2000000000;

    // Sub-lines under the lines of a line table (the items of an electronic
    // declaration carry packages, say): keyed BelegNr, the line's Pos, their
    // own Pos. They are copied, deleted and renumbered with their line.
    struct Unterpositionen
    {
        QString tabelle;
        QString unter;            // the line table of their lines; empty: `positionen`
    };
    struct Tabellen
    {
        QString kopf;             // keyed by BelegNr (field 0), the date as field 1
        QString positionen;       // keyed by BelegNr, Pos; empty: no lines
        QString positionsanzahl;  // header field keeping the line count of `positionen`; empty: none
        // A text field of the lines showing their number ("3a" where the
        // clerk says so): a new line takes its number; renumbering rewrites
        // it only where it holds a whole number. Empty: none.
        QString positionstext = {};
        // The lines have no whole-number Pos: `positionstext` alone numbers
        // them ("1", "2", ...) and they keep the order in which they were
        // written. A new line takes the count + 1; deleting one and copying
        // the document number them all anew in that order.
        bool nurPositionstext = false;
        // A date field of the lines that a copy of the document dates
        // today; empty: the copied lines keep their dates.
        QString positionsdatum = {};
        // Further line tables under the same header, keyed like `positionen`
        // (an order keeps articles, calculation lines and packages).
        QStringList weiterePositionen;
        // Header fields that keep the line count of a further line table
        // (an order's packages), counted wherever `positionsanzahl` is.
        struct Zeilenanzahl
        {
            QString tabelle;
            QString feld;
        };
        QList<Zeilenanzahl> weitereAnzahlen = {};
        QList<Unterpositionen> unterpositionen;
        // Values a new record of a table takes before any other ("N", 0, 1),
        // the master record and its first lines among them.
        struct Vorgabe
        {
            QString tabelle;
            QString feld;
            QVariant wert;
        };
        QList<Vorgabe> vorgaben = {};
        // Every line table, `positionen` first, then the further ones, then
        // the sub-line tables.
        QStringList zeilentabellen() const;
        // The header's boxes 3 and 5 of the single administrative document
        // follow the line count n: f3_1 "1", f3_2 the sheets (n + 4) / 3
        // (one line on the first sheet, three on each further one), F5 n.
        bool vordruckzaehler = false;
        // Header fields that keep the sum of a line field over the
        // document's lines (an empty value counts 0), stored after every
        // change of the lines (Belegregister::positionssummenSpeichern).
        struct Positionssumme
        {
            QString feld;         // of the lines; empty: nothing is summed, 0
            QString summe;        // of the header; a text field takes the sum as `text` writes it
            // Made when the family's computation of this name asks for it
            // ("Berechnen"), not after every change of the lines.
            QString anlass = {};
            // Made only while this holds (a program option); otherwise the
            // header field keeps what it holds. None: always.
            std::function<bool()> bedingung = {};
            // Rounded to the cent (Cent.h) as it is stored.
            bool aufCent = false;
            // While no line holds a value the header field is emptied
            // (Kastensumme.h) rather than 0.
            bool leerOhneWerte = false;
            // A text field of the lines is read as the clerk types numbers
            // (sys::german::handTyped); the first line whose text is no number
            // stops the sums, none written, with this message ("%1" the line's
            // position, "%2" its text); empty: the engine's.
            QString keineZahl = {};
            // Shown in this control of the entry form rather than stored
            // (`summe` empty): whenever the form shows a document, and after
            // each change of its lines.
            QString steuerelement = {};
            // The sum as a text field or the control shows it; none: the
            // plain number text, as a number field shows it ("1234,5", and
            // 0,1 + 0,2 is "0,3").
            std::function<QString(double)> text = {};
        };
        QList<Positionssumme> positionssummen = {};
    };
    // Field names in S_PARAME; several families share some of them.
    struct Parameter
    {
        QString vorschlag;        // the next-number proposal
        QString plausi;           // the switch of the check of required boxes; empty: none
        QString festeFelder;      // the fixed-field list, control names one per line
    };
    struct Druck
    {
        QList<Seitenart> seitenarten;  // the first one is shown in the status bar
        bool zeilenAnlegen = true;     // a page kind's missing row is created
        // A field of the parameter record that the print-settings editor
        // also edits, with its caption (the distance of the printed lines,
        // say); an empty field: none.
        struct Parameterfeld
        {
            QString feld;
            QString titel;
        };
        Parameterfeld positionsabstand;
        // With no printer chosen for the first page kind, the print dialog
        // opens the print-settings editor on its page kinds rather than the
        // printer set-up.
        bool ohneDruckerEditor = false;
        // Every page kind prints on the first one's printer.
        bool einDrucker = false;
        // A row made when missing prints on the first installed printer, so
        // the family's first print asks for none; false: no printer chosen.
        bool zeileMitErstemDrucker = false;
        // With no printer chosen for the first page kind, the printer set-up
        // gives its choice to all the family's page kinds.
        bool ohneDruckerFuerAlle = false;

        // The print dialog: its component name and designed caption (the
        // register sets `Regie::druckTitel` and the number in its place).
        QString dialogName;
        QString dialogTitel;
        // The captions of the dialog's buttons that print and that cancel.
        QString okText = QStringLiteral("OK");
        QString abbruchText = QStringLiteral("Abbrechen");
        // The print's own font; none: the clerk's print font.
        std::optional<Druckschrift> schrift = {};
        // "Ausdruck auf": the media in their order (none: no choice), the
        // one chosen at first and which of them is blank paper (-1: none).
        QStringList medien;
        int medium = 0;
        int weissesPapier = -1;
        Blattwahl blattwahl = Blattwahl::Keine;
        QList<Druckwahl> wahlen;
        // The choice whose first item prints portrait and any other
        // landscape; empty: portrait.
        QString ausrichtung;
        QList<Druckhaekchen> haekchen;

        // The run: lines per sheet, the distance of their blocks, the sheet
        // kinds (the first sheet, then further sheets; the last repeats).
        Blattaufteilung aufteilung{1, 1};
        Postenabstand abstand;
        QList<Blattart> blattarten;
        // Past the declared sheet kinds the last so many repeat in turn (a
        // supplementary sheet's front and back); 1: the last alone.
        int wiederholteBlattarten = 1;
        Kopienfolge kopienfolge = Kopienfolge::JeBeleg;
        // On blank paper, where it differs from `kopienfolge`.
        std::optional<Kopienfolge> kopienfolgeWeiss = {};
        // Asked before a run on blank paper (confirmation, Yes and No):
        // whether the printer prints both sides; empty: never (no duplex).
        QString duplexFrage = {};
        QList<Aufforderung> aufforderungen;
        // A document without lines is refused with this message; empty: it
        // prints its first sheet.
        QString ohnePositionen;
        // A document without lines prints no sheet, without a word, once its
        // first sheet's prompts are answered (with 0 sheets where they count
        // them).
        bool ohnePositionenKeinBlatt = false;
        QList<Laufsumme> summen;
        // The passes over the sheets, each in place of the sheet kinds,
        // prompts and totals above, each with its own copies (of its sheet
        // kinds' page kinds) and its running totals from 0; none: one pass
        // as declared above.
        QList<Durchgang> durchgaenge = {};
        // What the family's print does of its own; none: nothing.
        std::function<std::unique_ptr<Druckhaken>()> haken;
        Beschriftungstabelle beschriftungen = {};
        // The rows of the print settings its editor shows ("... parameter
        // einstellen"): name patterns, "UPS*" for every row beginning "UPS";
        // none: each page kind's name followed by "*".
        QStringList einstellungsMuster = {};
        // The dialog's printer menu: its captions, and whether its print
        // settings editor shows every page kind, on the first one's row,
        // rather than the family's page kinds alone.
        struct Druckermenue
        {
            QString titel = QStringLiteral("&Drucker ...");
            QString einrichten = QStringLiteral("... &einrichten");
            QString parameter = QStringLiteral("... &parameter einstellen");
            bool alleSeitenarten = false;
        };
        Druckermenue druckermenue = {};
        // Shown beside the progress bar while the sheets print; empty: nothing.
        QString laufText = {};
        // "Seite :" prints nothing for a document without lines (its first
        // sheet only under "Alles" and a range).
        bool eineSeiteNurMitPositionen = false;
        // The choice of sheets offers pages 1 to this many, which the
        // family's hook turns into sheets (Druckhaken::vorLauf); the sheets
        // are then the sheet kinds, one each, whatever the lines. 0: the
        // document's sheets.
        int angeboteneSeiten = 0;
    };

    // A column of the register's list; an empty title shows the field's name.
    struct Spalte
    {
        QString feld;
        QString titel;
        int breite = 0;           // characters; 0: from the field's size
        // A number shown in this display pattern ("#,##0.#", "0.000");
        // empty: as the field shows it.
        QString format = {};
        bool nurLesen = false;    // in a grid typed into: not this column
    };
    enum class MasterAusblenden {
        Nie,                      // the master record is an ordinary row
        Filter,                   // "BelegNr < 2000000000" while two or more records exist
        Schluesselbereich,        // key range 1..1999999999; with only the master, commands off
    };
    enum class Suche {
        Filter,                   // "Stammdaten-Suche" over the criteria
        Schrittweise,             // the list follows the typed number or name
    };
    // When the master record's hiding (filter or key range) comes back after
    // a command lifted it.
    enum class AusblendenNach {
        Zeigen,                   // only when the register is shown
        Neu,                      // ... and after "&Neu"
        JederAktion,              // ... and after every command that lifted it
    };
    // What "&Kopieren" takes along.
    enum class Kopie {
        MitPositionen,            // the header and every line
        NurKopf,                  // the header; the copy starts without lines
    };
    // How the register uses the number the registers share (AktuelleBelegNr).
    enum class AktuelleNummer {
        Lesen,                    // shown, it goes to that document
        LesenUndSchreiben,        // ... and closing leaves its current number there
        Schreiben,                // opens on its first document; "&Bearbeiten" and closing leave the number
    };
    // At most so many lines per document; adding one more gets the message,
    // checked again in the write that stores the new line.
    struct Positionsgrenze
    {
        int hoechstens = 0;       // 0: no limit
        QString meldung;
        // The master record takes no lines at all: adding one there gets the
        // message at once.
        bool masterOhne = false;
        // A document holding more lines (a transfer may write them) is not
        // printed at all: the message instead, rather than lines printed
        // over the boxes below them.
        bool auchImDruck = false;
    };
    // A field a new document takes otherwise than from the master record:
    // made (today's date) or asked (the kind of document, before its number
    // is asked).
    struct Neuwert
    {
        QString feld;
        // The value; none ends "&Neu" (a question cancelled), the proposal
        // used up.
        std::function<std::optional<QVariant>(QWidget *eltern)> wert;
        bool vorNummer = false;   // asked before the number; else made after the copy
    };
    // A command of the family's own in the register's button column, looking
    // and lit like the others: above "Sc&hließen", or under "&Suchen" with its
    // context item before "&Drucken". One without work (not built yet) stands
    // disabled.
    struct Zusatzbefehl
    {
        enum class Platz { VorSchliessen, NachSuchen };
        QString name;                      // the button's component name
        QString titel;                     // the button's caption
        QString menue = {};                // the context item's caption; empty: button only
        Platz platz = Platz::VorSchliessen;
        std::function<void(TfrmRegie &)> aktion = {};
    };
    struct Regie
    {
        QString titel;                     // the register's caption
        QStringList navigationsHinweise;   // first, previous, next, last
        QList<Spalte> spalten;
        MasterAusblenden masterAusblenden = MasterAusblenden::Nie;
        AusblendenNach ausblendenNach = AusblendenNach::JederAktion;
        // The family keeps no master record: "&Neu" makes an empty document
        // (number and date), any number is allowed, there is no
        // "&Master-Form", and new lines take the first line of the
        // highest-numbered document.
        bool ohneMaster = false;
        // The header and line tables are held against other workstations.
        bool exklusiv = false;
        // The list has no context menu; the buttons alone offer the commands.
        bool ohneKontextmenue = false;
        // The master record has a first line (Pos 1), the template of new lines.
        bool masterPosition = false;
        // ... and its values pre-fill new lines; off: the master keeps its
        // first line, new lines start empty.
        bool masterPositionVorlage = true;
        // ... in each further line table as well (Tabellen::weiterePositionen).
        bool masterPositionJeTabelle = false;
        // The master record starts without lines, but the first line the
        // clerk gives it is the template of new lines all the same.
        bool masterVorlage = false;
        // The master record's date is the text "1" instead of today.
        bool masterDatumEins = false;
        // Opening the register stores every header's line counts anew
        // (Tabellen::positionsanzahl, Tabellen::weitereAnzahlen), the
        // master's among them, in the tables of every direction.
        bool anzahlenBeimOeffnen = false;
        // "&Bearbeiten", "&Löschen", "&Kopieren" and "&Suchen" are off while
        // the master record is current, though the list shows it as a row
        // (with a key range they are off whenever it cannot hide the master).
        bool befehleAusAufMaster = false;
        // A header date kept as text takes today in this format.
        QString textdatum = QStringLiteral("dd.MM.yyyy");
        // Status panel 1 of the entry form: the prefix before the number, and
        // the text for the master record (most families show it alone, some
        // with the prefix before it).
        QString statusBeleg = QStringLiteral("BelegNr: ");
        QString statusMaster = QStringLiteral("Master-Formular");
        AktuelleNummer aktuelleBelegNr = AktuelleNummer::Lesen;
        // Shown while AktuelleBelegNr names none of its documents, the list
        // stands on the master record rather than on its first row.
        bool ohneAktuelleAufMaster = false;
        // "&Neu" reads the list and the parameter record anew first.
        bool neuAktualisiert = true;
        // "&Neu" takes the first free number without asking for it.
        bool neuOhneNummernfrage = false;
        // "&Neu" copies the master record's lines and sub-lines along,
        // each keeping its position.
        bool neuMitPositionen = false;
        // The message after "&Neu" failed (below the store's); empty: the
        // engine's, which names the number.
        QString neufehler = {};
        // The warning after "&Löschen" failed; empty: the engine's.
        QString loeschfehler = {};
        // The family prints nothing: the register has no "&Drucken".
        bool ohneDruck = false;
        Suche suche = Suche::Filter;
        QList<Suchkriterium> suchkriterien;
        QString namensIndex;               // the index the incremental search by name uses
        // After a copy the proposal goes back to the number proposed, so the
        // next "&Neu" probes from there again (unless another workstation has
        // drawn a number since).
        bool kopieGibtVorschlagZurueck = false;
        Kopie kopie = Kopie::MitPositionen;
        // Header fields a copy leaves as a new record has them (the lock mark
        // never goes along, Datensatzsperre.h).
        QStringList kopieOhne = {};
        // The message after a copy that failed (below the store's);
        // empty: the engine's, which names both numbers.
        QString kopierfehler = {};
        Positionsgrenze positionsgrenze;
        // The fields "&Neu" sets on the copy of the master record.
        QList<Neuwert> neuwerte = {};
        // Commands of the family's own in the button column.
        QList<Zusatzbefehl> zusatzbefehle = {};
        // The caption of the close button ("Sc&hließen" in most families).
        QString schliessenTitel = QStringLiteral("Sc&hließen");
        QString druckTitel;                // the print form's caption before the number; empty: its own
        // A write S_PARAME refuses gets the post-error message; off: the
        // error goes on to the program's error dialog.
        bool parameterSchreibfehler = true;
        // ... when the entry form opens it; empty: the same.
        QString druckTitelEingabe;
        // The captions of "&Suchen" and "&Parameter" where the family's
        // differ (button and context item alike).
        QString suchenTitel = QStringLiteral("&Suchen");
        QString parameterTitel = QStringLiteral("&Parameter");
    };

    // A button under a list: its component name, caption and hint.
    using Knopf = Navigatorknopf;
    // The form of one line, opened from the entry form's line buttons.
    struct Positionsform
    {
        QString name;
        QString titel;
        QList<Eingabefeld> felder;
        QList<Auswahlbindung> auswahlen;
        // A box the first line of an ordinary document does not show: the
        // header holds that line's box (box 44 of the first sheet).
        QString ohneErstePosition = {};
        // As Eingabe::speicherfehlerFrage; the line is also posted before its
        // check, with the same question.
        QString speicherfehlerFrage = {};
        // A post that fails on closing (after its message) closes the form
        // all the same, the line's change dropped; off: as
        // speicherfehlerFrage says.
        bool schliesstTrotzSpeicherfehler = false;
        // As Eingabe::hilfebreite and Eingabe::statusfarben.
        int hilfebreite = 500;
        std::optional<Statusfarben> statusfarben = {};
        // As Eingabe::fokusmarken and Eingabe::schmuck.
        bool fokusmarken = false;
        QList<Formschmuck> schmuck = {};
        // As Eingabe::seiten, Eingabe::reitergruppen and Eingabe::tippuebernahmen.
        QList<Seite> seiten = {};
        QList<Reitergruppe> reitergruppen = {};
        QList<Tippuebernahme> tippuebernahmen = {};
        // In the master record "Position hinzufügen" opens no line form: the
        // new line waits unposted until the entry form is closed.
        bool imMasterOhneFormular = false;
        // The carry-over line ("Übertrag") of the line form: sums of line
        // fields over the document's lines numbered below the one the form
        // shows (a new line: all lines before it), each shown in its caption
        // with two decimals and thousands dots; the line's own computation
        // reads them (Positionsformular::uebertrag).
        struct Uebertrag
        {
            QString feld;                  // of the lines
            QString steuerelement;         // the caption that shows it
        };
        QList<Uebertrag> uebertrag = {};
        // Fields a line copies from an earlier line of its document as its
        // form opens (a continuation sheet's summary, entered on the sheet's
        // first item): `vonZeile` answers the position of the line copied
        // from, none: the line keeps its own.
        struct Zeilenkopie
        {
            QStringList felder;
            std::function<std::optional<int>(int position)> vonZeile;
        };
        std::optional<Zeilenkopie> kopieVonZeile = {};
    };
    // A further list of lines on the entry form (the lines of `positionen`
    // have the grid row of the field table): a further line table or a
    // sub-line table of `tabellen` (its lines follow the current line), its
    // grid at its box and page, its buttons and its line form.
    struct Zeilengruppe
    {
        QString tabelle;
        QString steuerelement;             // the grid's component name ("DBGrid2")
        QString kasten;                    // the box it stands in
        int seite = -1;                    // the page it stands on; -1: as its box says
        QList<Spalte> spalten;
        // Under the grid: first, prior, next, last, add, delete, edit.
        QList<Knopf> knoepfe = {};
        Positionsform formular = {};       // no name: the grid alone edits
        bool bearbeitbar = false;          // typed into in the grid
        // "Bearbeiten" with no lines adds the first one (with its form).
        bool bearbeitenLegtAn = false;
    };
    // The entry form of one document.
    struct Eingabe
    {
        QString name;                      // the form's name ("frmCmr"), also for the pickers
        QString titel;
        QList<Eingabefeld> felder;
        QList<Auswahlbindung> auswahlen;
        QList<Spalte> positionsspalten;    // the grid of the lines
        // Under the grid: first, prior, next, last, add, delete, edit.
        QList<Knopf> positionsknoepfe;
        // The grid of the lines is typed into (as Zeilengruppe::bearbeitbar).
        bool positionenBearbeitbar = false;
        QList<Tippuebernahme> tippuebernahmen;
        QList<Textmenue> textmenues;
        // A deletion of a line the clerk cancels recounts the header as well.
        bool zaehlenNachAbbruch = false;
        // The boxes page by page, each page in a scroll box of its own
        // (Eingabeformular::seitenEinrichten); none: one scroll box.
        QList<Seite> seiten = {};
        Seitenreiter reiter = {};
        // Page controls among the boxes of the first page, each tab holding
        // boxes of its own (Eingabeformular::reitergruppenEinrichten).
        QList<Reitergruppe> reitergruppen = {};
        // The boxes show no titles: the form's captions say what each holds
        // (a declaration's text around its entries).
        bool ohneKastentitel = false;
        // The wheel scrolls the form wherever the pointer is, the status
        // bar included (Eingabeformular::setRadUeberall).
        bool radUeberall = false;
        // The form has no status bar: no help, no document in it.
        bool ohneStatusleiste = false;
        // The status bar stands at the top, under the menu, above the boxes.
        bool statusleisteOben = false;
        // A post that fails on closing (after its message) asks this, Yes /
        // No: Yes keeps the form open, No closes it with the record still in
        // edit for the register to post. Empty: the form stays open.
        QString speicherfehlerFrage = {};
        // F6 in the master record toggles a data edit in the fixed-field
        // list; off: the list is applied as it stands and the master is
        // edited like any document.
        bool festeFelderUmschalten = true;
        // Every check box of the form white on navy while it has the focus
        // (mitFokusmarken).
        bool fokusmarken = false;
        // The width of status panel 0, the box help, in pixels.
        int hilfebreite = 600;
        // Panels between the box help and the panel naming the document,
        // each showing its text (what the form's colours mean).
        QStringList statushinweise = {};
        // The status panels drawn in two colours; none: in the usual one.
        std::optional<Statusfarben> statusfarben = {};
        // The paper form's head, logos, notes, at their places among the boxes.
        QList<Formschmuck> schmuck = {};
        QList<Zeilengruppe> zeilengruppen = {};
        // Bars around the grid of lines adding lines of their own kind, and
        // the values of every other line added (field and value).
        QList<Zeilenleiste> zeilenleisten = {};
        QList<std::pair<QString, QString>> neueZeile = {};
    };
    // The dialog of the check of required boxes, shared by the entry form
    // (its own group) and the line form (the lines' group beside it).
    struct Pruefdialogart
    {
        QString name;
        QString titel;
        // The captions of a dialog several families share, in its order;
        // each family's check ticks those it finds. Empty: the captions of
        // the family's check.
        QStringList beschriftungen = {};
        // Captions of the shared dialog this family does not show.
        QStringList verborgen = {};
        // The line form's dialog shows the lines' group alone, the entry
        // form's hidden.
        bool gruppenEinzeln = false;
    };
    // One of the directions of a family kept in two pairs of tables
    // (Intrastat: arrivals and dispatches). A register works in one
    // direction, chosen when it is made; what the direction names replaces
    // the shared declaration's, the rest is shared.
    struct Richtung
    {
        QString name;
        QString titel;                     // the register's caption
        Tabellen tabellen;
        QString vorschlag;
        QString plausi;
        QList<Seitenart> seitenarten;
        // The line form's rows where the direction words or shows them
        // otherwise; none: the shared declaration's.
        QList<Eingabefeld> positionsfelder = {};
        // Added to the entry form's decorations (the mark of the direction).
        QList<Formschmuck> schmuck = {};
        // The print form's caption before the number; empty: the shared one.
        QString druckTitel = {};
    };

    Tabellen tabellen;
    Parameter parameter;
    Druck druck;
    Regie regie;
    Eingabe eingabe;
    Positionsform position;
    // Lists of sub-lines on the line form, under the line it shows
    // (Tabellen::unterpositionen), each as the entry form's further lists.
    QList<Zeilengruppe> positionsgruppen = {};
    Pruefdialogart pruefdialog;
    Pruefung pruefung;             // of the entry form; none: no check
    Pruefung positionsPruefung;    // of the line form; none: no check
    // The family's own logic at the engine's named points; none: the engine's.
    std::function<std::unique_ptr<Beleghaken>()> haken;
    QList<Richtung> richtungen;
    // The direction this declaration stands for (see inRichtung); empty: none.
    QString richtung;

    bool hatPositionen() const { return !tabellen.positionen.isEmpty(); }
    // Every line table, `positionen` first, then the further ones, then the
    // sub-line tables.
    QStringList zeilentabellen() const;
    // What the clerk calls the family's documents: the register's caption
    // without "Regiezentrum" ("Einheitspapier", "CMR-Frachtbrief").
    QString belegname() const;
    // The declaration as a register in that direction (an index into
    // `richtungen`) works with it.
    Belegart inRichtung(int index) const;
};

// The new document's field takes the day it is made ("dd.mm.yyyy"), or
// that day in the format (QDate's: "dd", "MM", "yy" for its parts).
Belegart::Neuwert heuteNeu(const QString &feld, const QString &format = {});
