#pragma once

// Files of other systems for the exchange tests: laid out with a table's
// fields as such files carry them, rows of every field.

#include "platform/db/TableDef.h"

#include <QStringList>
#include <QVariantList>

// The fields an exchange file carries: the table's, but for this
// program's own lock mark.
inline db::TableDef dateilayout(db::TableDef tabelle)
{
    tabelle.fields.removeIf([](const db::FieldDef &feld) { return feld.name == QLatin1String("IsLockedByUser"); });
    return tabelle;
}

inline QStringList feldnamen(const db::TableDef &def)
{
    QStringList namen;
    for (const db::FieldDef &feld : def.fields)
        namen << feld.name;
    return namen;
}

// A row of every field of the layout, the first ones given, the rest empty.
inline QVariantList dateizeile(const db::TableDef &def, const QVariantList &anfang)
{
    QVariantList werte(def.fields.size());
    for (qsizetype i = 0; i < anfang.size() && i < werte.size(); ++i)
        werte[i] = anfang[i];
    return werte;
}
