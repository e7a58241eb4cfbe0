/*
 * Describes the T2L document as one constant record, from its tables and print to its list window,
 * entry form and item form. The larger parts are fetched from T2LFelder, T2LAuswahlen, their item
 * counterparts and T2LDruck while the record is built; the rest is titles, column names and
 * switches written out here. Callers get a reference to that one record and read from it.
 */
#include "transit_notices/EinheitspapierT2L.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;

const Belegart &EinheitspapierT2L()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call, under the language's guard against two threads entering at once,
    // and kept until the program ends, so the reference returned stays valid. The designated
    // initialisers have to follow the order in which Belegart declares its members, or the code
    // does not compile.
    static const Belegart art{
        .tabellen = {.kopf = u"EinHT2L"_s, .positionen = u"EinFT2L"_s, .vordruckzaehler = true},
        .parameter = {.vorschlag = u"Vorschlag_T2L"_s, .plausi = {}, .festeFelder = u"Memo_T2L"_s},
        .druck = T2LDruck(),
        .regie = {
            .titel = u"Regiezentrum: Einheitspapier"_s,
            .navigationsHinweise = {u"Erste Ausfuhrmeldung"_s, u"Vorherige Ausfuhrmeldung"_s,
                                    u"Nächste Ausfuhrmeldung"_s, u"Letzte Ausfuhrmeldung"_s},
            .spalten = {Spalte{u"BelegNr"_s, u"BelegNr"_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"F8_2"_s, u"Empfänger"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}, {u"Empfänger"_s, u"F8_2"_s, true}},
            .kopieGibtVorschlagZurueck = true,
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = u"Druck Einheitspapier T2L - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmEinHT2L"_s,
            .titel = u"Einheitspapier T2L"_s,
            .felder = T2LFelder(),
            .auswahlen = T2LAuswahlen(),
            .positionsspalten = {Spalte{u"Pos"_s, u"Pos."_s, 5}, Spalte{u"F31_2"_s, u"Stat. Bezeichung"_s},
                                 Spalte{u"F31_3"_s, u"Stat. Bezeichung"_s}, Spalte{u"F33"_s, u"Stat. WarenNr."_s}},
            .positionsknoepfe = positionsknoepfe(u"Aktuelle Position bearbeiten"_s),
            .textmenues = {vertretungsmenue(u"DBEditF14_1"_s)},
            .fokusmarken = true,
            .hilfebreite = 600,
            .schmuck = {gemeinschaftKopf({220, 20, 640, 95})},
        },
        .position = {.name = u"frmEinPT2L"_s,
                     .titel = u"Einheitspapier T2L - Positionsbearbeitung"_s,
                     .felder = T2LPositionFelder(),
                     .auswahlen = T2LPositionAuswahlen(),
                     .hilfebreite = 600},
        .haken = [] { return std::make_unique<EinheitspapierHaken>(); },
    };
    return art;
}
