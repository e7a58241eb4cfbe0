#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

// The kinds of input the entry forms and the master forms are made of, and
// what each kind needs to know. Both engines build and bind a field's
// control from its Feldtyp (Feldbau.h) and place it as their own layout
// says; the behaviours between fields (exclusive groups, dependent fields,
// computed fields, focus marks) are wired by Feldverhalten.

enum class Feldart {
    Edit,
    Memo,               // several lines; Enter starts a new line in it
    Kontrollkaestchen,  // a check box storing one of two values
    Positionsliste,     // the grid of the lines (entry forms, with their navigator)
    Optionsgruppe,      // radio buttons, each storing a code of its own
    Werteliste,         // a combo box whose items store a code of their own
    FesteListe,         // a combo box of fixed items storing the item's text
    Auswahl,            // a combo box over the rows of another table, storing a key
    JaNeinPaar,         // "JA" and "NEIN" boxes storing J, N, or V for no answer
    Beschriftung,       // a caption (word-wrapped), bound to no field
    Markup,             // a caption with style tags and "<br>", bound to no field
};

// One item of a list: the text shown and the value stored. Values that
// earlier versions stored for the same item are read as it as well.
struct Werteintrag
{
    QString text;
    QString wert;
    QStringList auchGelesen = {};
};

// The list of an Auswahl: rows of another table, the field the combo
// stores and the fields it shows.
struct Auswahlliste
{
    QString tabelle;           // "S_LANDBZ"
    QString schluessel;        // the list's field the combo stores: "Land"
    QString anzeige;           // the shown fields: "Bez" ("Bedeutung;Lieferb": all in the open list)
    QString schluesselIndex;   // order once left: the stored field's index (empty: primary key)
    QString namensIndex;       // order while open and for the type-ahead (empty: none)
    bool buchstabensuche = false;   // a letter moves to the first name at or after it
    bool namensIndexBeimBetreten = false;   // entering the box already orders it by name
    int klappbreite = 0;       // the open list's width in pixels, however narrow the box (0: the box's)
};

// A field computed from others: whenever one of the source fields changes
// (or a record is shown), the rule gets their shown values in order and
// its answer is written into the field as if typed; no answer leaves the
// field as it is (a source that is no number). A source's text whose answer
// the field would refuse is refused in the source, with the field's message.
struct Rechenregel
{
    QStringList quellen;
    std::function<std::optional<QString>(const QStringList &werte)> regel;
    // Leaving its edit puts the rule's answer back over whatever was typed
    // into it (a total that is always derived); off: typed text stays until
    // a source changes.
    bool festNachVerlassen = false;
    // A record shown computes the field where a source shows something else
    // than the form showed before; off: only a source changed in the record
    // (typed, taken over) does, and a record is shown as stored.
    bool beimZeigen = true;
};

// What a rule computed while typing answers: the text for its field, none
// (the field stays), or that a source is no valid input.
struct Tippwert
{
    std::optional<QString> wert = {};
    bool ungueltig = false;
};

// A field computed as the clerk types, key by key, in the box of any of its
// source fields (named by field, not by control): the rule gets the
// sources' shown texts in order and its answer goes into the field's
// record; an invalid input (also one its box refuses where the rule would
// compute) gets `meldung` and the field stays, as does the source's field
// at the last value it took. A record shown or written otherwise leaves the
// field as it was stored.
struct Tipprechnung
{
    QStringList quellen;
    std::function<Tippwert(const QStringList &werte)> regel;
    QString meldung;
};

// The boxes of one kind a typed total is made of (Tippsumme): whole numbers
// of up to `stellen` digits with their sign, or the digits after a decimal
// comma, at most `stellen` of them ("5" is 0,5, "25" 0,25). An empty box
// counts 0.
struct Summenteil
{
    QStringList boxen;
    bool nachkomma = false;
    int stellen = 10;
};

// A total kept as the clerk types, key by key, in any of its boxes: the
// total box shows the sum of all of them (whole parts alone: a count, else
// with its decimal comma). A text that is no such number, or with which
// the total would not fit its box, gets `meldung` at once: the text stays
// in the box and the clerk in it, typing on where he was; the total keeps
// its text, and the box's field the last number it took (Esc brings back
// the one from before the first key). The text is never stored.
struct Tippsumme
{
    QList<Summenteil> teile;
    QString meldung;
};

// The shown texts of a form's boxes, by control name.
using Formtexte = std::function<QString(const QString &steuerelement)>;

// What a rule makes of a form's boxes: new texts (written where they differ
// from what a box shows) and groups of boxes marked as failing the rule or
// not (fehlerMarkieren).
struct Regelergebnis
{
    QList<std::pair<QString, QString>> texte = {};
    QList<std::pair<QStringList, bool>> marken = {};
};

// A rule run as the clerk leaves an edit: `pruefen` answers the refusal of
// the typed text (empty: taken; refused, the clerk stays and nothing is
// written), `rechnen` what follows once it is taken (none: nothing). With
// `buchen`, the record of the edit is posted afterwards.
struct Verlassensregel
{
    std::function<QString(const Formtexte &texte, const QString &getippt)> pruefen = {};
    std::function<std::optional<Regelergebnis>(const Formtexte &texte)> rechnen = {};
    bool buchen = false;
};

// A field's kind and the options of that kind. Plain kinds are written by
// name (.art = Feldart::Memo); the others through the functions below
// (.art = jaNein(), .art = optionsgruppe({...})).
struct Feldtyp
{
    Feldtyp(Feldart art = Feldart::Edit) : art(art) {}
    operator Feldart() const { return art; }

