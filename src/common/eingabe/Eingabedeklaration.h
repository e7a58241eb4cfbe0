#pragma once

#include "common/eingabe/Feldart.h"
#include "common/eingabe/Stil.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// An entry form as data: which control edits which field, what it says in
// status panel 0, which lookup F9 or its button opens and what the lookup's
// choice fills. The engine (Eingabeformular) builds and binds the controls
// from it; the control names are part of the interface (fixed-field lists,
// pickers writing by name).

// " - (hier besteht eine Übernahmemöglichkeit)" after a box's help text:
// the box has a lookup.
QString mitUebernahme(const QString &hilfe);

enum class Datenquelle { Kopf, Positionen, Parameter };

enum class Blaettern {
    Keins,
    NachOben,           // entering the control scrolls the form to the top
    ScrollDelta,        // leaving it scrolls so work goes on in the upper three quarters
    BetretenAuf,        // entering it scrolls the form to the position blaetternAuf
    VerlassenAuf,       // leaving it scrolls the form to the position blaetternAuf
    KlickAuf,           // a click on it (a caption, a picture) scrolls the form to blaetternAuf
};

// Where a box stands on its paper form: its ruling rectangle, x and y in
// 0.1 mm from the sheet's top-left as the print draws it. The entry form
// cuts its grid at the edges of all its boxes' rectangles, so boxes stand
// side by side where the paper has them side by side, and share the width
// as the paper does.
struct Papierplatz
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool leer() const { return x2 <= x1 || y2 <= y1; }
};

// A memo's limits: at most so many lines and so many characters a line of
// the clerk's making. A change beyond them (typing, pasting, lines a picker
// appends) loses what it brought in past the limit, and the message says
// so; a text shown from the store keeps what it holds. 0: no limit.
// Apart from these, `zeichen` limits the text as typed: once it holds so
// many characters (a line break counting two, as the store keeps it), a
// typed character of the class `begrenzt` ("[0-9]"; empty: any) is dropped
// with a beep; other keys pass, as far as the memo's text field holds them
// (ui::DataMemo).
struct Memogrenze
{
    int zeilen = 0;
    int zeichenJeZeile = 0;
    QString meldung = {};
    int zeichen = 0;
    QString begrenzt = {};

    bool leer() const { return zeilen <= 0 && zeichenJeZeile <= 0 && zeichen <= 0; }
};

// One control of the form, in tab order.
struct Eingabefeld
{
    QString steuerelement;      // "DBEdit3"
    QString feld;               // "F1_1"
    QString kasten;             // the box it stands in ("1 Anmeldung"); rows of one box go together
    // The box's place on the paper form, given on (one of) its rows; a box
    // without one goes below the placed ones, across the whole width.
    Papierplatz platz = {};
    QString hilfe = {};         // status panel 0 while the control has the focus
    // ... followed by the text this control shows as the focus comes (the
    // name typed into a box beside it); empty: the help alone.
    QString hilfeMitTextVon = {};
    QString auswahl = {};       // the lookup button F9 clicks (Auswahlbindung::knopf); empty: none
    Feldtyp art = Feldart::Edit;    // the kind and its options (Feldart.h)
    Datenquelle quelle = Datenquelle::Kopf;
    bool nurLesen = false;      // read-only, no tab stop, red font (counters)
    bool verborgen = false;
    bool nebenVorigem = false;  // on the line of the previous control of its box, else on a line below
    Blaettern blaettern = Blaettern::Keins;
    int blaetternAuf = 0;       // the position of BetretenAuf, VerlassenAuf and KlickAuf
    bool verlassenBucht = false;    // leaving it posts its record when that is in edit or insert
    QString beschriftung = {};  // a check box's caption, a radio group's title, a caption's text
    // At most so many characters (a memo: so many fit a line; a caption: as
    // wide as an edit of so many, a column head); 0: the field's size.
    int maxZeichen = 0;
    int zeilen = 0;             // a memo: so many lines high; 0: three
    // On a form with pages: the page its box stands on (an index into the
    // pages), given on (one of) the box's rows; -1: the page that lists the
    // box, else the first.
    int seite = -1;
    // Leaving it forwards (Tab, Enter) shows this page with the focus in its
    // first field; -1: the page stays (unless it is the page's last field).
    int zeigtSeite = -1;
    // The box's title where it is not the box's name (boxes titled alike on
    // one form keep apart by their names), given on (one of) its rows; an
    // empty title: the box shows none.
    std::optional<QString> kastentitel = {};
    // How the control looks where it differs from the form's fonts.
    Stil stil = {};
    // How its box's title looks, given on (one of) the box's rows; none: as
    // the form's box titles.
    std::optional<Stil> titelstil = {};
    Memogrenze grenze = {};
    // Its line stands level with the line of this control in the box beside
    // (a gap above it grows as far as needed), however the boxes wrap.
    QString aufHoeheVon = {};
    // The lines named by their controls with the same name here share their
    // columns: the n-th control of each as wide as the widest of them; a line
    // shorter than the longest leaves its last one free (a head running on
    // over the columns).
    QString gleicheSpalten = {};
    // A grid of lines (Feldart::Positionsliste): the line table it lists,
    // by its own data source; empty: `positionen`.
    QString zeilentabelle = {};
    // Tab comes to it from this control instead of from the row declared
    // before it: rows laid out in the paper's column order but typed in the
    // clerk's (goods rows in the order read off the packages). Rows taking
    // the focus from each other form one run, followed from its first.
    QString tabNach = {};
    // Enter does nothing in it (a page's last box, where the clerk goes on
    // by Tab or a click).
    bool enterBleibt = false;
    // A click on it puts the focus into this control (a read-only number
    // before the first input); empty: none.
    QString klickFokus = {};
    // An edit of a number shows it in this display pattern ("0.000":
    // "0,960"); empty: as the field shows it.
    QString format = {};
    // It stands in the gap of blanks in the caption of this option group's
    // button (its place in the group), one blank clear of the words on
    // either side ("Nach ____ Tagen"), as the paper puts it.
    std::optional<std::pair<QString, int>> inLuecke = {};
    // The name its messages give the box ("'abc' ist kein gültiger Wert für
    // das Feld 'Gesamtpreis'.") where the caption beside it does not say it
    // (one caption before several edits); empty: that caption, else the
    // box's name. Never the field's name (Feldbezeichnung.h).
    QString bezeichnung = {};
    // What the box holds where the caption before it on its line (else its
    // box's name) names its row rather than it: a currency beside an
    // amount, a goods column. Its messages then name it by both,
    // "Währung (Warenwert für SVS/RVS/INTRASTAT)" (`inhaltsbezeichnung`).
    QString inhalt = {};
    // The message for whatever its edit refuses, where the form has one of
    // its own ("Feld 'Zollwert' enthält ungültige Daten!"); empty: the
    // engine's, naming the box.
    QString ungueltig = {};
};

