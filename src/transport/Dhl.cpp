#include "transport/Dhl.h"

const Belegart &DhlFrachtbrief()
{
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_DHL")},
        .druck = DhlDruck(),
        // How the register and the entry form title the print.
        .regie = {.druckTitel = QStringLiteral("Druck DHL - Frachtbrief - Belegnummer: "),
                  .druckTitelEingabe = QStringLiteral("DHL - Frachtbrief - Belegnummer: ")},
    };
    return art;
}
