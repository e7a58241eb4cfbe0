/*
 * Bundles what makes up the EUR.2 into one constant description: table, parameter columns, list
 * window, entry form, required-box check and print. Titles and settings stand here, while fields,
 * lookups, check and print come from the functions declared beside it in the header. The list
 * column "Name" shows eu4_1, the first line of box 4, which the lookup sbKunde4 fills from Name1.
 */
#include "preference/Eur2.h"

const Belegart &Eur2Formblatt()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and a later call does not run Eur2Felder() and the others again.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("EUR2")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_4"),
                      .plausi = QStringLiteral("Plausi_4"),
                      .festeFelder = QStringLiteral("Memo_4")},
        .druck = Eur2Druck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: EUR 2"),
            .navigationsHinweise = {QStringLiteral("Erster Antrag"), QStringLiteral("Vorheriger Antrag"),
                                    QStringLiteral("Nächster Antrag"), QStringLiteral("Letzter Antrag")},
            .spalten = {Spalte{QStringLiteral("belegnr"), QStringLiteral("BelegNr.")},
                        Spalte{QStringLiteral("datum"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("eu4_1"), QStringLiteral("Name")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("belegnr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("eu4_1"), true}},
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = QStringLiteral("Druck Eur2 - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEur2"),
            .titel = QStringLiteral("EUR.2"),
            .felder = Eur2Felder(),
            .auswahlen = Eur2Auswahlen(),
            .ohneStatusleiste = true,
        },
        .pruefdialog = Eur2Pruefdialog(),
        .pruefung = Eur2Pruefung(),
    };
    return art;
}
