#pragma once

#include "common/dienste/Datensatzwerte.h"
#include "common/register/Folgebeleg.h"
#include "common/register/Uebertragung.h"

#include <QList>
#include <QStringList>
#include <functional>

class Belegregister;
namespace db {
class Table;
}

// An ATLAS declaration turned into a paper document of another family: the
// shared frame of the transfers (number check with Yes/No/Abort, the
// target's master record as the start, the declaration's date, parties,
// further fields, lines), each target declared as an `AtlasZiel`.

// The declaration as the transfers read it.
struct AtlasBeleg
{
    qint64 nummer = 0;
    Datensatzwerte kopf;
    QList<Datensatzwerte> waren;        // in position order
    QList<Datensatzwerte> packstuecke;  // every package row of the declaration

    explicit AtlasBeleg(Belegregister &atlas);
    // Count and code of the package row `Pos` 1 of the k-th goods item (k
    // from 1); empty when it has none.
    QString ersteAnzahl(int k) const;
    QString ersteVerpackung(int k) const;
    // Its description in the package-kind master; empty when unknown.
    QString ersteVerpackungBez(int k) const;
};

// Numbered field names, `n` from `von` to `bis`: muster.arg(n).
QStringList Feldnamen(const QString &muster, int von = 1, int bis = 4);

// The parties' usual orders: the consignee; the exporter, else the declarant.
inline const QStringList AtlasEmpfaenger{QStringLiteral("EMP")};
inline const QStringList AtlasAusfuehrerOderAnmelder{QStringLiteral("EXP"), QStringLiteral("ANM")};

// The first line of a goods description.
QString ErsteZeile(const QString &text);

// A party box: the first party present in the order of the prefixes, as a
// four-line address into `zeilen`, or into single fields (an empty name
// leaves that part out). No party present: the box keeps the master's.
struct Parteibox
{
    QStringList praefixe;
    QStringList zeilen = {};
    QString name = {};
    QString strasse = {};
    QString plz = {};
    QString ort = {};
    QString landname = {};   // the German country name
    QString lkz = {};        // the two-letter code
};

struct AtlasZiel
{
    QString familie;                      // the target family's name (Familien.h)
    QList<Parteibox> parteien = {};
    // Further header fields from the declaration's header.
    QList<Feldzuordnung> kopf = {};
    // What comes after the header: lines, or goods in header fields.
    std::function<void(const AtlasBeleg &, Belegregister &ziel)> weiter = {};
};

// The question of an ATLAS transfer when the target number is taken.
Ueberschreibfrage AtlasUeberschreibfrage(qint64 nummer);

// The filling of the target's new document from the declaration (which
// must outlive it): the customer master is asked at once, before the write.
// `angelegt` takes the number of the document made.
Folgebelegfuellung AtlasFuellung(const AtlasBeleg &beleg, const AtlasZiel &ziel, qint64 *angelegt = nullptr);

// The transfer from the ATLAS register's current declaration, under its
// own number or as the rule says from `nummer` on; `angelegt` takes the
// number of the document made. A target family nobody announced, or whose
// tables another workstation holds, gets its message and nothing is made.
// Answers whether the target's entry form opened.
bool AtlasUebertragen(Belegregister &atlas, const AtlasZiel &ziel, qint64 nummer = 0,
                      Folgebelegnummer regel = Folgebelegnummer::Quelle, qint64 *angelegt = nullptr);

// A text into a field of the record being edited, as Feldwert stores it.
void Zielfeld(db::Table &tabelle, const QString &feld, const QString &text);

// The fields of a map from the declaration's values into the record being
// edited; a date goes as a date where the target keeps dates.
void Felderfuellen(db::Table &tabelle, const QList<Feldzuordnung> &felder, const Datensatzwerte &quelle);

// One line per goods item in the target's line table, numbered 1..n in one
// move: into the fields named, the texts `zeile` gives for item k (from 1).
void AtlasZeilen(Belegregister &ziel, const QStringList &felder, const AtlasBeleg &beleg,
                 const std::function<QStringList(const Datensatzwerte &ware, int k)> &zeile);
