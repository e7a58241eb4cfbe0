/*
 * Assembles the description of the EUR.1: its table, parameter columns, register, entry form with
 * two pages, check and print. Fields, lookups, check and print are computed by their own functions
 * and stored here as values. The hooks are given as a factory instead, which makes a new Eur1Haken
 * at each call.
 */
#include "preference/Eur1.h"

#include "preference/Eur1Haken.h"

const Belegart &Eur1Bescheinigung()
{
    using Spalte = Belegart::Spalte;
    // Initialised once, on the first call; later calls return the same object. The designated
    // members have to stand in the order Belegart declares them, and those left out keep its
    // defaults. The order of the two pages counts, since the front's signature field refers to a
    // page by number (zeigtSeite).
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("EUR1")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_3"),
                      .plausi = QStringLiteral("Plausi_3"),
                      .festeFelder = QStringLiteral("Memo_3")},
        .druck = Eur1Druck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: EUR. 1"),
            .navigationsHinweise = {QStringLiteral("Erstes EUR 1"), QStringLiteral("Vorheriges EUR 1"),
                                    QStringLiteral("Nächtes EUR 1"), QStringLiteral("Letztes EUR 1")},
            .spalten = {Spalte{QStringLiteral("Belegnr"), QStringLiteral("BelegNr."), 10},
                        Spalte{QStringLiteral("Datum"), {}, 10},
                        Spalte{QStringLiteral("we3_1"), QStringLiteral("Empfänger"), 39}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .statusBeleg = QStringLiteral("BelegNr. : "),
            .statusMaster = QStringLiteral("BelegNr. : Master-Formular"),
            .suche = Belegart::Suche::Schrittweise,
            .namensIndex = QStringLiteral("iName"),
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = QStringLiteral("Druck Eur1 - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEur1"),
            .titel = QStringLiteral("EUR. 1"),
            .felder = Eur1Felder(),
            .auswahlen = Eur1Auswahlen(),
            .seiten = {Seite{QStringLiteral("Warenverkehrsbescheinigung")},
                       Seite{QStringLiteral("Erklärung des Ausführers")}},
            .reiter = {.knoepfe = true, .breite = 390},
        },
        .pruefdialog = Eur1Pruefdialog(),
        .pruefung = Eur1Pruefung(),
        .haken = [] { return std::make_unique<Eur1Haken>(); },
    };
    return art;
}
