/*
 * Once the entry form is built, places the paper form's head and scrolls to the top.
 */
#include "sad_import_transit/VersandHaken.h"

#include "common/Belegformular.h"
#include "common/Einheitspapier.h"
#include "platform/ui/ScrollBox.h"

void VersandHaken::eingabeformularGebaut(Belegformular &formular)
{
    gemeinschaftKopfSetzen(formular, {220, 20, 640, 95});
    formular.ScrollBox1->setPosition(0);
}
