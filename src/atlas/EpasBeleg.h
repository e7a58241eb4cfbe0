#pragma once

#include "atlas/EpasPositionen.h"

#include <QList>
#include <QStringList>

namespace db {
class Database;
class Table;
}

// What the EPAS print reads of a declaration beyond its header: its goods
// items with their packages, previous documents, documents and containers,
// its route and its seals, each in the order of its lines.
struct EpasBeleg
{
    QList<EpasPosten> posten;
    QStringList route;
    QStringList verschluesse;
    // At least one goods item has a container.
    bool container = false;
};

// `waren`: the goods items of the declaration (AtlasWare, limited to it).
EpasBeleg EpasBelegLesen(db::Database &datenbank, db::Table *waren, qint64 belegNr);
