#include "transport/Fedex.h"

#include "transport/Kurierdienst.h"

namespace {

// The carriers' register; "Auftrags-Nr." lists the sender's invoicing note
// (the order's number where an order made the waybill), and the master
// record is dated today.
Belegart::Regie fedexRegister()
{
    return kurierRegister({.titel = QStringLiteral("Regiezentrum: Fedex - Frachtbrief"),
                           .empfaenger = QStringLiteral("F3_3"),
                           .druckTitel = QStringLiteral("Druck FedEx - Belegnummer: "),
                           .spaltenVorEmpfaenger = {{QStringLiteral("F2_1"), QStringLiteral("Auftrags-Nr.")}},
                           .masterHeuteDatiert = true});
}

} // namespace

const Belegart &FedexFrachtbrief()
{
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("FEDEX")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_30"),
                      .plausi = QStringLiteral("Plausi_30"),
                      .festeFelder = QStringLiteral("Memo_30")},
        .druck = FedexDruck(),
        .regie = fedexRegister(),
        .eingabe = {
            .name = QStringLiteral("frmFedex"),
            .titel = QStringLiteral("FedEx"),
            .felder = FedexFelder(),
            .fokusmarken = true,
        },
    };
    return art;
}
