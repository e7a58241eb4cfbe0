/*
 * Pairs five document family names with this folder's entries for them and announces them in a
 * single call.
 */
#include "orders/Familien.h"

#include "common/belegart/Familien.h"
#include "orders/Lieferschein.h"
#include "orders/Packliste.h"
#include "orders/Logistik.h"
#include "orders/Speditionsauftrag.h"
#include "orders/Auftrag.h"

namespace orders {

// The leading :: is needed: inside orders the plain name finds this function, which takes no
// arguments.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Speditionsauftrag"), Speditionsauftrag},
                        {QStringLiteral("Lieferschein"), Lieferschein},
                        {QStringLiteral("Packliste"), Packliste},
                        {QStringLiteral("Auftragsdaten"), Auftragsdaten},
                        {QStringLiteral("Logistik"), Logistik}});
}

} // namespace orders
