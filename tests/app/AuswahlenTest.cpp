/*
 * Checks that the lookup names and typing sources in the declarations of four documents lead to
 * something registered. The names are gathered first, from the form and its positions, and then
 * resolved one by one, so that a failure shows the name that has nothing behind it.
 */
#include "app/Formulare.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Eingabedeklaration.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/Versandanmeldung.h"
#include "transport/Cmr.h"

#include <gtest/gtest.h>

namespace {

// Every lookup an entry form binds to has a dialog behind it once the
// program has registered its forms; none answers "not available".
TEST(Eingabeauswahlen, EveryLookupOfTheEntryFormsIsRegistered)
{
    FormulareAnmelden();
    QStringList namen;
    QStringList tippquellen;
    for (const Belegart *art : {&Ausfuhranmeldung(), &Versandanmeldung(), &CmrFrachtbrief(), &Einfuhranmeldung()}) {
        for (const QList<Auswahlbindung> &bindungen : {art->eingabe.auswahlen, art->position.auswahlen}) {
            for (const Auswahlbindung &bindung : bindungen)
                namen << bindung.auswahl;
        }
        for (const Tippuebernahme &tipp : art->eingabe.tippuebernahmen)
            tippquellen << tipp.tabelle;
    }
    namen.removeDuplicates();
    for (const QString &name : std::as_const(namen))
        EXPECT_TRUE(auswahlNamens(name)) << name.toStdString();
    // With no source gathered, the loop below would run zero times and pass without having checked
    // anything.
    EXPECT_FALSE(tippquellen.isEmpty());
    for (const QString &name : std::as_const(tippquellen)) {
        const Tippquelle quelle = tippquelleNamens(name);
        EXPECT_TRUE(quelle.filtern && quelle.aufloesen) << name.toStdString();
    }
}

} // namespace
