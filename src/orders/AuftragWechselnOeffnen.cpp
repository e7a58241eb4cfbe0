/*
 * Shows the positions page first, then runs the order's totals on the same form.
 */
#include "orders/AuftragUmwandlungen.h"

#include "common/register/Belegformular.h"
#include "orders/AuftragBerechnung.h"
#include "orders/Auftragsformular.h"

void AuftragWechselnOeffnen(Belegformular &formular)
{
    auftrag::positionsseiteZeigen(formular);
    AuftragBerechnen(formular.regie().regie());
}
