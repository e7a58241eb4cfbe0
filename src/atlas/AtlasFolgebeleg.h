#pragma once

#include "common/dienste/Datensatzwerte.h"
#include "common/register/Folgebeleg.h"
#include "common/register/Uebertragung.h"

#include <QList>
#include <QStringList>

class Belegregister;

// What the ATLAS declaration's transfers into paper documents of other
// families share, as parts of the engine's transfer declarations
// (common/register/Uebertragung.h): the family's name, the number check's question
// with Yes/No/Abort, the parties, the goods items' further values.

// The source family as announced.
inline const QString AtlasFamilie = QStringLiteral("AtlasAusfuhranmeldung");

// The target's master record as the start, the question with Abort when
// the declaration's number is taken.
const Folgebelegart &AtlasArt();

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

// The boxes' fields from the declaration's header (the customer master
// asked, before the write).
QList<Feldzuordnung> Parteifelder(const Datensatzwerte &kopf, const QList<Parteibox> &boxen);

// A transfer's `vorab` of the boxes alone.
std::function<QList<Feldzuordnung>(Belegregister &, const Datensatzwerte &)> Parteien(QList<Parteibox> boxen);

// The goods items' further values, item k (from 1, in position order):
// "PackAnzahl" and "PackBez", count and description (package-kind master;
// empty when unknown) of its package row `Pos` 1 (packages hang on the
// item's running number, empty without one); "ErsteZeile" of `WarenBez`
// and its lines "WarenBez1" to "WarenBez8".
QList<Zusatzwerte> AtlasWarenwerte(Belegregister &atlas, const QList<Datensatzwerte> &waren);

// The declaration's date as the target's.
inline const Feldzuordnung AtlasDatum = aus(QStringLiteral("Datum"), QStringLiteral("Datum"));
