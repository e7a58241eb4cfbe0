/*
 * Assembles the description of the A.TR.: its table, parameter columns, register, entry form,
 * check and print. The form's fields and lookups, the check and the print come as finished values
 * from their own functions, while the register's captions, columns and search criteria are written
 * out here. The check dialog starts from the EUR.1's, so a change to that one reaches the A.TR. as
 * well.
 */
#include "preference/Atr.h"

#include "preference/AtrHaken.h"
#include "preference/Eur1.h"

const Belegart &AtrBescheinigung()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the field lists are not computed again.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("ATR")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_13"),
                      .plausi = QStringLiteral("Plausi_13"),
                      .festeFelder = QStringLiteral("Memo_13")},
        .druck = AtrDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: A.TR."),
            .navigationsHinweise = {QStringLiteral("Erste A.TR."), QStringLiteral("Vorherige A.TR."),
                                    QStringLiteral("Nächste A.TR."), QStringLiteral("Letzte A.TR.")},
            .spalten = {Spalte{QStringLiteral("Belegnr")}, Spalte{QStringLiteral("Datum")},
                        Spalte{QStringLiteral("Empfaenger_1"), QStringLiteral("Kunde"), 39}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .statusBeleg = QStringLiteral("BelegNr.: "),
            .statusMaster = QStringLiteral("BelegNr.: Master-Formular"),
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("Belegnr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("Empfaenger_1"), true}},
            .kopie = Belegart::Kopie::NurKopf,
            // The register's caption has four blanks before the hyphen, the
            // entry form's five.
            .druckTitel = QStringLiteral("Druck A.TR.    - Belegnummer: "),
            .druckTitelEingabe = QStringLiteral("Druck A.TR.     - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmAtr"),
            .titel = QStringLiteral("A.TR."),
            .felder = AtrFelder(),
            .auswahlen = AtrAuswahlen(),
            .radUeberall = true,
        },
        .pruefdialog = [] {
            // Eur1Pruefdialog returns by value, so hiding a caption changes this copy and not the
            // EUR.1's dialog. Of the eight captions seven remain, as many as AtrPruefung has
            // points.
            Belegart::Pruefdialogart dialog = Eur1Pruefdialog();
            dialog.verborgen = {QStringLiteral("Angaben")};
            return dialog;
        }(),
        .pruefung = AtrPruefung(),
        .haken = [] { return std::make_unique<AtrHaken>(); },
    };
    return art;
}
