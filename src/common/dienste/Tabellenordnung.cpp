/*
 * Sets the order of tables from a declared text and finds rows in them. A master lookup runs from
 * stammwert through stammzeile, which opens a read-only table of its own, sets the order before
 * opening it and then searches by key.
 */
#include "common/dienste/Tabellenordnung.h"

#include "common/dienste/Datensatzwerte.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <algorithm>

void ordnungSetzen(db::Table &tabelle, const QString &ordnung)
{
    // A table not yet open takes its definition from the database, which lets stammzeile set the
    // order before open().
    const db::TableDef definition = tabelle.isOpen() ? tabelle.definition()
                                                      : tabelle.database()->tableDef(tabelle.tableName());
    const bool istIndex = std::any_of(definition.indexes.begin(), definition.indexes.end(), [&](const db::IndexDef &i) {
        return i.name.compare(ordnung, Qt::CaseInsensitive) == 0;
    });
    // Given an index "Name", the text "name" selects it; "Name;Vorname" matches no index and is
    // taken as a field list.
    if (ordnung.isEmpty() || istIndex)
        tabelle.setIndexName(ordnung);
    else
        tabelle.setIndexFieldNames(ordnung);
}

bool aufGleicheZeileStellen(db::Table &tabelle, const QList<std::pair<QString, QString>> &werte)
{
    // Looks the fields up once instead of for every row. With no pairs given, the first row
    // matches.
    QList<std::pair<db::Field *, QString>> felder;
    for (const auto &[feld, text] : werte)
        felder.append({&tabelle.fieldByName(feld), text});
    for (tabelle.first(); !tabelle.eof(); tabelle.next()) {
        if (std::all_of(felder.begin(), felder.end(),
                        [](const auto &paar) { return paar.first->asString() == paar.second; }))
            return true;
    }
    tabelle.last();
    return false;
}

std::optional<Datensatzwerte> stammzeile(db::Database &datenbank, const QString &tabelle, const QString &ordnung,
                                         const QString &wert, const QStringList &felder)
{
    if (wert.trimmed().isEmpty() || !datenbank.tableExists(tabelle))
        return std::nullopt;
    db::Table zeilen(datenbank, tabelle);
    zeilen.setReadOnly(true);
    ordnungSetzen(zeilen, ordnung);
    zeilen.open();
    if (!zeilen.findKey({wert}))
        return std::nullopt;
    return Datensatzwerte::aus(zeilen, felder);
}

std::optional<QString> stammwert(db::Database &datenbank, const QString &tabelle, const QString &ordnung,
                                 const QString &wert, const QString &feld)
{
    const std::optional<Datensatzwerte> zeile = stammzeile(datenbank, tabelle, ordnung, wert, {feld});
    return zeile ? std::optional<QString>(zeile->text(feld)) : std::nullopt;
}
