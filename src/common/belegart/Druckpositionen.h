#pragma once

#include "platform/print/CanvasFont.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace db {
class Table;
}
namespace print {
class Canvas;
}

// The positions a print form fills, as a table: where each value comes
// from, where it stands (x, y in 0.1 mm from the sheet's top-left), its
// height, alignment, format and the condition under which it is printed;
// also the lines, strike-out lines and crosses a form draws by condition.
// A print form keeps its tables as constants beside the paper form they
// fill and hands them to positionenDrucken.

enum class Quelle {
    Kopf,       // a field of the document's header
    Position,   // a field of the current line
    Text,       // the literal text in `feld`
    Wert,       // a value the print form names (sheet number "Blatt", the direction
                // "Richtung", typed numbers)
    Beschriftung,  // the caption of rank `feld` ("1", "2", ...) in the document's
                   // language (Belegart::Druck::beschriftungen)
};

// What an entry draws.
enum class Eintrag {
    Text,           // the value at (x, y)
    Auszeichnung,   // the value as markup (Markup.h) from (x, y), lines 5 apart
    Umbruch,        // the value wrapped at blanks in the box (x, y)-(x2, y2); lines
                    // that do not fit above y2 are left out. In a line's block
                    // printed by lines (Zeilenbereich) a measured cell: as many
                    // lines as the text wraps into, pushing what follows down
    Bild,           // the picture the value names (a file, relative to the program
                    // folder, or a resource ":/..."), stretched into (x, y)-(x2, y2)
    Zeilen,         // each line of the value (a memo, or the filled ones of
                    // `felder`) one under the other from (x, y), `schritt`
                    // apart, as many as it has
    Linie,          // a line from (x, y) to (x2, y2), when the condition holds
    Streichkreuz,   // both diagonals of the box (x, y)-(x2, y2), when the condition holds
    Rechteck,       // the outline of the box (x, y)-(x2, y2) (a tick square), when the condition holds
};

enum class Ausrichtung {
    Links,                // x is the left end
    Rechts,               // x is the right end
    Zentriert,            // x is the centre (markup: measured without its tags)
    Gesperrt,             // comb boxes: one character every `schritt`, the first at x
    GesperrtNachSchritt,  // the same with the first character one step right of x
};

// Number formats read German numbers ("1.234,5"); a text that is none
// prints as it stands.
enum class Format {
    Text,                 // as stored
    Kreuz,                // "X" when the value is set (see Bedingung::Gleich for what "set" means)
    Ganzzahl,             // a whole number: "1234"
    Zahl,                 // as many decimals as it has: "1234,5"
    Betrag,               // two decimals with thousands separators: "1.234,50"
    BetragOhneTausender,  // two decimals: "1234,50"
    Zeichen,              // `anzahl` characters from index `von`
    Datum,                // a date (a date field, or text as "1.2.2024") in `muster`;
                          // its parts alone with "dd", "mm", "yyyy" or "yy"
    VorKomma,             // a number split at its decimal comma into two boxes: "12"
    NachKomma,            // of 12,5 and "5"; a whole number leaves this box empty
    Gerundet,             // thousands separators and `nachkomma` decimals, rounded to
                          // `stellen` significant digits ("1.234,6"); a whole part of more
                          // digits than that whole ("123.457,0"), never an exponent
};

// Numbers the box leaves empty.
enum class Unterdrueckt {
    Nichts,
    Null,            // 0 prints nothing ("0,00" leaves the box empty)
    NullUndNegativ,  // only values above 0 print
};

struct Bedingung
{
    enum class Art {
        Immer,
        Gleich,             // the field holds `wert` (without regard to case)
        Ungleich,           // the field does not hold `wert`
        UeberNull,          // the field read as a number is above 0
        ErstesBlatt,
        LetztesBlatt,
        MehrerePositionen,  // the document has two lines or more
        WeissesPapier,      // the form is drawn on blank paper
        Genau,              // the field holds exactly `wert`, case counting
        WeitereBlaetter,    // further sheets follow this one
        ErstesGesetzt,      // `feld` is the first flag of `liste` that is set (one
                            // mark for the first of several services ticked)
        FolgeBlatt,         // a sheet after the first
    };
    Art art = Art::Immer;
    Quelle quelle = Quelle::Kopf;
    QString feld;
    QString wert;
    QStringList liste = {};
};

