#pragma once

#include "platform/db/TableDef.h"

#include <QList>
#include <QString>

// Text fields `muster` with n from `von` to `bis` ("Verpackung%1"), each of
// that size: the lines of a box kept one field a line.
inline QList<db::FieldDef> textfeldReihe(const QString &muster, int von, int bis, int groesse)
{
    QList<db::FieldDef> felder;
    for (int n = von; n <= bis; ++n)
        felder.append({muster.arg(n), db::FieldType::Alpha, groesse});
    return felder;
}

// The goods lines the certificates keep in their record: Eintrag1 and
// Eintrag2, then Eintrag3_1 .. Eintrag25_3, each line its description (as
// wide as `beschreibung`), its mass (15) and its invoice (20).
inline QList<db::FieldDef> eintragsfelder(int beschreibung)
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"Eintrag1"_s, Alpha, beschreibung}, {u"Eintrag2"_s, Alpha, beschreibung}};
    for (int n = 3; n <= 25; ++n) {
        felder.append({u"Eintrag%1_1"_s.arg(n), Alpha, beschreibung});
        felder.append({u"Eintrag%1_2"_s.arg(n), Alpha, 15});
        felder.append({u"Eintrag%1_3"_s.arg(n), Alpha, 20});
    }
    return felder;
}
