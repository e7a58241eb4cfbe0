/*
 * Puts the UPS waybill together as one Belegart: UpsDruck, UpsFelder and UpsAuswahlen supply
 * print, entry boxes and customer searches, and kurierRegister takes the register's texts.
 */
#include "transport/Ups.h"

#include "transport/Kurierdienst.h"

const Belegart &UpsFrachtbrief()
{
    // Built once, on the first call, and shared afterwards, so callers may keep the reference.
    // U2_5 is the first line of the consignee's address.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_UPS")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_22"),
                      .plausi = QStringLiteral("Plausi_22"),
                      .festeFelder = QStringLiteral("Memo_22")},
        .druck = UpsDruck(),
        .regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: UPS - Frachtbrief"),
                                 .empfaenger = QStringLiteral("U2_5"),
                                 .druckTitel = QStringLiteral("Druck UPS Frachtbrief - Belegnummer: "),
                                 .druckTitelEingabe = QStringLiteral("Druck UPS - FRACHTBRIEF - Belegnummer: ")}),
        .eingabe = {
            .name = QStringLiteral("frmups"),
            .titel = QStringLiteral("UPS - Frachtbrief"),
            .felder = UpsFelder(),
            .auswahlen = UpsAuswahlen(),
            .fokusmarken = true,
        },
    };
    return art;
}
