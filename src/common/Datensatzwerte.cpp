/*
 * Copies the current row of a table into a value that stays as read when the cursor moves on.
 * Names are lower-cased on storing and again in each lookup, so the two sides must fold case the
 * same way.
 */
#include "common/Datensatzwerte.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

Datensatzwerte Datensatzwerte::aus(db::Table &tabelle)
{
    Datensatzwerte werte;
    for (int i = 0; i < tabelle.fieldCount(); ++i) {
        db::Field &feld = tabelle.field(i);
        werte.namen_ << feld.name();
        werte.werte_.insert(feld.name().toLower(), {feld.value(), feld.asString()});
    }
    return werte;
}

QVariant Datensatzwerte::wert(const QString &feld) const
{
    return werte_.value(feld.toLower()).gespeichert;
}

QString Datensatzwerte::text(const QString &feld) const
{
    return werte_.value(feld.toLower()).text;
}

bool Datensatzwerte::hat(const QString &feld) const
{
    return werte_.contains(feld.toLower());
}

QList<Datensatzwerte> zeilenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer)
{
    db::Table zeilen(datenbank, tabelle);
    zeilen.open();
    // Both ends hold the same number, which keeps the walk below to that document's lines.
    zeilen.setRange({nummer}, {nummer});
    QList<Datensatzwerte> gelesen;
    for (zeilen.first(); !zeilen.eof(); zeilen.next())
        gelesen << Datensatzwerte::aus(zeilen);
    return gelesen;
}
