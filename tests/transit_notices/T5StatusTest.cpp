/*
 * Checks two text splitters on fixed inputs, with no form or store involved. hilfeTeilen cuts a
 * declared remark off the end of a help text, and belegTeilen parts a caption into what stands
 * before the number, the number and what follows. The list of remarks is taken from the T5's own
 * declaration.
 */
#include "transit_notices/T5.h"
#include "common/eingabe/Statusfarben.h"

#include <gtest/gtest.h>

namespace t5status {

// The help texts carry the remark last; panel 1 sets the number apart. Both
// forms declare the same remarks.
TEST(T5Status, TextsSplitIntoTheirColouredParts)
{
    const Belegart &t5 = T5Kontrollexemplar();
    // Both settings are dereferenced below, so an absent one has to end the test here.
    ASSERT_TRUE(t5.eingabe.statusfarben);
    ASSERT_TRUE(t5.position.statusfarben);
    EXPECT_EQ(t5.position.statusfarben->zusaetze, t5.eingabe.statusfarben->zusaetze);
    struct Hilfefall
    {
        const char *hilfe;
        const char *text;
        const char *zusatz;
    };
    // The remark must be one of the declared ones: "- (Anzahl)" has the same shape but stays in
    // the text. The blank before a remark that is cut off belongs to neither part.
    for (const Hilfefall &fall : {Hilfefall{"2. Versender / Ausführer - (Datenübernahme möglich)",
                                            "2. Versender / Ausführer", "- (Datenübernahme möglich)"},
                                  Hilfefall{"5. Positionen - (wird errechnet)", "5. Positionen", "- (wird errechnet)"},
                                  Hilfefall{"33. Stat. Waren-Nr. - (Datenübernahme über Feld 31)",
                                            "33. Stat. Waren-Nr.", "- (Datenübernahme über Feld 31)"},
                                  Hilfefall{"D. Angebrachte Verschlüsse - (Anzahl)",
                                            "D. Angebrachte Verschlüsse - (Anzahl)", ""},
                                  Hilfefall{"", "", ""}}) {
        const Hilfeteile teile = hilfeTeilen(QString::fromUtf8(fall.hilfe), t5.eingabe.statusfarben->zusaetze);
        EXPECT_EQ(teile.text, QString::fromUtf8(fall.text));
        EXPECT_EQ(teile.zusatz, QString::fromUtf8(fall.zusatz));
    }
    struct Belegfall
    {
        const char *text;
        const char *vorher;
        const char *nummer;
        const char *danach;
    };
    // The first number counts, so the 3 in "(3. Position)" stays in the rest. Without a number the
    // whole caption lands in `vorher`; joined in order, the parts give the caption back.
    for (const Belegfall &fall : {Belegfall{" BelegNr.: 17", " BelegNr.: ", "17", ""},
                                  Belegfall{" BelegNr.: 5 (3. Position)", " BelegNr.: ", "5", " (3. Position)"},
                                  Belegfall{" Master - Formular", " Master - Formular", "", ""}}) {
        const Belegteile teile = belegTeilen(QString::fromUtf8(fall.text));
        EXPECT_EQ(teile.vorher, QString::fromUtf8(fall.vorher));
        EXPECT_EQ(teile.nummer, QString::fromUtf8(fall.nummer));
        EXPECT_EQ(teile.danach, QString::fromUtf8(fall.danach));
    }
}

} // namespace t5status
