#pragma once

// The supplier declarations' table in a temporary data store (see
// Praeferenzdaten), numbered through Vorschlag_LL.

#include "Praeferenzdaten.h"

#include "preference/Tabelle_Lieferantenerklaerung.h"

struct Lieferantendaten : Praeferenzdaten
{
    explicit Lieferantendaten(Speicher speicher)
        : Praeferenzdaten(speicher, Tabelle_Lieferantenerklaerung(), QStringLiteral("Vorschlag_LL"))
    {
    }
    // A declaration of that kind (null: none set, as in the master record)
    // with the given fields besides.
    void erklaerung(int nummer, std::optional<bool> langzeit, QList<std::pair<QString, QVariant>> felder = {})
    {
        if (langzeit)
            felder.prepend({QStringLiteral("Art"), *langzeit});
        beleg(nummer, felder);
    }
};

using LieferantenTest = SpeicherTest<Lieferantendaten>;
