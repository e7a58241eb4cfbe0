#pragma once

#include "masterdata/KundenAdresse.h"

#include <QStringList>

class Datensatzwerte;

// The parties of an ATLAS declaration as the paper documents take them:
// "EMP" consignee, "EXP" exporter, "ANM" declarant, "VER" representative,
// each a group of header fields named by its prefix.

// One party into `partei`: the customer whose TIN the party's "_TIN" holds,
// else the declaration's own name and address of the party when it names
// one; TIN then empty. An absent party leaves TIN "nil". An error in the
// customer search is shown as "Fehler" and the party counts as absent.
void AtlasBeteiligterLesen(const Datensatzwerte &kopf, const QString &praefix, TKundenAdresse &partei);

// The first party present in the order of the prefixes; TIN "nil" when none is.
TKundenAdresse AtlasBeteiligter(const Datensatzwerte &kopf, const QStringList &praefixe);

// German name of a country by its two-letter code; empty when unknown.
QString AtlasLandname(const QString &lkz);

// The four-line address: name, street, postcode and town, country name.
QStringList AtlasAnschrift(const TKundenAdresse &partei);
