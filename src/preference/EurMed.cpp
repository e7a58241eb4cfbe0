/*
 * Describes the EUR-MED as one constant value, from its table and parameter columns through list
 * and entry form to print and hooks. The two pages named here are addressed by index from the
 * fields: EurMedFelder() puts the declaration on page 1 and lets its signature turn to page 0, so
 * their order has to stay as it is.
 */
#include "preference/EurMed.h"

#include "preference/EurMedHaken.h"

const Belegart &EurMedBescheinigung()
{
    using Spalte = Belegart::Spalte;
    // Made once, on the first call, and shared by later ones. The hooks are the exception: the
    // lambda makes a new EurMedHaken each time it runs and hands its ownership to the caller. That
    // object finds DBCheckBox1 and DBCheckBox2 by name and leaves them uncoupled if either is
    // missing.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("EUR_Med")},
        .parameter = {.vorschlag = QStringLiteral("Vorschlag_EURMED"),
                      .plausi = {},
                      .festeFelder = QStringLiteral("Memo_EURMED")},
        .druck = EurMedDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: EUR-MED"),
            .navigationsHinweise = {QStringLiteral("Erstes EUR-MED"), QStringLiteral("Vorheriges EUR-MED"),
                                    QStringLiteral("Nächstes EUR-MED"), QStringLiteral("Letztes EUR-MED")},
            .spalten = {Spalte{QStringLiteral("Belegnr"), QStringLiteral("BelegNr."), 10},
                        Spalte{QStringLiteral("Datum"), {}, 10},
                        Spalte{QStringLiteral("we3_1"), QStringLiteral("Empfänger"), 39}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .statusBeleg = QStringLiteral("BelegNr. : "),
            .statusMaster = QStringLiteral("BelegNr. : Master-Formular"),
            .suche = Belegart::Suche::Schrittweise,
            .namensIndex = QStringLiteral("iName"),
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = QStringLiteral("Druck EUR-MED - Belegnummer: "),
            .druckTitelEingabe = QStringLiteral("Druck Eur1 - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEur_Med"),
            .titel = QStringLiteral("EUR. Med"),
            .felder = EurMedFelder(),
            .auswahlen = EurMedAuswahlen(),
            .seiten = {Seite{QStringLiteral("Warenverkehrsbescheinigung")},
                       Seite{QStringLiteral("Erläuterungen des Ausführers / Exporteurs")}},
            .reiter = {.knoepfe = true},
        },
        .haken = [] { return std::make_unique<EurMedHaken>(); },
    };
    return art;
}
