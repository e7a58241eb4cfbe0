/*
 * Adjusts the finished entry form of the supplementary sheet where fonts and line breaks must
 * follow the paper. It finds boxes by caption and controls by field or name, using the texts of
 * EinheitZusatz.h, so a changed caption or label name is silently passed over.
 */
#include "sad_import_transit/EinheitZusatzHaken.h"

#include "common/Belegformular.h"
#include "common/Kastenraster.h"
#include "common/Programmzustand.h"
#include "platform/ui/Appearance.h"
#include "sad_import_transit/EinheitZusatz.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

void einheitZusatzPunkte(QWidget *widget, int punkte)
{
    // A lookup that finds nothing arrives here as null and is skipped.
    if (!widget)
        return;
    QFont schrift = widget->font();
    schrift.setPointSize(punkte);
    widget->setFont(schrift);
}

} // namespace

void EinheitZusatzHaken::eingabeformularGebaut(Belegformular &formular)
{
    // The head whatever the user's font size.
    if (QFrame *kopf = formular.kastenVon(EinheitZusatzKopfKasten()))
        einheitZusatzPunkte(kopf->findChild<QLabel *>(), 12);
    for (const QString &feld : {u"F0_1"_s, u"F0_2"_s})
        einheitZusatzPunkte(formular.steuerelementFuer(feld), 12);

    // Adds the caption box above the extensions; it has no fields from which the form could build
    // it.
    QFrame *verlaengerung = kastenRahmen(EinheitZusatzVerlaengerung(), nullptr);
    verlaengerung->setObjectName(u"KastenVerlaengerung"_s);
    if (auto *titel = verlaengerung->findChild<QLabel *>())
        ui::applyUserFont(titel, Erscheinungsbild().documentLabels);
    formular.kastenSetzen(EinheitZusatzVerlaengerung(), verlaengerung, {200, 2370, 2000, 2420});

    // The paper's lines as they break there, each whole.
    QStringList zeilen{u"lblHinweis4"_s, u"lblKasten8"_s};
    for (int zeile = 1; zeile <= EinheitZusatzRechtsbehelfZeilen().size(); ++zeile)
        zeilen << u"lblRechtsbehelf%1"_s.arg(zeile);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(12);
    for (const QString &name : std::as_const(zeilen)) {
        // Null if the name is unknown or the control is no label.
        auto *text = qobject_cast<QLabel *>(formular.steuerelement(name));
        if (!text)
            continue;
        if (name.startsWith(u"lblRechtsbehelf"_s))
            text->setFont(arial);
        // Without wrapping, the Minimum policy keeps the label at least as wide as its text.
        text->setWordWrap(false);
        text->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
}
