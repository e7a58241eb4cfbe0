/*
 * Puts together the parcel card's document type from the shared carrier register and the card's
 * own print, fields, lookups, checks and hooks.
 */
#include "transport/Paket.h"

#include "transport/Kurierdienst.h"
#include "transport/PaketHaken.h"

const Belegart &Paketkarte()
{
    // Built once, on the first call, and handed out by reference from then on. The register keeps
    // the carrier defaults, so the master record is hidden and dated "1". An_1 is listed as
    // "Name", but its search entry still reads "Empfänger". The hook function makes a new
    // PaketHaken on each call.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_PACKET")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_15"),
                      .plausi = QStringLiteral("Plausi_15"),
                      .festeFelder = QStringLiteral("Memo15_")},
        .druck = PaketDruck(),
        // The carriers' register, listing the addressee as "Name".
        .regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: Paketkarte"),
                                 .empfaenger = QStringLiteral("An_1"),
                                 .druckTitel = QStringLiteral("Druck Packetkarte - Belegnummer: "),
                                 .nummerTitel = QStringLiteral("Beleg-Nr"),
                                 .empfaengerTitel = QStringLiteral("Name")}),
        .eingabe = {
            .name = QStringLiteral("frmpacket"),
            .titel = QStringLiteral("Paketkarte"),
            .felder = PaketFelder(),
            .auswahlen = PaketAuswahlen(),
        },
        .pruefdialog = {.name = QStringLiteral("frmpaket_pl"), .titel = QStringLiteral("Plausibilitäts-Prüfung;")},
        .pruefung = PaketPruefung(),
        .haken = [] { return std::make_unique<PaketHaken>(); },
    };
    return art;
}
