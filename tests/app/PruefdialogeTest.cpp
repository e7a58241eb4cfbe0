// The check dialog of every family that has one, every box ticked: each
// caption legible at full contrast and its tick fixed, for the entry form
// and, where the family checks its lines, for the line form.
#include "support/Kontrast.h"
#include "support/ModalForms.h"

#include "common/belegart/Belegart.h"
#include "common/register/Pruefdialog.h"
#include "intrastat/Intrastat.h"
#include "preference/Atr.h"
#include "preference/Eur1.h"
#include "preference/Eur2.h"
#include "preference/EurMed.h"
#include "preference/Ursprungszeugnis.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "transport/Cmr.h"
#include "transport/Imo.h"
#include "transport/Paket.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace pruefdialoge {

// Joins the captions the dialog lists itself with those of every check point, entry form first,
// then line form. Both checks go in whichever form is being shown, and duplicates are kept.
QStringList alleBeschriftungen(const Belegart &art)
{
    QStringList liste = art.pruefdialog.beschriftungen;
    for (const Pruefung *pruefung : {&art.pruefung, &art.positionsPruefung}) {
        for (const Pruefpunkt &punkt : pruefung->punkte)
            liste << punkt.beschriftung;
    }
    return liste;
}

TEST(Pruefdialoge, EveryFamilysTicksReadAtFullContrastAndStayFixed)
{
    // The list is kept by hand: a family missing here is not covered by the test.
    const std::pair<const char *, const Belegart *> familien[] = {
        {"Ausfuhranmeldung", &Ausfuhranmeldung()}, {"Einfuhranmeldung", &Einfuhranmeldung()},
        {"CMR", &CmrFrachtbrief()},                {"Paketkarte", &Paketkarte()},
        {"A.TR.", &AtrBescheinigung()},            {"EUR.1", &Eur1Bescheinigung()},
        {"EUR.2", &Eur2Formblatt()},               {"EUR-MED", &EurMedBescheinigung()},
        {"Ursprungszeugnis", &Ursprungszeugnis()}, {"IMO-Erklärung", &ImoErklaerung()},
        {"Intrastat", &IntrastatVersendung()},
    };
    for (const auto &[name, art] : familien) {
        for (const bool position : {false, true}) {
            // A form without checks is passed over, since the count at the end demands at least
            // one box.
            if ((position ? art->positionsPruefung : art->pruefung).leer())
                continue;
            SCOPED_TRACE(std::string(name) + (position ? " lines" : ""));
            int angesehen = 0;
            ModalForms formulare;
            // Registered before the dialog is opened below, because the checks run while it is
            // showing.
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
                    // Visibility is asked relative to the dialog, so a box counts only if it is
                    // not hidden within it.
                    if (!box->isVisibleTo(&dialog))
                        continue;
                    SCOPED_TRACE(box->text().toStdString());
                    EXPECT_TRUE(box->isChecked());
                    EXPECT_TRUE(box->isEnabled()) << "not greyed";
                    // The box must stay enabled so that it is not drawn greyed; refusing focus and
                    // letting mouse events through is what keeps its tick fixed.
                    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
                    EXPECT_TRUE(box->testAttribute(Qt::WA_TransparentForMouseEvents));
                    // Measured on the rendered box, so style and palette effects count as well.
                    EXPECT_GE(kontrastVerhaeltnis(box->grab().toImage()), 4.5);
                    ++angesehen;
                }
                dialog.Korrigieren->click();
            });
            PruefdialogZeigen(*art, alleBeschriftungen(*art), position, nullptr);
            // Without this, a dialog that never appeared or showed no boxes would pass, as the
            // expectations above would not have run.
            EXPECT_GT(angesehen, 0);
        }
    }
}

} // namespace pruefdialoge
