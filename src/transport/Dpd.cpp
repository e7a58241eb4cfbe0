#include "transport/Dpd.h"

#include "transport/Kurierdienst.h"

namespace {

// The carriers' register, but the master record is a row of the list dated
// today like any label, the list shows the contents under the title the
// form gives them, and closing leaves AktuelleBelegNr as it was.
Belegart::Regie dpdRegister()
{
    Belegart::Regie regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: Deutscher Paket Dienst DPD"),
                                            .empfaenger = QStringLiteral("D1_1"),
                                            .druckTitel = QStringLiteral("Druck DPD - Belegnummer: ")});
    regie.masterAusblenden = Belegart::MasterAusblenden::Nie;
    regie.masterDatumEins = false;
    regie.aktuelleBelegNr = Belegart::AktuelleNummer::Lesen;
    regie.navigationsHinweise = {QStringLiteral("Erster DPD"), QStringLiteral("Vorheriger DPD"),
                                 QStringLiteral("Nächster DPD"), QStringLiteral("Letzter DPD")};
    regie.spalten.insert(2, Belegart::Spalte{QStringLiteral("D3_1"), QStringLiteral("Augtrags-Nr.")});
    regie.statusBeleg = QStringLiteral("BelegNr. : ");
    regie.statusMaster = QStringLiteral("BelegNr. : Master-Formular");
    return regie;
}

} // namespace

const Belegart &DpdPaketaufkleber()
{
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("DPD")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_28"),
                      .plausi = QStringLiteral("Plausi_28"),
                      .festeFelder = QStringLiteral("Memo_28")},
        .druck = DpdDruck(),
        .regie = dpdRegister(),
        .eingabe = {
            .name = QStringLiteral("frmDPD"),
            .titel = QStringLiteral("Deutscher Paket Dienst DPD"),
            .felder = DpdFelder(),
            .auswahlen = DpdAuswahlen(),
        },
    };
    return art;
}
