/*
 * Has the running totals set up as soon as the entry form is built.
 */
#include "transport/TntWeltweitHaken.h"

#include "common/Belegformular.h"
#include "transport/TntWeltweitSummen.h"

void TntWeltweitHaken::eingabeformularGebaut(Belegformular &formular)
{
    tntWeltweitSummenEinrichten(formular);
}
