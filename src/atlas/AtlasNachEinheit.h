#pragma once

#include <QStringList>

class Belegregister;
struct AtlasBeleg;
struct AtlasZiel;

// The export declaration's map.
const AtlasZiel &AtlasZuEinheit();

// The goods items as items of a single administrative document (export or
// transit declaration): lines 1 to 8 of the description, masses, procedure,
// value, previous document, goods number, federal state; the remark cut at
// the width of the item's remark lines, the first item's into the header
// fields `kopfVermerk`, every further item's into its own five lines.
void EinheitspapierWaren(const AtlasBeleg &beleg, Belegregister &ziel, const QStringList &kopfVermerk);

// The country's German name of the declaration's `BestLand`.
QString BestimmungslandName(const QStringList &texte);