// The lines named by these controls share their columns (gleicheSpalten).
QList<Eingabefeld> mitGleichenSpalten(QList<Eingabefeld> felder, const QStringList &zeilen);

// The rows with every box's title in the style (a form whose titles all
// look alike).
QList<Eingabefeld> mitTitelstil(QList<Eingabefeld> felder, const Stil &stil);

// A decoration of a form, placed on the paper form's grid like the boxes:
// the paper form's head and title, a framed note, a logo, a picture.
enum class Schmuckart {
    Zeilen,     // the lines one under the other (a head, a note)
    Logo,       // each line (a letter) in a frame of its own, side by side at the right
    Ellipse,    // the first line in an ellipse filled with the form's background
    Bild,       // the picture `bild`
    Leerkasten, // a box of the paper form left empty: framed, titled `kasten`
};

// A line of a decoration: its text and look; named, where anything finds it.
struct Schmuckzeile
{
    QString text;
    Stil stil = {};
    QString name = {};
};

struct Formschmuck
{
    QString name;               // the decoration's component name
    Papierplatz platz;
    QList<Schmuckzeile> zeilen = {};
    Schmuckart art = Schmuckart::Zeilen;
    bool rahmen = false;        // Zeilen: framed (a note)
    // It stands as the box of this name: shown with the page that lists it,
    // found as a box; empty: on the first page's grid.
    QString kasten = {};
    QString bild = {};          // Bild: the picture's file or resource
    // Logo: each letter's frame (empty: as its letter needs, with room);
    // Bild: the size shown (empty: the picture's own); Leerkasten: its
    // least height (empty: its title's).
    QSize groesse = {};
};

// "EUROPÄISCHE GEMEINSCHAFT" (Arial, 10 points, bold, black) at its place.
Formschmuck gemeinschaftKopf(const Papierplatz &platz);

// The table with every check box white on navy while it has the focus
// (forms that mark them all); partners its rows declare stay.
QList<Eingabefeld> mitFokusmarken(QList<Eingabefeld> felder);

// The row with its box under another title (boxes titled alike keep apart
// by their names); an empty title shows none.
inline Eingabefeld mitKastentitel(Eingabefeld feld, const QString &titel)
{
    feld.kastentitel = titel;
    return feld;
}

// The row with its control in the style.
inline Eingabefeld mitStil(Eingabefeld feld, const Stil &stil)
{
    feld.stil = stil;
    return feld;
}

// Where the focus goes after a lookup.
enum class FokusDanach { Naechstes, Unveraendert, Ziel, ZielAmEnde };

