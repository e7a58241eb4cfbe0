#include "orders/Familien.h"

#include "common/Familien.h"
#include "orders/Auftrag.h"

namespace orders {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Auftragsdaten"), Auftragsdaten}});
}

} // namespace orders