struct Druckposition
{
    static constexpr int keinTor = -1;

    // The pre-stamper gate of the element (a box number); keinTor: printed
    // whatever the gates say.
    int tor = keinTor;
    Quelle quelle = Quelle::Kopf;
    QString feld;               // field name, value name or the literal text
    int x = 0;
    int y = 0;
    double hoehe = 0;           // character height in mm; 0: the context's
    Ausrichtung ausrichtung = Ausrichtung::Links;
    int schritt = 0;            // Gesperrt: the pitch in 0.1 mm; Zeilen: the line pitch
    Format format = Format::Text;
    int von = 0;                // Zeichen
    int anzahl = 0;
    int nachkomma = 0;          // Gerundet
    int stellen = 15;
    Bedingung bedingung;
    // A further condition that must hold as well (a cross for one box
    // only while another is not ticked); Immer: none.
    Bedingung zudem = {};
    // Marks of boxes left empty, drawn on blank paper only: grey, regular,
    // in the print font's name; black and the print font come back after.
    bool grau = false;

    Eintrag eintrag = Eintrag::Text;
    // The far corner of a box, the end of a line; a left-aligned upright
    // text's right end: one that would pass it is drawn narrower, its
    // height kept, so it stays whole inside its box (0: none).
    int x2 = 0;
    int y2 = 0;
    int stift = 0;              // pen width of lines in 0.1 mm; 0: thin
    // The group whose offsets S_FelderJust keeps (1 to 25); 0: none.
    int gruppe = 0;
    // The copies (from 1) that carry the entry; empty: every copy.
    QList<int> kopien;
    // A font size in points instead of `hoehe`, as large as the printer's
    // resolution makes it (10 points: 8.3 mm at 600 dots per inch).
    double punkte = 0;
    // Numbers: an empty value counts as 0; which numbers print nothing.
    bool leerAlsNull = false;
    Unterdrueckt unterdrueckt = Unterdrueckt::Nichts;
    QString muster = QStringLiteral("dd.mm.yyyy");   // Datum, as sys::german::formatPattern reads it
    // x counts from where the entry drawn before ended (the end point of a
    // markup text, the pen after a text).
    bool folgt = false;
    // Form texts in a face of their own (Arial); empty: the print font.
    QString schrift;
    // Added to the print font's style; with a face of its own, the style.
    // Markup is centred in it, and its tags start from the regular style.
    print::FontStyles stil;
    // A text in a colour of its own (a red notice); none: black.
    QColor farbe = {};
    // A text turned by 90 or 270 degrees (270 runs up the page, the glyphs to
    // the right of (x, y)); 0: upright.
    double winkel = 0;
    // Bild: a picture that cannot be read is left out rather than stopping
    // the print with the file's error.
    bool bildOptional = false;
    // Where the entry stands by the layout chosen in the dialog: the choice
    // (Druckwahl::name) and the place (x, y) for each of its items (entry i:
    // item i; an item beyond the list takes the last). Empty: (x, y).
    struct Wahlorte
    {
        QString wahl;
        QList<QPoint> orte;
    };
    Wahlorte jeWahl = {};
    // Zeilen: the fields of the source whose filled values are the lines
    // (a line's description lines, the remarks), in their order; empty: `feld`.
    QStringList felder = {};
    // Text: this field of the same source goes before the value, a blank
    // between, while the value is not empty (a place before its date);
    // with an empty value it prints alone.
    QString davor = {};
    // A caption per copy: the text copy k prints (entry k - 1) in place of
    // the value; a copy beyond the list prints nothing. Empty: the value.
    QStringList jeKopie = {};
};

// A number as Format::Gerundet prints it.
QString zahlGerundet(double zahl, int nachkomma, int stellen);

