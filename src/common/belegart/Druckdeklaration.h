#pragma once

#include "common/belegart/Druckpositionen.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Linierung;

// What a family declares about its print run, read by the run (Drucklauf)
// and its dialog (TfrmBelegdruck): how the lines are spread over sheets,
// what each kind of sheet carries, the choices and ticks of the dialog, the
// prompts and the running totals. Positions are constants in 0.1 mm from the
// sheet's top-left, as on the paper form.

// Lines per sheet: `ersteSeite` on the first sheet, `folgeSeite` on each
// further one (1 and 3 on the single administrative document, 11 and 11 on
// the CMR). A document without lines still has its first sheet.
struct Blattaufteilung
{
    int ersteSeite = 1;
    int folgeSeite = 3;

    int blaetter(int positionen) const;
    // The first line (from 1) of the sheet.
    int erstePosition(int blatt) const;
    // How many of the document's lines the sheet carries.
    int positionenAuf(int blatt, int positionen) const;
};

// Lines printed by the height they take rather than so many to a sheet
// (packing lists, delivery notes, orders): the sheet holds `zeilen` lines
// of `hoehe` from `y`, and each line's block (the first sheet kind's
// Blattart::posten, y counted from the block's top, alike on every sheet)
// takes what its entries print: the lines of a memo
// (Eintrag::Zeilen) and of a wrapped cell (Eintrag::Umbruch, measured in
// its font) one under the other, each pushing the entries after it down,
// then at least `nachlauf` lines more (the line of the texts beside them).
// A block that does not fit below the ones before moves whole to the next
// sheet, or with `teilen` goes on there with the lines that did not fit; a
// block taller than an empty sheet is always split.
// One row a record of a line table prints (Zeilentabelle), its entries at
// y 0. It takes `hoehe` of the sheet where it prints.
struct Tabellenzeile
{
    QList<Druckposition> posten;
    // Printed for the records for which these hold (Quelle::Position: the
    // record's fields).
    Bedingung bedingung = {};
    Bedingung zudem = {};
    // A row whose entries print nothing takes no room (a description line
    // left empty closes up).
    bool leerAuslassen = false;
    // Only where no row of the record before it printed.
    bool sonst = false;
    // Stays on the sheet of the row above, below the last line if need be
    // (a rule under the amounts).
    bool haengt = false;
};

// One of several line tables printed by lines one after the other
// (Zeilenbereich::tabellen), each record in the order of its position
// printing its rows one under the other. In a row a value (Quelle::Wert)
// named as a field of the table is the record's text without its outer
// blanks, "Zeile" the record's running number from 1.
struct Zeilentabelle
{
    // The document's line table (keyed by its number first); empty: the
    // header, one record.
    QString tabelle;
    QList<Tabellenzeile> zeilen;
    // The headings at y 0: at Zeilenbereich::kopfY on a sheet whose first
    // row is the table's, and, with `kopfhoehe`, where it begins below rows
    // of a table before it, taking that room; a table that would begin
    // there at or below `kopfgrenze` begins the next sheet instead.
    QList<Druckposition> kopf = {};
    int kopfhoehe = 0;
    int kopfgrenze = 0;
    // Room above its first row; below it, whether it printed rows or not.
    int abstand = 0;
    int abstandDanach = 0;
    // Printed only where this holds.
    Bedingung bedingung = {};
};

struct Zeilenbereich
{
    int zeilen = 0;     // 0: the lines are spread by count (Blattaufteilung)
    int y = 0;
    int hoehe = 40;
    int nachlauf = 1;
    bool teilen = false;
    // Several line tables one after the other, every row `hoehe` high;
    // none: the document's lines as blocks of Blattart::posten. A row that
    // would end below `unten()` begins the next sheet, the first table's
    // headings on a sheet without rows.
    QList<Zeilentabelle> tabellen = {};
    int kopfY = 0;
    // The lowest a row may end; 0: `zeilen` rows from `y`.
    int bis = 0;

    int unten() const { return bis > 0 ? bis : y + zeilen * hoehe; }
};

// The captions a print chooses by rank and language (Quelle::Beschriftung):
// a table read in the order of `ordnung`, one row a rank, one column per
// language; the header field `sprachfeld` holds the document's language
// letter and `spalten` names the column of each letter (upper case). A
// letter without a column prints no captions.
struct Beschriftungstabelle
{
    QString tabelle;
    QString ordnung;
    QString sprachfeld;
    QHash<QString, QString> spalten;
};

// The distance from one line's block to the next on a sheet, in 0.1 mm.
struct Postenabstand
{
    int abstand = 0;
    // A field of the parameter record (S_PARAME) holding the distance, read
    // anew for every line; empty, or a value below 1, takes `abstand`.
    QString parameterfeld;
};

// The job title of a sheet: "Razazu / Versand: " and the name, unless the
// form titles its jobs without that prefix; the document's number after it
// where the form says so.
struct Auftragstitel
{
    QString name;
    bool praefix = true;
    bool belegNr = false;
    // A set whose copies are jobs of their own: this text and the copy's
    // number after the name (" Seite:" gives "... Seite:2"); empty: none.
    QString satzKopie = {};
    // A set copy's title with the prefix even where the sheet's has none.
    bool satzPraefix = false;