// One column (or several, put together by a pattern) of a lookup's choice
// going into one control.
struct Zuordnung
{
    QString steuerelement;
    QStringList spalten;
    QString muster = {};        // "%1 %2", "%1-%2-"; empty: the first column as it is
    int zeichen = -1;           // only the character at this index of the first column; -1: all of it
    // Further controls for the value: the first empty one of `steuerelement`
    // and these takes it; when all hold text, it replaces the last one's.
    QStringList sonstIn = {};
    // A memo: each column appended as a line of its own (empty ones too)
    // after what it holds, in one change.
    bool zeilenAnhaengen = false;
    // A row without the (first) column leaves the control as it is (a
    // second lookup behind the first found nothing).
    bool nurMitSpalte = false;
    // The columns that hold text, each followed by the text of the same
    // index here; an empty column is left out with its text (a name line
    // "Name1, Name2, Name3" of the parts a customer has). Empty: as above.
    QStringList nachGefuelltem = {};
};

// The columns of a lookup's row into the controls, one for one in order
// (the lines of an address box).
inline QList<Zuordnung> zeilenweise(const QStringList &spalten, const QStringList &steuerelemente)
{
    QList<Zuordnung> zuordnungen;
    for (int i = 0; i < steuerelemente.size() && i < spalten.size(); ++i)
        zuordnungen << Zuordnung{steuerelemente[i], {spalten[i]}};
    return zuordnungen;
}

// Where a picker stands against its entry form: the form's top-left corner
// moved by x to the right and y down; with `abKnopf` the lookup button's top
// on the form is added to y (so far below the button).
struct Pickerversatz
{
    int x = 0;
    int y = 0;
    bool abKnopf = false;
};

// A lookup: its button, the registered lookup it opens, how that is asked,
// what its choice fills.
struct Auswahlbindung
{
    QString knopf;              // the button's component name; F9 rows name it
    QString auswahl;            // the registered lookup ("AuswahlLand")
    QString nebenSteuerelement; // the button stands right of this control
    int tag = 0;                // the picker writes by this Tag itself
    QString index = {};         // positioning order handed to the lookup
    QString listenordnung = {}; // the order it then lists in; empty: the positioning order
    QString startSteuerelement = {};   // its text is the start value; empty: the F9 control's
    QString titelZusatz = {};
    QList<Zuordnung> zuordnungen = {};
    // Where the focus goes after a row taken; a cancelled lookup leaves the
    // keyboard in the box it came from, unless one of the two below says.
    FokusDanach fokus = FokusDanach::Naechstes;
    QString fokusZiel = {};
    bool fokusAuchNachAbbruch = false;  // a cancel moves on as a row taken does
    QString fokusNachAbbruch = {};      // a cancel puts the focus here (the box's first line)
    // An option under which the focus stays where it is instead, asked each time.
    bool (*fokusBleibtWenn)() = nullptr;
    // ... or goes to this control instead, under that option; empty: it stays.
    QString fokusZielWenn = {};
    bool buchen = true;         // the record is posted after the dialog
    bool tasteBeimDruecken = false;   // F9 acts on press instead of release
    QString hinweis = {};
    // The picker stands so many pixels right of the form's left edge, above
    // or below its button (DialogTopNearButton); none: where it opens itself.
    std::optional<int> nebenKnopf = {};
    // The picker stands at this place against the form instead; none: as
    // nebenKnopf says.
    std::optional<Pickerversatz> vomFormular = {};
    // The focus moves on before the lookup opens, so leaving the box (its
    // type-ahead, say) is done with before the choice is written; a cancel
    // gives the box the keyboard back (fokusAuchNachAbbruch: it stays moved).
    bool fokusVorher = false;
    // The record goes into edit state and is posted only when a row is
    // chosen; a cancelled lookup leaves it as it was.
    bool nurNachWahl = false;
    // The button as tall as the control beside it (a memo the lookup adds
    // lines to).
    bool knopfHoch = false;
    // The lookup opens on the first row whose columns hold these controls'
    // texts (column, control), in the order it lists; on its last row when
    // none does. Empty: as `index` says.
    QList<std::pair<QString, QString>> startZeile = {};
    // The picker's top-left corner on the screen, whatever the form's place;
    // none: as the fields above say.
    std::optional<QPoint> aufDemBildschirm = {};
};

// How leaving a type-ahead box counts the records that match.
enum class Tippaufloesung {
    EigenerText,        // filtered by the box's own text first (another box may have filtered since)
    FilterWieGesetzt,   // with the filter as it stands: the last one any type-ahead set
};

