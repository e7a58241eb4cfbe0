/*
 * Describes the transit declaration as data: its tables and parameters, the overview window, the
 * entry form and the item form, all in one Belegart. The field and selection lists come from the
 * Eversand functions, the print from VersandanmeldungDruck, and only the hooks are created later
 * through a factory. Behaviour is mostly changed by editing values here, not by adding code.
 */
#include "sad_import_transit/Versandanmeldung.h"

#include "common/register/Einheitspapier.h"
#include "sad_import_transit/VersandDruck.h"

// Builds the description on the first call and hands out the same constant object from then on, so
// callers share it and cannot change it.
const Belegart &Versandanmeldung()
{
    using Spalte = Belegart::Spalte;
    // Designated initialisers must follow the order in which Belegart declares its members. The
    // functions called in here run while the object is still being built, so none of them may call
    // Versandanmeldung() itself. Columns and controls are named by strings that the compiler does
    // not check: renaming DBEdit34, DBEdit40 or DBEdit77 in the entry form's fields means changing
    // them here too, and F8_1 serves both as the recipient column and as a search criterion.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("AUSFUHR"),
                     .positionen = QStringLiteral("AUSFOLG"),
                     .vordruckzaehler = true},
        // Plausi_20 shows in the parameter dialog; the family has no check
        // of required boxes that reads it.
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_20"),
                      .plausi = QStringLiteral("Plausi_20"),
                      .festeFelder = QStringLiteral("Memo_20")},
        .druck = VersandanmeldungDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Versandmeldung"),
            .navigationsHinweise = {QStringLiteral("Erste Versandmeldung"), QStringLiteral("Vorherige Versandmeldung"),
                                    QStringLiteral("Nächste Versandmeldung"), QStringLiteral("Letzte Versandmeldung")},
            .spalten = {Spalte{QStringLiteral("belegnr"), QStringLiteral("Beleg-Nr")},
                        Spalte{QStringLiteral("datum"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("f8_1"), QStringLiteral("Empfänger")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .statusBeleg = QStringLiteral("BelegNr. : "),
            .statusMaster = QStringLiteral("BelegNr. : Master-Formular"),
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("F8_1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = QStringLiteral("Druck Einheitspapier - Belegnummer: "),
            .druckTitelEingabe = QStringLiteral("Druck Einheitspapier Versand - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEversand"),
            .titel = QStringLiteral("Versandanmeldung"),
            .felder = EversandFelder(),
            .auswahlen = EversandAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("pos"), QStringLiteral("Position"), 8},
                                 Spalte{QStringLiteral("f31_1"), QStringLiteral("Bezeichnung1")},
                                 Spalte{QStringLiteral("f31_2"), QStringLiteral("Bezeichnung2")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
            // Box 17: the typed code, counted with the countries' filter as the
            // last change left it, becomes the code and the country's name.
            .tippuebernahmen = {{.steuerelement = QStringLiteral("DBEdit77"),
                                 .tabelle = QStringLiteral("Land"),
                                 .schluessel = QStringLiteral("Land"),
                                 .zuordnungen = {{QStringLiteral("DBEdit40"), {QStringLiteral("Bez")}},
                                                 {QStringLiteral("DBEdit77"), {QStringLiteral("Land")}}},
                                 .aufloesung = Tippaufloesung::FilterWieGesetzt}},
            .textmenues = {vertretungsmenue(QStringLiteral("DBEdit34"))},
            .zaehlenNachAbbruch = true,
            .schmuck = {gemeinschaftKopf({220, 20, 640, 95})},
        },
        .position = {.name = QStringLiteral("frmeversand_ex"),
                     .titel = QStringLiteral("Packstücke und Warenbezeichnung"),
                     .felder = EversandPositionFelder(),
                     .auswahlen = EversandPositionAuswahlen(),
                     .ohneErstePosition = VersandPosition44Kasten()},
        .haken = [] { return std::make_unique<EinheitspapierHaken>(); },
    };
    // The reference stays valid until the program ends, as the object is static. The hooks are not
    // shared in this way: each call of the `haken` factory makes a new EinheitspapierHaken that
    // belongs to the caller.
    return art;
}
