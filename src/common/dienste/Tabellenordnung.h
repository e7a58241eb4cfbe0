#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace db {
class Table;
}

// Sets a table's order from a declaration: a named index of the table, or
// else a field list ("Name;Vorname"); empty: the primary key.
void ordnungSetzen(db::Table &tabelle, const QString &ordnung);

// Goes to the first row, in the table's order, whose fields hold these
// texts (field, text); to the last row when none does. Answers whether one
// did.
bool aufGleicheZeileStellen(db::Table &tabelle, const QList<std::pair<QString, QString>> &werte);
