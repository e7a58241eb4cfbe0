/*
 * Joins the table, the parameter names, the print, the register and the entry form of the
 * worldwide note into one constant declaration that callers read by reference.
 */
#include "transport/TntWeltweit.h"

#include "transport/Kurierdienst.h"

const Belegart &TntWeltweitFrachtbrief()
{
    // Built on the first call and kept, so the print, field, lookup and decoration builders run
    // once here; later calls get the same object.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_PDIEN2")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_172"),
                      .plausi = QStringLiteral("Plausi_172"),
                      .festeFelder = QStringLiteral("Memo_172")},
        .druck = TntWeltweitDruck(),
        .regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: TNT Express - Worldwide"),
                                 .empfaenger = QStringLiteral("TNT2_1"),
                                 .druckTitel = QStringLiteral("Druck TNT Express Worldwide - Belegnummer: ")}),
        .eingabe = {
            .name = QStringLiteral("frmpdienst2"),
            .titel = QStringLiteral("TNT Express - Worldwide"),
            .felder = TntWeltweitFelder(),
            .auswahlen = TntWeltweitAuswahlen(),
            .fokusmarken = true,
            .schmuck = TntWeltweitSchmuck(),
        },
    };
    return art;
}