// What a table is printed against.
struct Druckkontext
{
    db::Table *kopf = nullptr;
    db::Table *position = nullptr;   // on the line to print; may be null
    int blatt = 1;
    int blaetter = 1;
    int kopie = 1;                   // the copy being printed, from 1
    int positionen = 0;              // lines of the document
    bool weissesPapier = false;
    // Whether an element with this gate is printed; empty: all are.
    std::function<bool(int tor)> torOffen;
    // Values of Quelle::Wert by name.
    std::function<QString(const QString &name)> wert;
    // The offsets of the page kind's field groups from S_FelderJust (entry
    // n - 1: group n), read once per print; empty: none.
    QList<QPoint> gruppenVersaetze;
    // The print font and its usual height.
    QString schriftName = QStringLiteral("Courier New");
    print::FontStyles schriftStil;
    double hoehe = 4;
    // Added to every y (the second and third line block of a sheet).
    int dy = 0;
    // Added to every entry: the sheet's data moved as a whole against the
    // paper form (x to the right, y down).
    QPoint versatz;
    // Added to the entries of a box (by their gate) on top.
    QHash<int, QPoint> kastenVersaetze;
    // The captions by rank (entry n - 1: rank n) in the document's language.
    QStringList beschriftungen;
};

// A context in the print font of the options (name and style; the height
// stays the usual 4 mm).
Druckkontext druckkontextInAusdruckschrift();

// The entries of a table, in its order, transparent, each in the print font
// at its height. Empty values draw nothing. Answers where the last text drawn
// ended (the end point of markup), so a following table can chain on.
QPoint positionenDrucken(print::Canvas &canvas, const QList<Druckposition> &positionen, const Druckkontext &kontext);

// One entry's text drawn at a place already moved by the context: its font,
// alignment, markup, wrapping and turning. Answers where the text ended.
QPoint druckpositionZeichnen(print::Canvas &canvas, const Druckposition &position, QPoint an, QPoint bis,
                             const QString &text, const Druckkontext &kontext);
// The font an entry prints its text in.
void druckpositionSchrift(print::Canvas &canvas, const Druckposition &position, const Druckkontext &kontext);
// Whether an entry prints on this sheet and copy (gate, copies, condition),
// its value aside.
bool druckpositionGilt(const Druckposition &position, const Druckkontext &kontext);
bool druckpositionIstLinie(const Druckposition &position);
void druckpositionLinie(print::Canvas &canvas, const Druckposition &position, QPoint von, QPoint bis);
// Where an entry stands: (x, y), or its place for the layout chosen.
QPoint druckpositionOrt(const Druckposition &position, const Druckkontext &kontext);
// How far the context moves an entry: the sheet's data, the block's dy and
// the entry's field group.
QPoint druckpositionVersatz(const Druckposition &position, const Druckkontext &kontext);

// The pictures the entries must print (Eintrag::Bild, not optional) read
// once: one that cannot be read raises its file error, so a sheet can be
// refused before its job begins.
void druckbilderPruefen(const QList<Druckposition> &positionen, const Druckkontext &kontext);

// Whether the condition holds for the document, sheet and copy printed.
bool bedingungErfuellt(const Bedingung &bedingung, const Druckkontext &kontext);

// The text one position prints, or an empty string when it prints nothing
// (condition, copy or gate closed, empty value, a number left out).
QString druckText(const Druckposition &position, const Druckkontext &kontext);

// At one place the text of the first flag of the list that is set (a
// currency by its flags: "DM" prints "DEM", else "EURO" "EUR"); none set:
// nothing. Pairs of flag field and text.
QList<Druckposition> textDerErstenFlagge(int tor, Quelle quelle, const QList<std::pair<QString, QString>> &flaggen,
                                         int x, int y);

// An "X" (or the mark given) at (x, y) while the condition holds (`hoehe`
// 0: the context's height): a ticked box or an answer's column.
Druckposition kreuz(const Bedingung &bedingung, int x, int y, double hoehe = 0,
                    const QString &zeichen = QStringLiteral("X"));
// ... while the header field holds `wert` (any case).
Druckposition kreuzBei(const QString &feld, const QString &wert, int x, int y,
                       const QString &zeichen = QStringLiteral("X"));

// Fields `muster` with n from `erste` to `letzte` ("f2_%1"), one under the
// other from y, `abstand` apart: the ranges of the paper forms' boxes.
QList<Druckposition> untereinander(int tor, Quelle quelle, const QString &muster, int erste, int letzte, int x, int y,
                                   int abstand, double hoehe = 0);
