/*
 * Sets the tab order of the goods rows on the finished widgets, row by row, from text2 onward. It
 * needs the form's controls to exist already.
 */
#include "transport/ImoHaken.h"

#include "common/register/Belegformular.h"
#include "transport/Imo.h"

#include <QWidget>

void ImoHaken::eingabeformularGebaut(Belegformular &formular)
{
    QWidget *vorher = formular.steuerelement(imoSteuerelement(QStringLiteral("text2")));
    for (int zeile = 1; zeile <= imoGueterzeilen; ++zeile) {
        const QStringList felder{QStringLiteral("mark%1").arg(zeile), QStringLiteral("anz%1").arg(zeile),
                                 QStringLiteral("in%1").arg(zeile),   QStringLiteral("kl%1").arg(zeile),
                                 QStringLiteral("un%1").arg(zeile),   imoVerpackungsgruppe(zeile)};
        for (const QString &feld : felder) {
            QWidget *control = formular.steuerelement(imoSteuerelement(feld));
            if (!vorher || !control)
                return;
            // Each call puts `control` right after `vorher`, so the pairs must run from front to
            // back. A missing control ends the loop and leaves the later rows as they were.
            QWidget::setTabOrder(vorher, control);
            vorher = control;
        }
    }
}
