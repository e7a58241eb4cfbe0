#pragma once

#include "common/register/Uebertragung.h"

#include <QStringList>

class Belegregister;
class Datensatzwerte;

// The export declaration's transfer.
const Uebertragung &AtlasZuEinheit();

// The goods items as items of a single administrative document (export or
// transit declaration `familie`): lines 1 to 8 of the description, masses,
// procedure, value, previous document, goods number, federal state; the
// remark cut at the width of the item's remark lines, every item's but the
// first into its own five lines.
Zeilenuebertragung EinheitspapierWaren(const QString &familie);

// The first item's remark, cut alike, into the header fields `kopfVermerk`.
QList<Feldzuordnung> ErsterVermerk(Belegregister &atlas, const QString &familie, const QStringList &kopfVermerk);

// The country's German name of the declaration's `BestLand`.
QString BestimmungslandName(const QStringList &texte);
