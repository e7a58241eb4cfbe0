#pragma once

#include "common/register/Uebertragung.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Belegregister;
class Datensatzwerte;

namespace db {
struct TableDef;
}

// Positions as the goods lines of a declaration: positions of the same
// goods number, origin and region (exact texts) become one line, numbered
// in the order the groups first occur, with the texts of the group's first
// position and the sums of all of its positions (of one order, or of the
// invoices of a month).

// A line field that sums a field of the group's positions.
struct Warensumme
{
    QString ziel;
    QString quelle;
    // The target's box as the clerk knows it, for a value it cannot take
    // ("Feld 35 (Rohmasse)").
    QString name;
    // A logical field of the position that must be set for it to count
    // (an empty one counts as not set); empty: every position counts.
    QString nurWenn = {};
    // A position without a value adds nothing; otherwise it adds 0.
    bool leereAuslassen = false;
    // Each position's value made whole this way before it is added; the
    // line holds a whole number.
    std::optional<Rundung> ganz = {};
    // A whole sum below it is written as it.
    std::optional<qint64> mindestens = {};
};

// One target's map.
struct Warengruppierung
{
    // The line fields of the key: goods number, origin, region (each
    // filled by one of `texte`).
    QString ware;
    QString ursprung;
    QString region;
    // From the group's first position.
    QList<Feldzuordnung> texte;
    QList<Warensumme> summen;
    // An order without positions: one empty line (else an error).
    bool ohnePositionenLeereZeile = false;
};

// How every Intrastat line made of other documents makes a mass, a quantity
// or a value whole: halves away from zero. The statistics office reads
// whole kilograms, units and euros only (boxes 16 to 19), from an order, a
// logistics record or a month's invoices alike.
inline constexpr Rundung intrastatRundung = Rundung::VonNullWeg;

// The export declaration's items (EINFOLG) and the Intrastat lines
// (INTRAE_X, INTRAV_X) of an order, the latter with whole net masses and
// invoice values; the dispatch lines of a month's invoices (INTRAV_X):
// whole masses, quantities and values, at least 1. Both Intrastat maps
// make a position whole by intrastatRundung.
const Warengruppierung &OrderToEinheitLines();
const Warengruppierung &OrderToIntrastatLines();
const Warengruppierung &InvoicesToDispatchLines();

// The position fields the map reads (the position's number among them).
QStringList Positionsfelder(const Warengruppierung &gruppierung);

// One goods line as texts by field, each text cut to its field's width; a
// number is never cut but refused (Uebertragungsfehler).
class Warenzeile
{
public:
    explicit Warenzeile(std::shared_ptr<const QHash<QString, int>> breiten = {}) : breiten_(std::move(breiten)) {}
    QString text(const QString &feld) const { return texte_.value(feld.toLower()); }
    // A whole sum as added up so far.
    qint64 ganzzahl(const QString &feld) const { return ganze_.value(feld.toLower()); }
    // Some position added to the whole sum.
    bool hatGanzzahl(const QString &feld) const { return ganze_.contains(feld.toLower()); }
    // Adds to a whole sum, refused past 64 bits (`name`: the position and
    // the box).
    void ganzzahlDazu(const QString &feld, qint64 wert, const QString &name);
    void setzen(const QString &feld, const QString &text);
    // The number as the field holds it (zahlAlsText), `name` its box in
    // the message, after the positions of the line.
    void zahlSetzen(const QString &feld, double wert, const QString &name);
    void ganzzahlSetzen(const QString &feld, qint64 wert, const QString &name);
    const QHash<QString, QString> &texte() const { return texte_; }
    // The order's positions the line was made of, as a message names
    // them: "Position 3", "Positionen 1, 4".
    QString herkunft() const;
    void positionDazu(const QString &position) { positionen_ << position; }
    // The width of the target's text field; 0: not a text field.
    int breite(const QString &feld) const;

private:
    std::shared_ptr<const QHash<QString, int>> breiten_;
    QHash<QString, QString> texte_;   // by the field name in lower case
    QHash<QString, qint64> ganze_;    // the whole sums, likewise
    QStringList positionen_;
};

// The lines of a target table (its layout gives the widths). A sum whose
// line text or position value is no number, one its field cannot hold
// (Uebertragungsfehler, naming the positions and the box), or an order
// without positions where the map wants one, throws db::ConversionError:
// the caller's write then leaves nothing.
class Warenzeilen
{
public:
    Warenzeilen(const Warengruppierung &gruppierung, const db::TableDef &ziel);

    // The lines of one order's positions.
    void bilden(const QList<Datensatzwerte> &positionen);
    // Adds a document's positions to the lines made so far: `vorzeichen`
    // -1 counts them against (a credit note), `beleg` names the document
    // in a message ("Rechnung 4").
    void dazu(const QList<Datensatzwerte> &positionen, int vorzeichen = 1, const QString &beleg = {});
    QList<Warenzeile> &zeilen() { return zeilen_; }
    const QList<Warenzeile> &zeilen() const { return zeilen_; }
    // Appends the lines to the current document of the target register,
    // numbered 1..n (in the running write of a follow-up document). A
    // whole sum its field cannot hold is refused ("Zeile 2, Feld 18 ...")
    // before its line is begun.
    void schreiben(Belegregister &ziel, const QString &tabelle = {}) const;

private:
    const Warengruppierung *gruppierung_;
    std::shared_ptr<QHash<QString, int>> breiten_;
    QList<Warenzeile> zeilen_;
    QHash<QString, qsizetype> gruppen_;   // the line of each key
};

// Reading the numbers of goods lines in the program's regional settings: a
// text that is no number throws db::ConversionError.
double Warenzahl(const QString &text);
