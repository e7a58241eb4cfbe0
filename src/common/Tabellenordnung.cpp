/*
 * Decides whether an order text names an index or lists fields, and sets the table accordingly.
 */
#include "common/Tabellenordnung.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <algorithm>

void ordnungSetzen(db::Table &tabelle, const QString &ordnung)
{
    // A closed table has its definition looked up through its database, so the order can be set
    // before opening.
    const db::TableDef definition = tabelle.isOpen() ? tabelle.definition()
                                                      : tabelle.database()->tableDef(tabelle.tableName());
    const bool istIndex = std::any_of(definition.indexes.begin(), definition.indexes.end(), [&](const db::IndexDef &i) {
        return i.name.compare(ordnung, Qt::CaseInsensitive) == 0;
    });
    // Index names match regardless of case and take precedence over a field of the same name.
    if (ordnung.isEmpty() || istIndex)
        tabelle.setIndexName(ordnung);
    else
        tabelle.setIndexFieldNames(ordnung);
}
