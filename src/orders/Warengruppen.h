#pragma once

#include "common/register/Uebertragung.h"

#include <QHash>
#include <QList>
#include <QString>

class Belegregister;
class Datensatzwerte;

namespace db {
struct TableDef;
}

// The order's positions as the goods lines of a declaration: positions of
// the same goods number, origin and region (exact texts) become one line,
// numbered in the order the groups first occur, with the texts of the
// group's first position and the sums of all of its positions.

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

// The export declaration's items (EINFOLG) and the Intrastat lines
// (INTRAE_X, INTRAV_X).
const Warengruppierung &OrderToEinheitLines();
const Warengruppierung &OrderToIntrastatLines();

// The position fields the map reads (the position's number among them).
QStringList Positionsfelder(const Warengruppierung &gruppierung);

// One goods line as texts by field, each text cut to its field's width; a
// number is never cut but refused (Uebertragungsfehler).
class Warenzeile
{
public:
    explicit Warenzeile(const QHash<QString, int> *breiten = nullptr) : breiten_(breiten) {}
    QString text(const QString &feld) const { return texte_.value(feld.toLower()); }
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

    const QHash<QString, int> *breiten_;
    QHash<QString, QString> texte_;   // by the field name in lower case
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
    Warenzeilen(const Warenzeilen &) = delete;
    Warenzeilen &operator=(const Warenzeilen &) = delete;

    void bilden(const QList<Datensatzwerte> &positionen);
    QList<Warenzeile> &zeilen() { return zeilen_; }
    // Appends the lines to the current document of the target register,
    // numbered 1..n (in the running write of a follow-up document).
    void schreiben(Belegregister &ziel, const QString &tabelle = {}) const;

private:
    const Warengruppierung &gruppierung_;
    QHash<QString, int> breiten_;
    QList<Warenzeile> zeilen_;
};

// Reading the numbers of goods lines in the program's regional settings: a
// text that is no number throws db::ConversionError.
double Warenzahl(const QString &text);
