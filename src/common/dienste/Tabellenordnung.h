#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Datensatzwerte;

namespace db {
class Database;
class Table;
}

// Sets a table's order from a declaration: a named index of the table, or
// else a field list ("Name;Vorname"); empty: the primary key.
void ordnungSetzen(db::Table &tabelle, const QString &ordnung);

// Goes to the first row, in the table's order, whose fields hold these
// texts (field, text); to the last row when none does. Answers whether one
// did.
bool aufGleicheZeileStellen(db::Table &tabelle, const QList<std::pair<QString, QString>> &werte);

// The fields of the row of a master table whose key, in the order given,
// is the value (a country's name by its code); none for an empty value, no
// such row or no such table.
std::optional<Datensatzwerte> stammzeile(db::Database &datenbank, const QString &tabelle, const QString &ordnung,
                                         const QString &wert, const QStringList &felder);
std::optional<QString> stammwert(db::Database &datenbank, const QString &tabelle, const QString &ordnung,
                                 const QString &wert, const QString &feld);
