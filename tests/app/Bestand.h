#pragma once

// A store in use: every empty table of the program's data store gets a few
// rows of values of the kind a clerk types, so that lists show rows and
// registers have documents to open.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

// A value of the kind a clerk types into a field of that type and size:
// codes and numbers fill short fields (an 8-digit goods number, a date as
// text), names fill a part of long ones.
inline QVariant typischerWert(const db::FieldDef &feld, int zeile)
{
    using enum db::FieldType;
    switch (feld.type) {
    case Alpha: {
        if (feld.size <= 1)
            return QStringLiteral("J");
        if (feld.size == 10)
            return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (feld.size <= 12)
            return QStringLiteral("84314900123").left(feld.size - 1) + QString::number(zeile % 10);
        return QStringLiteral("Mustermann %1 GmbH").arg(zeile).left(feld.size);
    }
    case Number:
    case Money:
    case BCD:
        return 1234.5 + zeile;
    case Short:
    case Long:
        return 12 + zeile;
    case AutoInc:
        return {};
    case Logical:
        return true;
    case Date:
        return QDate::currentDate();
    case Time:
        return QTime(10, 30);
    case Timestamp:
        return QDateTime::currentDateTime();
    case Memo:
        return QStringLiteral("Notiz %1").arg(zeile);
    case Graphic:
    case Blob:
        return {};
    }
    return {};
}

// Six rows in every empty table of the store: keys 1 to 6, or where the key
// has a second part, keys 1 and 2 with three lines each.
inline void bestandAnlegen(db::Database &datenbank)
{
    for (const db::TableDef &def : db::Schema::tablesOf(QStringLiteral("Z_Tavero"))) {
        const QString tabelle = datenbank.quote(def.name);
        if (db::Query::scalar(datenbank, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle)).toInt() > 0)
            continue;
        QStringList spalten;
        QStringList platz;
        for (const db::FieldDef &feld : def.fields) {
            if (feld.type == db::FieldType::AutoInc || feld.type == db::FieldType::Graphic
                || feld.type == db::FieldType::Blob)
                continue;
            spalten << datenbank.quote(feld.name);
            platz << QStringLiteral("?");
        }
        // Lines kept in the order written, found by their document's number
        // alone, belong to documents 1 to 6 as a key would have them.
        QStringList schluesselFelder = def.primaryKey;
        if (schluesselFelder.isEmpty() && !def.indexes.isEmpty() && !def.fields.isEmpty()
            && def.indexes.first().fields == QStringList{def.fields.first().name}
            && def.fields.first().type == db::FieldType::Long)
            schluesselFelder = def.indexes.first().fields;
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabelle, spalten.join(u','), platz.join(u','));
        for (int zeile = 0; zeile < 6; ++zeile) {
            QVariantList werte;
            for (const db::FieldDef &feld : def.fields) {
                if (feld.type == db::FieldType::AutoInc || feld.type == db::FieldType::Graphic
                    || feld.type == db::FieldType::Blob)
                    continue;
                const int schluessel = schluesselFelder.indexOf(feld.name);
                const bool zahl = feld.type == db::FieldType::Long || feld.type == db::FieldType::Short;
                if (schluessel == 0 && schluesselFelder.size() == 1)
                    werte << (zahl ? QVariant(1 + zeile) : typischerWert(feld, 1 + zeile));
                else if (schluessel == 0)
                    werte << (zahl ? QVariant(1 + zeile / 3) : typischerWert(feld, 1 + zeile / 3));
                else if (schluessel > 0)
                    werte << (zahl ? QVariant(1 + zeile % 3) : typischerWert(feld, zeile));
                else
                    werte << typischerWert(feld, zeile);
            }
            try {
                datenbank.execute(sql, werte);
            } catch (const std::exception &) {
                // A second row of a key of one part: that table keeps two.
            }
        }
    }
}

// The same in the data store of the program's data folder.
inline void bestandAnlegen(const QString &datenordner)
{
    db::Database datenbank(QStringLiteral("Z_Tavero"));
    datenbank.setPath(datenordner);
    datenbank.open();
    bestandAnlegen(datenbank);
}
