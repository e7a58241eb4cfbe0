/*
 * Describes the export declaration to the common register, entry forms, checks and print as one
 * Belegart value, and creates the two pre-stamper lists its print reads. Unlike a document with a
 * header alone, it has an item table, an item form and a second check for the items. Fields,
 * lookups, checks and print come from functions elsewhere; table names, columns, menus and
 * captions are set here. Behaviour that data can't express goes through EinheitHaken.
 */
#include "sad_export/Ausfuhranmeldung.h"

#include "common/register/Einheitspapier.h"
#include "common/druck/TfrmVorabstempler.h"
#include "sad_export/EinheitDruck.h"
#include "sad_export/EinheitHaken.h"
#include "platform/sys/Files.h"

// Several columns are tied to the print. AENR is the number EinheitDruck::nachLauf() stores after
// a run on blank paper. NV_AM and NV_TicketNr feed the emergency stamp, which is drawn only when
// both are filled; as a copied declaration leaves out NV_TicketNr, its print carries no stamp
// until a ticket is entered. Field and control names in this description are plain strings, so a
// renamed one isn't noticed by the compiler.
const Belegart &Ausfuhranmeldung()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and then shared, so callers may keep the reference for the life of
    // the program. The hook is different: its lambda makes a new EinheitHaken each time it is
    // called, which keeps state held in a hook object out of this shared description. The
    // functions called here run once, and later changes to what they would return don't reach the
    // description.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("EINHEIT"),
                     .positionen = QStringLiteral("EINFOLG"),
                     .positionsanzahl = QStringLiteral("AnzPos"),
                     .vordruckzaehler = true},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_1_1"),
                      .plausi = QStringLiteral("Plausi_1_1"),
                      .festeFelder = QStringLiteral("Memo_1")},
        .druck = AusfuhranmeldungDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Einheitspapier"),
            .navigationsHinweise = {QStringLiteral("Erste Ausfuhrmeldung"), QStringLiteral("Vorherige Ausfuhrmeldung"),
                                    QStringLiteral("Nächste Ausfuhrmeldung"), QStringLiteral("Letzte Ausfuhrmeldung")},
            .spalten = {Spalte{QStringLiteral("belegnr"), QStringLiteral("BelegNr.")},
                        Spalte{QStringLiteral("datum"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("AnzPos"), QStringLiteral("Positionen")},
                        Spalte{QStringLiteral("f8_1"), QStringLiteral("Name")},
                        Spalte{QStringLiteral("f1_1"), QStringLiteral("Zug"), 3},
                        Spalte{QStringLiteral("AENR"), QStringLiteral("AE - Nummer")},
                        Spalte{QStringLiteral("NV_AM")},
                        Spalte{QStringLiteral("NV_TicketNr")}},
            .exklusiv = true,
            .masterPosition = true,
            .anzahlenBeimOeffnen = true,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("F8_1"), true}},
            .kopieGibtVorschlagZurueck = true,
            // The emergency procedure's ticket belongs to one declaration.
            .kopieOhne = {QStringLiteral("NV_TicketNr")},
            .druckTitel = QStringLiteral("Druck Einheitspapier - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmEinheit"),
            .titel = QStringLiteral("Ausfuhranmeldung"),
            .felder = EinheitFelder(),
            .auswahlen = EinheitAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("pos"), QStringLiteral("Pos."), 4},
                                 Spalte{QStringLiteral("f33_1"), QStringLiteral("Warennummer")},
                                 Spalte{QStringLiteral("f31_1"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("f31_2"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("f31_3"), QStringLiteral("Bezeichnung")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("aktuelle Position bearbeiten")),
            // Box 17a: a typed prefix of a country code becomes the code.
            .tippuebernahmen = {{.steuerelement = QStringLiteral("DBEdit11"),
                                 .tabelle = QStringLiteral("Land"),
                                 .schluessel = QStringLiteral("LKZ"),
                                 .zuordnungen = {{QStringLiteral("DBEdit11"), {QStringLiteral("Lkz")}}}}},
            // Box 14: the kind of representation before line 1, the role after line 2.
            .textmenues = {vertretungsmenue(QStringLiteral("DBEdit34")),
                           {.knopf = QStringLiteral("SpeedButton14_2"),
                            .menue = QStringLiteral("PopupMenu14_2"),
                            .steuerelement = QStringLiteral("DBEdit38"),
                            .eintraege = {{QStringLiteral("Ausführer -00400"), QStringLiteral("Ausführer - 00400")},
                                          {QStringLiteral("Versender -00300"), QStringLiteral("Versender - 00300")}},
                            .voran = false}},
            .schmuck = {gemeinschaftKopf({220, 20, 640, 95})},
        },
        .position = {.name = QStringLiteral("frmEinAnl"),
                     .titel = QStringLiteral("Packstücke und Warenbezeichnung"),
                     .felder = PositionFelder(),
                     .auswahlen = PositionAuswahlen(),
                     .ohneErstePosition = Feld44Kasten(),
                     // RET-EXP shows where the focus is.
                     .fokusmarken = true,
                     .schmuck = {gemeinschaftKopf({220, 1030, 2040, 1110})}},
        .pruefdialog = {.name = QStringLiteral("frmPlausi"),
                        .titel = QStringLiteral("Genehmigungsprüfung Einheitspapier")},
        .pruefung = PruefungEinheitspapier(),
        .positionsPruefung = PruefungPosition(),
        .haken = [] { return std::make_unique<EinheitHaken>(); },
    };
    // A reference to the static value, not a copy; the field lists are large and stay the same
    // after construction.
    return art;
}

// The file names are the constants einheitLauf() in the print also uses, so the lists created here
// and the lists read there can't drift apart.
void VorablistenAEAnlegen(const QString &programmOrdner)
{
    // Without the separator the folder and file names would run together: a folder "Programm"
    // would give "ProgrammVorab.KD0" beside the folder instead of a file in it.
    const QString ordner = sys::withTrailingSeparator(programmOrdner);
    VorablistenAnlegen(ordner + VorabUnbedrucktAE, ordner + VorabBedrucktAE);
}