// Type-ahead into a table of the data module: each change of the box's
// text (not empty) filters the table by the start of a key; leaving the box
// with a text resolves it: one record fills the boxes, several offer the
// chooser, none gets the message and the box keeps what was typed. The
// record is posted afterwards; the table keeps the filter.
struct Tippuebernahme
{
    QString steuerelement;
    QString tabelle;            // the registered type-ahead table ("Land")
    QString schluessel;         // the table's field the text filters ("LKZ", "Land")
    QList<Zuordnung> zuordnungen;
    Tippaufloesung aufloesung = Tippaufloesung::EigenerText;
    QString keinTreffer = QStringLiteral("Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!");
};

// A button beside a control that pops up, at the mouse, a menu of texts to
// put in front of the control's text (or after it); the record goes into
// edit state and is not posted, and each choice adds its text once more.
// The items are named after the menu with their number (PopupMenu14_11).
struct Textmenue
{
    QString knopf;
    QString menue;
    QString steuerelement;
    QList<std::pair<QString, QString>> eintraege;   // the item's caption, the text it adds
    bool voran = true;
};

// A page of a form whose boxes are shown page by page, each page in a
// scroll box of its own: its tab's caption, the boxes on it (or the rows
// name their page, Eingabefeld::seite), and, where its tab shows only for
// some documents, the header field and the values for which it shows
// (compared without regard to case). Leaving the last field of a page goes
// on to the next page.
struct Seite
{
    QString titel;
    QStringList kaesten = {};
    QString nurWennFeld = {};
    QStringList nurBeiWerten = {};
};

// A page control standing among a form's boxes like a box of its own (the
// parties of a declaration, a tab each): at its place on the paper layout,
// framed and titled where it has a title, each tab holding the boxes it
// lists (a box alone on a tab of its caption shows no title of its own),
// the tab `erste` in front when the form opens. Its row of tabs is as wide
// as its tabs, so each can be reached; a field that gets the focus by the
// form (a check's gap) brings its tab to the front.
struct Reitergruppe
{
    QString name;               // the page control's component name ("PageControl1")
    QString titel = {};         // of the frame around it; empty: no title
    Papierplatz platz = {};
    QList<Seite> seiten = {};
    int erste = 0;
    // The buttons of the lists on its tabs stand under the page control as
    // one navigator of this name, those of the tab shown; empty: each list
    // keeps its buttons under its grid.
    QString navigator = {};
};

// How the tabs of a form's pages look: as a row of buttons, the pressed one
// the page shown, each so many pixels wide (0: as its caption needs).
struct Seitenreiter
{
    bool knoepfe = false;
    int breite = 0;
};

enum class Pruefart {
    Leer,       // the (one) field is empty
    AlleLeer,   // every field of the list is empty
    EinesLeer,  // at least one field of the list is empty
};

// A condition over the current texts of the form's controls, named by field.
struct Pruefregel
{
    Pruefart art;
    QStringList felder;
};

inline Pruefregel leer(const QString &feld)
{
    return {Pruefart::Leer, {feld}};
}
inline Pruefregel alleLeer(const QStringList &felder)
{
    return {Pruefart::AlleLeer, felder};
}
inline Pruefregel einesLeer(const QStringList &felder)
{
    return {Pruefart::EinesLeer, felder};
}

// One point of a check of required boxes: its caption in the check dialog,
// ticked while its rule holds, and the gap it makes (by default the same
// rule). The first gap found, in the order of the points, gets the focus:
// the first field of an "empty" or "all empty" rule, the first empty field
// of an "any empty" one.
struct Pruefpunkt
{
    QString beschriftung;
    Pruefregel regel;
    std::optional<Pruefregel> luecke = {};   // the gap, where it differs from the ticked rule
    bool keineLuecke = false;                // only ticked: never stops the form
    // The field whose control gets the focus for this gap (the box's first
    // line, whichever line is empty); empty: as the rule says.
    QString fokus = {};
};

// The check of required boxes of one form: its points and the title of
// their group in the family's check dialog.
struct Pruefung
{
    QString gruppe = QStringLiteral("Nicht ausgefüllte Felder sind markiert!");
    QList<Pruefpunkt> punkte;
    // Where the focus looks after the dialog when that differs from the
    // points: the first rule that holds (an empty box, say, that is no gap
    // by itself); none: the first gap of the points.
    QList<Pruefregel> fokusfolge = {};

    bool leer() const { return punkte.isEmpty(); }
};

// A bar across the grid of lines, above or below it, whose button adds a
// line preset with its values (an opening or a closing text among the goods
// lines). Over the bar the help panel empties, over its button it shows
// `hilfe`.
struct Zeilenleiste
{
    QString knopf;              // the button's name ("sbAnfangstext")
    QString titel;
    QString hilfe;
    bool unter = false;         // right below the grid; off: at the top of its box
    QList<std::pair<QString, QString>> werte;   // field and value of the line it adds
};
