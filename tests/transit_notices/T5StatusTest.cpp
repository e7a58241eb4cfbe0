#include "transit_notices/T5.h"
#include "transit_notices/T5Statusleiste.h"

#include <gtest/gtest.h>

namespace t5status {

// The help texts carry the remark last; panel 1 sets the number apart.
TEST(T5Status, TextsSplitIntoTheirColouredParts)
{
    struct Hilfefall
    {
        const char *hilfe;
        const char *text;
        const char *zusatz;
    };
    for (const Hilfefall &fall : {Hilfefall{"2. Versender / Ausführer - (Datenübernahme möglich)",
                                            "2. Versender / Ausführer", "- (Datenübernahme möglich)"},
                                  Hilfefall{"5. Positionen - (wird errechnet)", "5. Positionen", "- (wird errechnet)"},
                                  Hilfefall{"33. Stat. Waren-Nr. - (Datenübernahme über Feld 31)",
                                            "33. Stat. Waren-Nr.", "- (Datenübernahme über Feld 31)"},
                                  Hilfefall{"D. Angebrachte Verschlüsse - (Anzahl)",
                                            "D. Angebrachte Verschlüsse - (Anzahl)", ""},
                                  Hilfefall{"", "", ""}}) {
        const T5Hilfe teile = t5HilfeTeilen(QString::fromUtf8(fall.hilfe));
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
    for (const Belegfall &fall : {Belegfall{" BelegNr.: 17", " BelegNr.: ", "17", ""},
                                  Belegfall{" BelegNr.: 5 (3. Position)", " BelegNr.: ", "5", " (3. Position)"},
                                  Belegfall{" Master - Formular", " Master - Formular", "", ""}}) {
        const T5Belegteile teile = t5BelegTeilen(QString::fromUtf8(fall.text));
        EXPECT_EQ(teile.vorher, QString::fromUtf8(fall.vorher));
        EXPECT_EQ(teile.nummer, QString::fromUtf8(fall.nummer));
        EXPECT_EQ(teile.danach, QString::fromUtf8(fall.danach));
    }
}

} // namespace t5status
