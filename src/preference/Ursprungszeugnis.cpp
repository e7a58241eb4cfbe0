/*
 * Describes the certificate of origin to the common register, entry form, check and print as one
 * Belegart value. The print comes from UrsprungDruck(); the fields, lookups, pages, decorations
 * and check come from the functions declared in the header, while the names and captions of the
 * register stand here.
 */
#include "preference/Ursprungszeugnis.h"

#include "preference/UrsprungDruck.h"

// We2_1 is the first line of box 2 in UrsprungFelder(); both the recipient column and the
// recipient search depend on that name, so it has to change in all three places together.
const Belegart &Ursprungszeugnis()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and shared by later ones. UrsprungFelder(), UrsprungSeiten() and
    // UrsprungPruefung() read strings at namespace level, so a call from another static
    // initialiser could come before those strings exist.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("URSPRUNG")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_5"),
                      .plausi = QStringLiteral("Plausi_5"),
                      .festeFelder = QStringLiteral("Memo_5")},
        .druck = UrsprungDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Ursprungszeugnis"),
            .navigationsHinweise = {QStringLiteral("Erstes Ursprungszeugnis"),
                                    QStringLiteral("Vorheriges Ursprungszeugnis"),
                                    QStringLiteral("Nächstes Ursprungszeugnis"),
                                    QStringLiteral("Letztes Ursprungszeugnis")},
            .spalten = {Spalte{QStringLiteral("Belegnr"), QStringLiteral("BelegNr.")},
                        Spalte{QStringLiteral("Datum"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("We2_1"), QStringLiteral("Empfänger")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("Belegnr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("We2_1"), true}},
            .druckTitel = QStringLiteral("Druck Ursprungszeugnis - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmUrsprung"),
            .titel = QStringLiteral("Ursprungszeugnis"),
            .felder = UrsprungFelder(),
            .auswahlen = UrsprungAuswahlen(),
            .seiten = UrsprungSeiten(),
            .schmuck = UrsprungSchmuck(),
        },
        .pruefdialog = {.name = QStringLiteral("frmUrsprung_Plausi"),
                        .titel = QStringLiteral("Genehmigungsprüfung Ursprungszeugnis")},
        .pruefung = UrsprungPruefung(),
    };
    return art;
}
