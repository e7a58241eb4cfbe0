/*
 * Describes the import declaration as one constant Belegart: its tables and parameters, the
 * control centre's list, the entry and item forms, the print and the checks. It is mostly data;
 * behaviour comes in through values built elsewhere, such as the print description, the field
 * lists, the two check lists and the rule for copying the summary. Those are fetched once, while
 * the object is being built. The hooks differ: the description holds a factory, and each call of
 * it makes a new EinfuhrHaken.
 */
#include "sad_import_transit/Einfuhranmeldung.h"

#include "common/register/Einheitspapier.h"
#include "sad_import_transit/EinfuhrDruck.h"
#include "sad_import_transit/EinfuhrHaken.h"

// Every caller gets the same read-only object, so a change to the description applies wherever the
// import declaration is used. Nothing in it may depend on a particular declaration or an open
// form; state of that kind belongs in the hook objects made by the factories.
const Belegart &Einfuhranmeldung()
{
    using Spalte = Belegart::Spalte;
    // Designated initialisers must follow the order in which Belegart declares its members, so a
    // new entry cannot go just anywhere. Column names are plain strings repeated elsewhere: DATUM
    // is listed here, checked with box 54 and printed by EinfuhrDruck, and a renamed column has to
    // be changed in all of them. The summary copy must also agree with EinfuhrHaken about where a
    // sheet begins: items 2, 5 and 8 show the summary, items 3 and 4 copy it from 2, and 6 and 7
    // from 5.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("S_IMPEIN"),
                     .positionen = QStringLiteral("S_IMPFOL"),
                     .positionsanzahl = QStringLiteral("Positionen"),
                     .vordruckzaehler = true},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_11"),
                      .plausi = QStringLiteral("Plausi_11"),
                      .festeFelder = QStringLiteral("Memo_11")},
        .druck = EinfuhranmeldungDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Einheitspapier Import"),
            .navigationsHinweise = {QStringLiteral("Erste Einfuhrmeldung"), QStringLiteral("Vorherige Einfuhrmeldung"),
                                    QStringLiteral("Nächste Einfuhrmeldung"), QStringLiteral("Letzte Einfuhrmeldung")},
            .spalten = {Spalte{QStringLiteral("BELEGNR"), QStringLiteral("BelegNr."), 10},
                        Spalte{QStringLiteral("DATUM"), QStringLiteral("Datum"), 10},
                        Spalte{QStringLiteral("Positionen")},
                        Spalte{QStringLiteral("F2_1"), QStringLiteral("Versender / Ausführer"), 30},
                        Spalte{QStringLiteral("F1_1"), QStringLiteral("Zug"), 4},
                        Spalte{QStringLiteral("F1_2"), QStringLiteral("Zug")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .anzahlenBeimOeffnen = true,
            // The master record shows its number like any declaration.
            .statusBeleg = QStringLiteral("BelegNr.: "),
            .statusMaster = QStringLiteral("BelegNr.: 2000000000"),
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Versender"), QStringLiteral("F2_1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = QStringLiteral("Druck Einheitspapier Import - Belegnummer: "),
            .druckTitelEingabe = QStringLiteral("Druck Einheitspapier - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEinheit2"),
            .titel = QStringLiteral("Einfuhranmeldung"),
            .felder = Einheit2Felder(),
            .auswahlen = Einheit2Auswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("POS"), QStringLiteral("Position"), 8},
                                 Spalte{QStringLiteral("F31_1"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("F31_2"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("F31_3"), QStringLiteral("Bezeichnung")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
            // Box 15: the typed country number, counted with the countries'
            // filter as the last change left it, becomes the number and the
            // country's name.
            .tippuebernahmen = {{.steuerelement = QStringLiteral("DBEdit77"),
                                 .tabelle = QStringLiteral("Land"),
                                 .schluessel = QStringLiteral("Land"),
                                 .zuordnungen = {{QStringLiteral("DBEdit60"), {QStringLiteral("Bez")}},
                                                 {QStringLiteral("DBEdit77"), {QStringLiteral("Land")}}},
                                 .aufloesung = Tippaufloesung::FilterWieGesetzt}},
            .textmenues = {vertretungsmenue(QStringLiteral("DBEdit34"))},
            .zaehlenNachAbbruch = true,
            .speicherfehlerFrage = QStringLiteral(
                "Beim Speichern wurde ein fehlerhafter Eintrag gefunden!\r\rMöchten Sie diesen Korrigieren?"),
            .schmuck = {gemeinschaftKopf({220, 20, 640, 95})},
        },
        .position = {.name = QStringLiteral("frmEinAnl2"),
                     .titel = QStringLiteral("Packstücke und Warenbezeichnung"),
                     .felder = EinAnl2Felder(),
                     .auswahlen = EinAnl2Auswahlen(),
                     .speicherfehlerFrage = QStringLiteral(
                         "Beim Speichern wurde ein Fehlerhafter eintrag gefunden!\r\rMöchten Sie diesen Korrigieren?"),
                     .schmuck = {gemeinschaftKopf({220, 1040, 1230, 1110})},
                     .kopieVonZeile = EinAnl2Zusammenfassungskopie()},
        .pruefdialog = {.name = QStringLiteral("frmPlausi2"),
                        .titel = QStringLiteral("Genehmigungsprüfung Einheitspapier - Import"),
                        .gruppenEinzeln = true},
        .pruefung = PruefungEinfuhr(),
        .positionsPruefung = PruefungEinfuhrPosition(),
        .haken = [] { return std::make_unique<EinfuhrHaken>(); },
    };
    // The object lives until the program ends, so the reference may be kept.
    return art;
}
