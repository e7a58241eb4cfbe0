#include "orders/AuftragBerechnung.h"

bool AuftragBerechnen(Belegregister &)
{
    // placeholder until the totals run lands
    return true;
}
