// A check dialog two families share: its own captions in its order, each
// family ticking what its check finds, one family leaving a caption out.
#include "support/ModalForms.h"

#include "common/Belegart.h"
#include "common/Pruefdialog.h"
#include "platform/ui/ModalResult.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace pruefdialogtest {

const QStringList geteilt{QStringLiteral("Ausführer"), QStringLiteral("Angaben"), QStringLiteral("Unterschrift")};

Belegart familie(const QStringList &verborgen)
{
    Belegart art;
    art.pruefdialog = {.name = QStringLiteral("TfrmGeteilt_Plausi"),
                       .titel = QStringLiteral("Genehmigungsprüfung"),
                       .beschriftungen = geteilt,
                       .verborgen = verborgen};
    // The family's own check names only two of the dialog's captions.
    art.pruefung = {.punkte = {{QStringLiteral("Unterschrift"), leer(QStringLiteral("U"))},
                               {QStringLiteral("Ausführer"), leer(QStringLiteral("A"))}}};
    return art;
}

TEST(Pruefdialog, ASharedDialogKeepsItsCaptionsAndHidesWhatTheFamilySays)
{
    struct Fall
    {
        const char *name;
        QStringList verborgen;
        QList<bool> sichtbar;
    };
    for (const Fall &fall : {Fall{"all shown", {}, {true, true, true}},
                             Fall{"one left out", {QStringLiteral("Angaben")}, {true, false, true}}}) {
        SCOPED_TRACE(fall.name);
        const Belegart art = familie(fall.verborgen);
        ModalForms formulare;
        QStringList reihe;
        QList<bool> sichtbar;
        QStringList angekreuzt;
        formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
            EXPECT_EQ(dialog.objectName(), "TfrmGeteilt_Plausi");
            EXPECT_EQ(dialog.windowTitle(), "Genehmigungsprüfung");
            for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
                reihe << box->text();
                sichtbar << box->isVisibleTo(&dialog);
            }
            angekreuzt = dialog.angekreuzt();
            dialog.Korrigieren->click();
        });
        EXPECT_EQ(PruefdialogZeigen(art, {QStringLiteral("Unterschrift")}, false, nullptr),
                  ui::ModalResult::Correct);
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(reihe, geteilt);
        EXPECT_EQ(sichtbar, fall.sichtbar);
        EXPECT_EQ(angekreuzt, QStringList{QStringLiteral("Unterschrift")});
    }
}

} // namespace pruefdialogtest
