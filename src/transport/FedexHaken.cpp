#include "transport/FedexHaken.h"

#include "common/Belegformular.h"
#include "common/Feldbau.h"

#include <QPalette>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// While the entry field has the focus its mark is white on navy; leaving the
// field gives the mark back the look it had.
void markeMitFeld(Belegformular &formular, const QString &feld, const QString &marke)
{
    QWidget *edit = formular.steuerelement(feld);
    QPointer<QWidget> kaestchen = formular.steuerelement(marke);
    if (!edit || !kaestchen)
        return;
    auto vorher = std::make_shared<std::pair<QPalette, bool>>();
    beiFokus(
        edit, &formular,
        [kaestchen, vorher] {
            if (!kaestchen)
                return;
            *vorher = {kaestchen->palette(), kaestchen->autoFillBackground()};
            alsFokusmarke(kaestchen);
        },
        [kaestchen, vorher] {
            if (!kaestchen)
                return;
            kaestchen->setPalette(vorher->first);
            kaestchen->setAutoFillBackground(vorher->second);
        });
}

} // namespace

void FedexHaken::eingabeformularGebaut(Belegformular &formular)
{
    markeMitFeld(formular, u"DBEditF4_3"_s, u"DBCheckBoxF4_2"_s);
    markeMitFeld(formular, u"DBEditF6_3"_s, u"DBCheckBoxF6_2"_s);
}
