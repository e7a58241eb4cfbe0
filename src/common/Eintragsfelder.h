#pragma once

#include "platform/db/TableDef.h"

#include <QList>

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
