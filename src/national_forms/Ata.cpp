/*
 * Gathers the description of the A.T.A. carnet into one constant record: tables, parameter fields,
 * print, record overview, entry form and goods-line form. It holds data and no logic; AtaDruck(),
 * AtaFelder(), AtaPositionsknoepfe(), AtaSeiten() and AtaPositionsform() supply the larger parts.
 * The parts refer to one another by plain strings, so a column or control name changed in one
 * place must be changed wherever else it is spelled out.
 */
#include "national_forms/Ata.h"

#include "national_forms/AtaDruck.h"
#include "national_forms/AtaFelder.h"

using namespace Qt::StringLiterals;

// Hands out a reference to one object that lives until the program ends, so a caller may keep the
// reference and needs no copy.
const Belegart &AtaCarnet()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and then kept, so the functions named in it run once for this
    // record. The designated initialisers must follow the order in which Belegart declares its
    // members, or the code does not compile. AnzPos is named twice, as the header's count column
    // and as an overview column. The kinds M, A and S in AMS and the names sbAnfangstext and
    // sbSchlusstext are spelled again in AtaHaken, so both places have to agree.
    static const Belegart art{
        .tabellen = {.kopf = u"B_ATA"_s, .positionen = u"B_ATA1"_s, .positionsanzahl = u"AnzPos"_s},
        // Plausi_14 shows in the parameter dialog; the family has no check
        // of required boxes that reads it.
        .parameter = {.vorschlag = u"VorschlagNr_14"_s, .plausi = u"Plausi_14"_s, .festeFelder = u"Memo_14"_s},
        .druck = AtaDruck(),
        .regie = {
            .titel = u"Regiezentrum: A.T.A. Carnet"_s,
            .navigationsHinweise = {u"Erstes A.T.A. - Carnet"_s, u"Vorheriges A.T.A. - Carnet"_s,
                                    u"Nächstes A.T.A. - Carnet"_s, u"Letztes A.T.A. - Carnet"_s},
            .spalten = {Spalte{u"belegnr"_s, u"Beleg-Nr"_s}, Spalte{u"datum"_s, u"Datum"_s},
                        Spalte{u"AnzPos"_s, u"Positionen"_s}, Spalte{u"A1"_s, u"Anschrift1"_s},
                        Spalte{u"A2"_s, u"Anschrift2"_s}, Spalte{u"A3"_s, u"Anschrift3"_s},
                        Spalte{u"A4"_s, u"Anschrift4"_s}, Spalte{u"Summe1"_s, {}}, Spalte{u"Summe2"_s, {}},
                        Spalte{u"Summe3"_s, {}}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // The master keeps a first line; new lines start empty all the
            // same, and a new carnet starts without lines.
            .masterPosition = true,
            .masterPositionVorlage = false,
            .anzahlenBeimOeffnen = true,
            .textdatum = u"dd.MM.yyyy"_s,
            .statusBeleg = u"BelegNr.: "_s,
            .statusMaster = u"BelegNr.: Master-Formular"_s,
            .aktuelleBelegNr = Belegart::AktuelleNummer::Schreiben,
            .suchkriterien = {{u"BelegNr."_s, u"belegnr"_s, false, 11}, {u"Empfänger"_s, u"A1"_s, true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .kopierfehler = u"Fehler beim Kopieren"_s,
            .druckTitel = u"Druck A.T.A. Carnet - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmata"_s,
            .titel = u"A. T. A. Carnet"_s,
            .felder = AtaFelder(),
            .positionsspalten = {Spalte{u"nr"_s, u"Nr."_s, 4}, Spalte{u"bez"_s, u"Bezeichnung"_s},
                                 Spalte{u"Ur"_s, u"Urs.-Land"_s}, Spalte{u"AMS"_s, u"AMS"_s},
                                 Spalte{u"zahl"_s, u"St.-Zahl"_s}, Spalte{u"meng"_s, u"Menge"_s},
                                 Spalte{u"wert"_s, u"Wert"_s}},
            .positionsknoepfe = AtaPositionsknoepfe(),
            .positionenBearbeitbar = true,
            .seiten = AtaSeiten(),
            // Goods lines ("M") unless a bar's button adds an opening ("A")
            // or a closing text ("S").
            .zeilenleisten = {{.knopf = u"sbAnfangstext"_s, .titel = u"Anfangstext hinzufügen"_s,
                               .hilfe = u"Anfangstext hinzufügen"_s, .werte = {{u"AMS"_s, u"A"_s}}},
                              {.knopf = u"sbSchlusstext"_s, .titel = u"Schlußtext hinzufügen"_s,
                               .hilfe = u"Schlußtext hinzufügen"_s, .unter = true, .werte = {{u"AMS"_s, u"S"_s}}}},
            .neueZeile = {{u"AMS"_s, u"M"_s}},
        },
        .position = AtaPositionsform(),
    };
    return art;
}
