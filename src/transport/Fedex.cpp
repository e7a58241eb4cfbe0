#include "transport/Fedex.h"

const Belegart &FedexFrachtbrief()
{
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("FEDEX")},
        .druck = FedexDruck(),
        // How the register and the entry form title the print.
        .regie = {.druckTitel = QStringLiteral("Druck FedEx - Belegnummer: ")},
    };
    return art;
}