    QString text(qint64 nummer, int kopie = 0) const;
};

// A back printed on blank paper after the job of its sheet: the question
// before it (information, OK and Cancel; Cancel leaves out this back alone)
// and its form. Each back is a job of its own, titled as its sheet. A duplex
// back instead joins the job of its copy of the set as the page after it,
// without a question, when the printer prints both sides, and is left out
// when it does not.
struct Blattrueckseite
{
    QString frage;
    std::function<const Linierung &()> formular;
    bool duplex = false;
    // The copies of the set it is the back of; empty: the sheet's.
    QList<int> kopien = {};
    // ... or every copy but these.
    QList<int> ohneKopien = {};

    bool fuerKopie(int kopie) const
    {
        return (kopien.isEmpty() || kopien.contains(kopie)) && !ohneKopien.contains(kopie);
    }
};

// One kind of sheet of a print (the first sheet, the continuation sheets).
struct Blattart
{
    QString seitenart;               // the row of the print settings; empty: the family's first
    Auftragstitel auftrag;
    // The whole page moved on top of the page kind's offsets: x to the
    // right, y down (a form printed 23 mm higher: {0, -230}).
    QPoint verschiebung;
    // The declared contents alone moved against the form (x to the right,
    // y down); what the medium draws stays where it is.
    QPoint datenVersatz;
    // ... on blank paper, where the form is drawn in the same run and each
    // value stands in its box as drawn, below the caption: the contents moved
    // as a whole (none: datenVersatz there too) and the boxes (by their
    // gate) that need it moved further.
    std::optional<QPoint> datenVersatzWeiss = {};
    QHash<int, QPoint> kastenVersatzWeiss = {};
    // Drawn first on blank paper; none: the medium draws no form.
    std::function<const Linierung &()> formular;
    // Written before the lines, with the line cursor on the sheet's first line.
    QList<Druckposition> kopf;
    // One line's block, each the distance lower than the one before.
    QList<Druckposition> posten;
    // Blocks placed by the lines they print; none: by the distance.
    Zeilenbereich zeilen = {};
    // Printed by lines: a block of the header after the last line's (the
    // remarks), measured as a line's block and kept whole. Where it does not
    // fit below the last line it goes on a sheet of its own, which carries
    // the head and this block alone; a block that prints nothing takes no
    // room. The first sheet kind's counts on every sheet.
    QList<Druckposition> schluss = {};
    // Written with the line at its place on the sheet (entry 0: the sheet's
    // first line), at the table's own positions, not moved by the distance:
    // a box of each line gathered at the sheet's foot.
    QList<QList<Druckposition>> postenStellen = {};
    // Written after the lines.
    QList<Druckposition> fuss;
    // The progress bar after the job began, the form, the head, the lines
    // and the foot.
    QList<int> fortschritt{20, 40, 60, 80, 100};
    // The tick of the dialog (Druckhaekchen::name) without which the sheet
    // is left out, prompts and all; empty: always printed.
    QString haekchen = {};
    // The question before the sheet (information, OK and Cancel; Cancel
    // leaves this sheet out and the run goes on).
    QString frage = {};
    // Printed once whatever its row's copies.
    bool einmal = false;
    // Blank paper: the sheet as a set of copies, each a page of the sheet's
    // job, page c drawn with `satzFormular(c)` and filled as copy c of the
    // set (Druckkontext::kopie); 0: one page with `formular`.
    int satz = 0;
    std::function<const Linierung &(int kopie)> satzFormular = {};
    // Where Razazu.ini keeps the number of copies of the set (it holds in
    // place of `satz`, which stays its default); empty: `satz`.
    QString satzSchluessel = {};
    // Each copy of the set is a job of its own rather than a page of one.
    bool satzJeAuftrag = false;
    // While this tick is set the set is pre-printed: blank paper gets the
    // data alone, each copy a plain job without backs.
    QString vorgedrucktHaekchen = {};
    // Copies of the set left out entirely (nothing drawn, no page) while a
    // tick of the dialog (Druckhaekchen::name) is off: copy -> tick.
    QHash<int, QString> satzHaekchen = {};
    // Blank paper: the backs after each job of the sheet, in their order.
    QList<Blattrueckseite> rueckseiten = {};
    // Printed only for documents for which this holds (a page of one kind
    // of document); otherwise left out, prompts and all.
    Bedingung bedingung = {};
    // The distance of its lines' blocks; 0: the family's (Druck::abstand).
    int abstand = 0;
    // Sheets of this kind printed one after the other in a copy are the
    // pages of one job (an attachment's pages); the first of them begins
    // it. Copies follow each other per document (Kopienfolge::JeBeleg).
    bool fortsetzung = false;
};

