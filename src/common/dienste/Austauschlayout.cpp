/*
 * Removes the lock field from a table's layout and, for rows already read, the value at the same
 * position, so fields and values stay aligned.
 */
#include "common/dienste/Austauschlayout.h"

#include "common/dienste/Datensatzsperre.h"

namespace {

bool istSperrfeld(const db::FieldDef &feld)
{
    return feld.name.compare(Sperrfeld, Qt::CaseInsensitive) == 0;
}

} // namespace

db::TableDef Austauschlayout(const db::TableDef &tabelle)
{
    db::TableDef layout = tabelle;
    layout.fields.removeIf(istSperrfeld);
    return layout;
}

files::ForeignData Austauschdaten(files::ForeignData daten)
{
    const QList<db::FieldDef> felder = daten.definition.fields;
    // Runs backwards so that a removal shifts only positions already visited: taking out field 3
    // moves 4 and above.
    for (qsizetype i = felder.size() - 1; i >= 0; --i) {
        if (!istSperrfeld(felder[i]))
            continue;
        daten.definition.fields.removeAt(i);
        for (QVariantList &zeile : daten.rows) {
            // A row shorter than the field list may have no value here.
            if (i < zeile.size())
                zeile.removeAt(i);
        }
    }
    return daten;
}

std::unique_ptr<files::DelimitedSource> Austauschtext(const QString &datei, const files::DelimitedFormat &format,
                                                      const db::TableDef &tabelle)
{
    return std::make_unique<files::DelimitedSource>(datei, format, Austauschlayout(tabelle));
}
