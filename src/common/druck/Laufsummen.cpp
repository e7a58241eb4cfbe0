/*
 * Adds up number boxes over the rows of a table and checks beforehand that they can be read. Both
 * functions use the same parser, so a text that passes the check is also the value that gets
 * added.
 */
#include "private/Laufsummen.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"

#include <optional>

namespace {

// Read as the entry form's line sums read the same boxes.
std::optional<double> laufsummenZahl(const QString &text)
{
    return sys::german::parseNumber(text, sys::german::handTyped);
}

} // namespace

void laufsummenAddieren(const QList<Laufsumme> &summen, db::Table &zeilen, QList<double> &werte)
{
    // Only the row the table stands on is added, so the caller steps through the rows. An
    // unreadable text counts as 0.
    for (int i = 0; i < summen.size() && i < werte.size(); ++i)
        werte[i] += laufsummenZahl(zeilen.fieldByName(summen[i].feld).asString()).value_or(0);
}

QString laufsummenPruefen(const QList<Laufsumme> &summen, db::Table &zeilen)
{
    if (summen.isEmpty())
        return {};
    int zeile = 0;
    for (zeilen.first(); !zeilen.eof(); zeilen.next()) {
        ++zeile;
        for (const Laufsumme &summe : summen) {
            const QString text = zeilen.fieldByName(summe.feld).asString();
            // A message of the family's own takes the row number, counted from 1, as its argument
            // and goes before the general one below.
            if (!laufsummenZahl(text) && !summe.fehlermeldung.isEmpty())
                return summe.fehlermeldung.arg(zeile);
            if (!laufsummenZahl(text))
                return QStringLiteral("Position %1: \"%2\" ist keine gültige Zahl!\r\nDer Beleg wurde nicht gedruckt.")
                    .arg(zeile)
                    .arg(text);
        }
    }
    return {};
}
