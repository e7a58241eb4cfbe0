#include "transport/Dpd.h"

#include "transport/Kurierdienst.h"

const Belegart &DpdPaketaufkleber()
{
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("DPD")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_28"),
                      .plausi = QStringLiteral("Plausi_28"),
                      .festeFelder = QStringLiteral("Memo_28")},
        .druck = DpdDruck(),
        // The carriers' register, but the master record is a row of the list
        // dated today like any label, the list shows the contents under the
        // title the form gives them, and closing leaves AktuelleBelegNr as it was.
        .regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: Deutscher Paket Dienst DPD"),
                                 .empfaenger = QStringLiteral("D1_1"),
                                 .druckTitel = QStringLiteral("Druck DPD - Belegnummer: "),
                                 .spaltenVorEmpfaenger = {{QStringLiteral("D3_1"), QStringLiteral("Augtrags-Nr.")}},
                                 .masterGelistet = true,
                                 .nummerNurLesen = true,
                                 .navigationsWort = QStringLiteral("DPD"),
                                 .statusBeleg = QStringLiteral("BelegNr. : "),
                                 .statusMaster = QStringLiteral("BelegNr. : Master-Formular")}),
        .eingabe = {
            .name = QStringLiteral("frmDPD"),
            .titel = QStringLiteral("Deutscher Paket Dienst DPD"),
            .felder = DpdFelder(),
            .auswahlen = DpdAuswahlen(),
        },
    };
    return art;
}