    Feldart art;
    // Kontrollkaestchen: the value written when ticked and when not; more
    // values read as ticked or unticked may follow after ';' ("j;J").
    QString wahr = QStringLiteral("True");
    QString falsch = QStringLiteral("False");
    // Optionsgruppe, Werteliste, FesteListe (text only), JaNeinPaar (its two boxes).
    QList<Werteintrag> werte = {};
    QString ohneWahl = {};          // JaNeinPaar: stored when neither box is ticked
    bool freierText = false;        // FesteListe: other text may be typed as well
    int spalten = 1;                // Optionsgruppe: the buttons in so many columns
    Auswahlliste liste = {};        // Auswahl

    // Kontrollkaestchen: boxes with the same group exclude each other; the
    // controls named in abhaengige are usable only while this box is
    // ticked and are emptied when it is not (see abhaengigeLeeren).
    // Optionsgruppe: they are off while the group holds a value of
    // sperrtBei. Both hold also for a record as it is shown.
    QString gruppe = {};
    // Kontrollkaestchen: linked to this box, each the opposite of the other:
    // a click on one sets the other as a click would (unticking one ticks
    // its partner), so that after any click exactly one is ticked; a record
    // showing neither keeps both until the first click.
    QString gegenstueck = {};
    QStringList abhaengige = {};
    // Kontrollkaestchen: white on navy while focused, together with the
    // captions of these control names (a box's name: the box's title).
    bool fokusMarke = false;
    QStringList partner = {};
    // Any field: while it has the focus, these controls stand white on navy
    // as focus marks do (the mark of "another service" while its name is typed).
    QStringList markiert = {};
    // Kontrollkaestchen: once the focus has left it, the box stands in the
    // border colour (clActiveBorder), a mark of the boxes gone through.
    bool verlassenMarkiert = false;
    // Beschriftung, Markup: a click on the caption toggles this check box.
    QString schaltet = {};
    // Beschriftung: a picture (an arrow down the form) in place of text.
    bool bild = false;
    // Positionsliste: Tab and Enter stop in it, in the table's order, as in
    // any box; off: only a click puts the focus into it.
    bool tabstopp = false;

    // Edit: the edit mask ("!00;1; ": two digits); empty: none.
    QString maske = {};

    std::optional<Rechenregel> rechnung = {};
    std::optional<Tippsumme> tippsumme = {};
    std::optional<Tipprechnung> tipprechnung = {};
    std::optional<Verlassensregel> verlassen = {};
    // Edit: at most so many characters as typed, each matching `tippZeichen`
    // (a character class, "[0-9]"; empty: any); 0: as its field allows. A
    // text the form writes is not cut.
    int tippLaenge = 0;
    QString tippZeichen = {};
    // Kontrollkaestchen, Optionsgruppe: off, the dependent controls keep
    // their values when switched off.
    bool abhaengigeLeeren = true;
    // Optionsgruppe: the values that switch its abhaengige off.
    QStringList sperrtBei = {};
    // Kontrollkaestchen: its abhaengige are off while it is ticked instead
    // (acting for another, a clerk gives no telephone or signature).
    bool sperrtAngekreuzt = false;
};

// A check box storing the two values ("J"/"N", "j"/"n", "True"/"False").
Feldtyp kontrollkaestchen(const QString &wahr, const QString &falsch);
// A text flag: "J" ticked, "N" not.
Feldtyp jaNein();
// The check box white on navy while it has the focus, with the captions of
// these control names or boxes.
Feldtyp fokusmarke(Feldtyp typ, const QStringList &partner = {});
// The check box linked to its partner box, each the opposite of the other.
Feldtyp gekoppelt(Feldtyp typ, const QString &gegenstueck);
// "JA" stores "J", "NEIN" stores "N", neither stores "V".
Feldtyp jaNeinPaar();
Feldtyp optionsgruppe(const QList<Werteintrag> &werte, int spalten = 1);
Feldtyp werteliste(const QList<Werteintrag> &werte);
Feldtyp festeListe(const QStringList &eintraege, bool freierText = false);
Feldtyp auswahl(const Auswahlliste &liste);
// A caption; with schaltet, a click on it toggles that check box.
Feldtyp beschriftung(const QString &schaltet = {});
Feldtyp markup(const QString &schaltet = {});
// A picture of an arrow down the form (with Blaettern::KlickAuf, a click
// on it scrolls there).
Feldtyp bild();
// The grid of the lines with a tab stop of its own.
Feldtyp positionslisteMitTabstopp();
// An edit taking only what the mask lets through; a half-filled mask is
// refused with the store's message.
Feldtyp maskiert(const QString &maske);
// An edit computed by the rule from the source fields.
Feldtyp berechnet(const QStringList &quellen, std::function<std::optional<QString>(const QStringList &)> regel);
// An edit holding the sum of the source fields: empty counts as 0, the sum
// is written with two decimals ("1234,50") and is empty while every source
// is (Kastensumme.h); a source that is no number leaves it as it is.
Feldtyp summe(const QStringList &quellen);

// An edit holding the total of the boxes as the clerk types (Tippsumme).
Feldtyp getippteSumme(const QList<Summenteil> &teile, const QString &meldung);
// An edit computed from the source fields as the clerk types in them (Tipprechnung).
Feldtyp beimTippenBerechnet(const Tipprechnung &rechnung);

// The item a stored value stands for; -1 for none (also for an empty value).
int eintragZu(const QList<Werteintrag> &eintraege, const QString &wert);
// The items' texts in order.
QStringList eintragsTexte(const QList<Werteintrag> &eintraege);
