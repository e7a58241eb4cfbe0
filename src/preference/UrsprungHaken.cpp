#include "preference/UrsprungHaken.h"

#include "common/Belegformular.h"

#include <QWidget>

void UrsprungHaken::eingabeformularGebaut(Belegformular &formular)
{
    // The picker's button as tall as the text it adds to.
    if (QWidget *knopf = formular.steuerelement(QStringLiteral("sbKlausel")))
        knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}
