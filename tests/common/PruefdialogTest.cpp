// A check dialog two families share: its own captions in its order, each
// family ticking what its check finds, one family leaving a caption out.
#include "support/ModalForms.h"

#include "common/Belegart.h"
#include "common/Pruefdialog.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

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

// Relative luminance of a screen colour, as used for contrast ratios.
double leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

// The contrast between a caption's darkest pixels and its background (the
// colour most of the picture shows).
double kontrast(const QImage &bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> haeufigkeit;
    double dunkelste = 1.0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            ++haeufigkeit[p];
            dunkelste = std::min(dunkelste, leuchtdichte(p));
        }
    }
    const auto grund = std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                                        [](const auto &a, const auto &b) { return a.second < b.second; });
    return (leuchtdichte(grund->first) + 0.05) / (dunkelste + 0.05);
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
        EXPECT_GE(kontrast(box->grab().toImage()), 4.5);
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
