/*
 * Puts together the description of the delivery note family: its two tables, the names of its
 * parameters, the register's columns and search, the entry form, the line form and the print. The
 * object holds data and no behaviour of its own. The longer parts, field lists, the customer
 * selection and the print layout, come from the functions declared beside it and are called while
 * the object is built. Table fields are named here by text, so a renamed field has to be followed
 * in the columns, the search, the forms and the print alike.
 */
#include "orders/Lieferschein.h"

#include "common/register/Einheitspapier.h"

// Callers get a reference to one shared object and may keep it. The function itself is the
// template argument of TfrmLieferscheinDruck, so its signature cannot change without that dialog.
const Belegart &Lieferschein()
{
    using Spalte = Belegart::Spalte;
    // Built at the first call and constant from then on. Designated initialisers must follow the
    // order in which Belegart declares its members, so a new entry goes to its declared place. The
    // limit of 44 counts lines, not printed rows: with one description each and the empty row
    // after it they take 88 rows, and a sheet has 38.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("LIEFER1"), .positionen = QStringLiteral("LIEFER2")},
        // Plausi_25 shows in the parameter dialog; nothing reads it.
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_25"),
                      .plausi = QStringLiteral("Plausi_25"),
                      .festeFelder = QStringLiteral("Memo_25")},
        .druck = LieferscheinDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Lieferschein"),
            .navigationsHinweise = {QStringLiteral("Erster Antrag"), QStringLiteral("Vorheriger Antrag"),
                                    QStringLiteral("Nächster Antrag"), QStringLiteral("Letzter Antrag")},
            .spalten = {Spalte{QStringLiteral("BelegNr"), {}}, Spalte{QStringLiteral("Datum"), {}},
                        Spalte{QStringLiteral("L1_1"), QStringLiteral("Empfänger")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .ohneKontextmenue = true,
            .masterPosition = true,
            .statusMaster = QStringLiteral("BelegNr: Master-Formular"),
            .aktuelleBelegNr = Belegart::AktuelleNummer::Lesen,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("L1_1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .positionsgrenze = {.hoechstens = 44,
                                .meldung = QStringLiteral("Sie Haben diese Seite \nbereits vollständig ausgefüllt")},
            .schliessenTitel = QStringLiteral("&Schließen"),
            .druckTitel = QStringLiteral("Druck Lieferschein - Belegnummer: "),
            .suchenTitel = QStringLiteral("S&uchen"),
            .parameterTitel = QStringLiteral("Parameter"),
        },
        .eingabe = {
            .name = QStringLiteral("frmLieferschein"),
            .titel = QStringLiteral("Lieferschein"),
            .felder = LieferscheinFelder(),
            .auswahlen = LieferscheinAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("Pos"), QStringLiteral("Pos."), 4},
                                 Spalte{QStringLiteral("L28"), QStringLiteral("Artikel-Nr.")},
                                 Spalte{QStringLiteral("L29_1"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("L30"), QStringLiteral("Menge")},
                                 Spalte{QStringLiteral("L31"), QStringLiteral("Einheit")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
            .fokusmarken = false,
        },
        .position = {.name = QStringLiteral("frmLieferscheinAnl"),
                     .titel = QStringLiteral("Packstücke und Warenbezeichnung"),
                     .felder = LieferscheinPositionFelder()},
    };
    return art;
}
