#pragma once

#include "common/register/Folgebeleg.h"
#include "platform/db/DatabaseError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

class Belegregister;
class Datensatzwerte;
namespace db {
class Database;
struct FieldDef;
}

// A follow-up transfer as data: which family's document becomes which
// family's, both named as announced (Familien.h), and what goes where. The
// engine reads the source through its register, makes the target through
// the target's register unshown, all in one write (FolgebelegErstellen).

// A master table's field looked up by the source's text: the row whose
// key, in the order given, is that text ("S_LANDBZ" by "Lkz", its "Bez":
// the country's name).
struct Stammfeld
{
    QString tabelle;              // empty: no lookup
    QString ordnung;
    QString feld;
    // No such row leaves the target field as the target starts (else empty).
    bool ohneTrefferLassen = false;
};

// One target field: a source field, several put together by a pattern or a
// converter, a master's field by a source field, or a constant. Text longer
// than the target field is cut to its size; blank text leaves a field that
// keeps no text empty.
struct Feldzuordnung
{
    QString ziel;
    QStringList quellen = {};   // none: `wert`
    QString wert = {};
    QString muster = {};        // "%1 %2"; empty: the first source as it is
    // The sources' texts into the target's text; it comes before the pattern.
    std::function<QString(const QStringList &texte)> umwandlung = {};
    // In a row of ZeilenInKopf: the pattern's %1 is the row's running count
    // from 1, the sources follow as %2, %3, ...
    bool zeilennummer = false;
    // In the header's map: the first source's text looked up in a master
    // table, before the write.
    Stammfeld stamm = {};
};

inline Feldzuordnung aus(const QString &ziel, const QString &quelle)
{
    return {.ziel = ziel, .quellen = {quelle}};
}
inline Feldzuordnung fest(const QString &ziel, const QString &wert)
{
    return {.ziel = ziel, .wert = wert};
}
inline Feldzuordnung nachgeschlagen(const QString &ziel, const QString &quelle, const Stammfeld &stamm)
{
    return {.ziel = ziel, .quellen = {quelle}, .stamm = stamm};
}
// A source text the map cannot carry over (a count that is no whole
// number): the transfer stops and nothing of it stays. The clerk reads the
// message, the line it came from named in front ("Position 2, ...").
class Uebertragungsfehler : public db::ConversionError
{
public:
    using ConversionError::ConversionError;
};
// For a converter: the text as a whole number ("1.000" is 1000), empty as
// empty; anything else stops the transfer, the message naming `feld`
// ("Feld 38 (Eigenmasse)").
QString ganzeZahl(const QString &text, const QString &feld);
// The same for any number ("12,5").
QString zahl(const QString &text, const QString &feld);

// The number conversions of every transfer: each refuses a value it cannot
// convert (Uebertragungsfehler naming `feld`) rather than wrap, clamp or cut
// it.
enum class Rundung {
    ZurGeraden,     // halves to the even number
    VonNullWeg,     // halves away from zero
};
// The rule itself: the nearest whole number, halves as `rundung` says.
double gerundet(double wert, Rundung rundung);
// A number made whole. No finite number, or one beyond the whole numbers a
// double holds exactly (2^53), is refused.
qint64 ganzzahlig(double wert, const QString &feld, Rundung rundung = Rundung::ZurGeraden);
// For a converter: the text as a number made whole by `rundung` ("474,5"
// is 475 away from zero), empty as empty; anything else stops the transfer,
// the message naming `feld`.
QString gerundeteZahl(const QString &text, const QString &feld, Rundung rundung);
// A map row that writes the source's number whole (gerundeteZahl): boxes
// that take whole kilograms or whole euros, `kasten` as the clerk knows it.
Feldzuordnung ganzAus(const QString &ziel, const QString &quelle, const QString &kasten, Rundung rundung);
// A sum of whole numbers, refused where it would leave 64 bits.
qint64 ganzzahlSumme(qint64 bisher, qint64 dazu, const QString &feld);
// A whole number's text, refused where a text field of `breite`
// characters (0: any) cannot hold it.
QString ganzzahlText(qint64 wert, int breite, const QString &feld);
// A number as a text field of `breite` characters (0: any) stores it: in
// the program's number format, never with an exponent; the decimals
// rounded to those that fit, the digits before the comma never cut: a
// number they do not fit is refused.
QString zahlAlsText(double wert, int breite, const QString &feld);