// How the copies of each sheet's page kind follow one another.
enum class Kopienfolge {
    JeBeleg,   // the sheets again for each copy of the first sheet's page kind: 1, 2, 1, 2
    JeBlatt,   // each sheet's copies (of its own page kind) before the next sheet: 1, 1, 2, 2
};

// The choice of sheets ("Alles", "Druck von Seite bis Seite :", "Seite :").
enum class Blattwahl {
    Keine,        // the dialog offers none: every sheet
    Verweigern,   // a range that cannot be printed is refused with a message
    VonEinmal,    // a first sheet past the last prints the first sheet once
};

// A question before printing ("Bitte Formular ... einlegen !"), information
// with OK and Cancel.
struct Aufforderung
{
    enum class Blaetter { Alle, Erstes, Folgende };
    enum class Wann {
        EinmalJeLauf,   // before the first sheet of the run it applies to
        JedesBlatt,     // before every sheet it applies to (all its copies)
    };
    // Empty: nothing is asked, the printer set-up (druckerWahl) alone.
    QString text;
    int medium = -1;               // only on this medium of "Ausdruck auf"; -1: any
    Blaetter blaetter = Blaetter::Alle;
    Wann wann = Wann::EinmalJeLauf;
    // After OK the printer set-up; the printer chosen there prints the rest
    // of the run.
    bool druckerWahl = false;
    // Cancel ends the run and closes the dialog; false: the dialog stays open.
    bool abbruchSchliesst = true;
    // Only for these choices of sheets (Druckjob::Bereich); empty: any.
    QList<int> bereiche;
    // The printer set-up (druckerWahl) before the question rather than after
    // its OK.
    bool druckerVorher = false;
    // The text's "%1" is the number of sheets the lines fill (0 for a
    // document without lines): "Bitte legen Sie %1 Formular(e) ... ein!".
    bool blattzahl = false;
    // Asked as a question with Yes and No (Yes prints) rather than as
    // information with OK and Cancel.
    bool jaNein = false;
    // Only before sheets of these page kinds (Blattart::seitenart); empty:
    // any.
    QStringList seitenarten = {};
    // Cancel leaves out the rest of the copy rather than ending the run: the
    // next copy prints whole, with its prompts (sheet by sheet in copies:
    // the rest of that sheet's copies).
    bool abbruchEndetKopie = false;
};

// A choice of the dialog (a radio group): a layout, the orientation. The
// index chosen is the value of its name for the positions ("0", "1", ...).
struct Druckwahl
{
    QString name;                  // the radio group's component name
    QString titel;
    QStringList eintraege;
    // Where the choice is kept in Razazu.ini, written at each click; "-1"
    // (the default) shows no choice. Empty: not kept, the first item chosen.
    QString iniSchluessel;
    // What no choice counts as when printing: an item, or, with a message,
    // a refusal: "OK" shows it as a warning and the dialog stays open.
    int ohneWahl = 0;
    QString ohneWahlMeldung = {};
    // What the key holds before it was ever written.
    QString vorgabe = QStringLiteral("-1");
    // A stored value past the last item chooses the last item (else none).
    bool darueberLetzter = false;
    // Kept and written like any choice, but not shown (nothing reads it).
    bool verborgen = false;
};

// A tick of the dialog, kept in Razazu.ini ("1" or "0") and the value of its
// name for the positions.
struct Druckhaekchen
{
    QString name;                  // the check box's (or check item's) component name
    QString titel;
    QString iniSchluessel = {};    // empty: not kept, `vorgabe` at every opening
    bool vorgabe = false;
    // A check item of this menu of the dialog's menu bar (its caption)
    // rather than a check box.
    QString menue = {};
    // Ticked and usable only when one of these header fields holds text,
    // else unticked and off; set when the dialog finds its document.
    QStringList nurMitText = {};
};

// A total run from sheet to sheet: after each line its field is added (read
// as a number, thousands dots aside; empty counts 0). On a sheet the value
// `uebertrag` is the total of the lines on the sheets before it, `summe`
// that total with the sheet's lines; every copy of a sheet shows the same.
struct Laufsumme
{
    QString feld;
    QString uebertrag;
    QString summe;
    // What refuses the print when a line's value is no number ("%1": the
    // line, from 1); empty: the engine's message naming line and value.
    QString fehlermeldung = {};
};

// One pass of a print over the document's sheets. A document made out on
// two paper forms in turn (the main forms, then their continuation forms)
// goes through its sheets once for each, with the pass's own sheet kinds,
// prompts and running totals. A pass prints while every choice it names
// (Druckwahl::name) holds one of its items; the next pass follows when it
// ends, a run that stops (a prompt cancelled) ends them all.
struct Durchgang
{
    QList<Blattart> blattarten;
    QList<Aufforderung> aufforderungen = {};
    QList<Laufsumme> summen = {};
    QHash<QString, QList<int>> nurBeiWahl = {};
};

// A print filled in a font of its own, whatever the clerk's print font: its
// face, style and height in mm (a pre-printed form's typewriter face).
struct Druckschrift
{
    QString name;
    print::FontStyles stil = {};
    double hoehe = 4;
};
