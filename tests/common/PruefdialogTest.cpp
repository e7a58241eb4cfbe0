// A check dialog two families share: its own captions in its order, each
// family ticking what its check finds, one family leaving a caption out.
#include "support/Kontrast.h"
#include "support/ModalForms.h"

#include "common/belegart/Belegart.h"
#include "common/register/Pruefdialog.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QWindow>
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

// The list of empty boxes is the one message the clerk must read: each
// caption at full contrast, its tick fixed against the mouse and the keys.
TEST(Pruefdialog, TheEmptyBoxesReadAtFullContrastAndStayAsTheCheckFound)
{
    Pruefdialog dialog(QStringLiteral("Prüfung"),
                       {{QStringLiteral("Felder"), {QStringLiteral("2 Versender/Ausführer"), QStringLiteral("8 Empfänger")}}});
    dialog.ankreuzen({QStringLiteral("2 Versender/Ausführer")});
    dialog.show();
    QApplication::processEvents();
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        SCOPED_TRACE(box->text().toStdString());
        const bool vorher = box->isChecked();
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->parentWidget()->isEnabled());
        EXPECT_GE(kontrastVerhaeltnis(box->grab().toImage()), 4.5);
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        // A click as the window system delivers it: to the window, at the box.
        const QPointF stelle = box->mapTo(&dialog, QPointF(box->rect().center()));
        for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent klick(art, stelle, dialog.mapToGlobal(stelle), Qt::LeftButton,
                              art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(dialog.windowHandle(), &klick);
        }
        EXPECT_EQ(box->isChecked(), vorher);
    }
    EXPECT_EQ(dialog.angekreuzt(), QStringList{QStringLiteral("2 Versender/Ausführer")});
}

} // namespace pruefdialogtest