// Numbered rows of a box, `n` from `von` to `bis`: ziel.arg(n) <- quelle.arg(n).
QList<Feldzuordnung> reihenweise(const QString &ziel, const QString &quelle, int von, int bis);
// The target fields in order from the numbered source rows 1, 2, ...:
// ziele[n - 1] <- quelle.arg(n) (an address's lines into fields not
// numbered alike).
QList<Feldzuordnung> zeilenweiseNach(const QStringList &ziele, const QString &quelle);

// Values a map reads beside the source's fields, by names it takes like
// field names: worked out when the source is read, before the write.
using Zusatzwerte = QList<std::pair<QString, QString>>;

// The lines of one source line table as lines of one target line table,
// numbered 1..n in the source's order, unless the map names the target's
// second key field itself.
struct Zeilenuebertragung
{
    QString quelle = {};          // the source's line table; empty: its lines (`positionen`)
    QString ziel = {};            // the target's; empty: its lines
    QList<Feldzuordnung> felder = {};
    // Fields of the same name copied before the map, but these (the key
    // fields never are).
    bool gleichnamig = false;
    QStringList ausser = {};
    // Fields every line takes from the source's header (its date, say).
    QList<Feldzuordnung> ausKopf = {};
    // Further values of the lines, one list per line in the source's order,
    // the same names for every line (a value of another table of the
    // source, a text cut into parts).
    std::function<QList<Zusatzwerte>(Belegregister &quelle, const QList<Datensatzwerte> &zeilen)> zusatz = {};
};

// The lines of one source line table into numbered fields of the target's
// header (a form whose goods rows are fields of its one record): line k, in
// the source's order from 1, fills each row's `ziel` with "%1" as
// erste + k - 1; lines past `hoechstens` are not carried over, and the clerk
// is told how many were.
struct ZeilenInKopf
{
    QString quelle = {};          // the source's line table; empty: its lines (`positionen`)
    QList<Feldzuordnung> felder = {};
    int hoechstens = 0;           // 0: as many as there are
    int erste = 1;                // the row number of the first line
    // A truth field of the line: a line without it leaves its row as the
    // target has it (the row is not given to a later line).
    QString nurWenn = {};
};

struct Uebertragung
{
    QString quelle;               // the source family's name
    QString ziel;                 // the target family's name
    QList<Feldzuordnung> kopf = {};
    // Header fields of the same name copied before the map, but these (the
    // number never is).
    bool gleichnamig = false;
    QStringList ausser = {};
    // Header fields worked out from the source when it is read, before the
    // write (a lookup in a master, which may ask the clerk), written before
    // the map; a field not among them keeps what the target starts with.
    std::function<QList<Feldzuordnung>(Belegregister &quelle, const Datensatzwerte &kopf)> vorab = {};
    // Where the target starts from the master with its lines, the lines of
    // the tables written here replace the master's.
    QList<Zeilenuebertragung> zeilen = {};
    QList<ZeilenInKopf> zeilenInKopf = {};
    Folgebelegart art = {};
    // Lines the family makes of the source itself (goods grouped into
    // items), written after the map in the same write; they may finish the
    // header they are summed into.
    Folgebelegfuellung danach = {};
};

// The filling of the target's new document from the source's document the
// values were read of (folgebelegAnlegen runs it in its write).
class Uebertragungsquelle
{
public:
    // Reads the source register's current document: its header as the
    // entry form holds it, edits not yet posted included, and its lines as
    // stored. The map is kept by reference: it must outlive the source.
    Uebertragungsquelle(Belegregister &quelle, const Uebertragung &uebertragung);
    ~Uebertragungsquelle();
    // After the lines: the family's counters and sums of them stored, where
    // lines were written or the start's removed; a line no sum can read
    // stops the filling (Uebertragungsfehler).
    void fuellen(Belegregister &ziel) const;
    // What the clerk reads once the document is made: lines the target has
    // no room for; empty when all fitted.
    QString hinweis() const;

private:
    struct Daten;
    std::unique_ptr<Daten> daten_;
};

// The transfer from the source register's current document, under the
// number the declaration's kind says from `nummer` on (0: the source's
// own); `angelegt` takes the number of the document made. A target family
// nobody announced, or whose tables another workstation holds, gets its
// message and nothing is made. Answers whether the target's entry form
// opened.
bool FolgebelegUebertragen(Belegregister &quelle, const Uebertragung &uebertragung, qint64 nummer = 0,
                           qint64 *angelegt = nullptr);

// A text as a target field of that layout stores it: cut to a text field's
// size, read as a number, a date or a truth value otherwise (in the user's
// format); empty is null. Text that is none stays text, which the store
// refuses.
QVariant Feldwert(const db::FieldDef &ziel, const QString &text);
