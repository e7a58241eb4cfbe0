/*
 * Builds the one constant description of the T5 document type: table names, parameter names,
 * print, register, entry form and item form. Field lists, lookups and decoration come from the
 * builder functions in T5Felder.cpp, the print from T5Druck(), and this code puts them in their
 * places. Callers get a reference to the same object, which exists from the first call until the
 * program ends.
 */
#include "transit_notices/T5.h"

#include "common/register/Einheitspapier.h"
#include "transit_notices/T5Druck.h"

using namespace Qt::StringLiterals;

namespace {

// Both forms' status panels: the remark on how a box is filled ("- (wird
// errechnet)", the help's last part) and the document number set apart in blue.
Statusfarben t5Statusfarben()
{
    // The remarks are given by their beginnings and must agree with the help texts in
    // T5Felder.cpp. The first stops after its first word because two endings occur there, " -
    // (Datenübernahme möglich)" and " - (Datenübernahme über Feld 31)".
    return {.zusaetze = {u" - (Datenübernahme"_s, u" - (wird errechnet)"_s}};
}

} // namespace

const Belegart &T5Kontrollexemplar()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call, not at start-up, because T5Felder() reads strings at namespace
    // scope in another source file and the order of initialisation across files is not fixed. A
    // call from another global's initialiser could find those strings not yet constructed.
    static const Belegart art{
        .tabellen = {.kopf = u"T5"_s, .positionen = u"T5Folg"_s, .vordruckzaehler = true},
        // Plausi_T5 shows in the parameter dialog; the T5 has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = u"VorschlagNr_T5"_s, .plausi = u"Plausi_T5"_s, .festeFelder = u"Memo_T5"_s},
        .druck = T5Druck(),
        .regie = {
            .titel = u"Regiezentrum: Einheitspapier T5"_s,
            .navigationsHinweise = {u"Erster Antrag"_s, u"Vorheriger Antrag"_s, u"Nächster Antrag"_s,
                                    u"Letzter Antrag"_s},
            .spalten = {Spalte{u"belegnr"_s, u"Beleg-Nr."_s}, Spalte{u"datum"_s, u"Datum"_s},
                        Spalte{u"f8_1"_s, u"Empfänger"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .statusBeleg = u" BelegNr.: "_s,
            .statusMaster = u" Master - Formular"_s,
            .suche = Belegart::Suche::Schrittweise,
            .namensIndex = u"iName"_s,
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = u"Druck Einheitspapier - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"FormT5"_s,
            .titel = u"Einheitspapier T5 (Zusatzblatt)"_s,
            .felder = T5Felder(),
            .auswahlen = T5Auswahlen(),
            .positionsspalten = {Spalte{u"pos"_s, u"Posistion"_s, 8}, Spalte{u"F33_1"_s, u"Warennummer"_s},
                                 Spalte{u"F33_2"_s, u"Warennummer"_s}, Spalte{u"F33_3"_s, u"Warennummer"_s},
                                 Spalte{u"F33_4"_s, u"Warennummer"_s}, Spalte{u"f31_1"_s, u"Bezeichnung"_s},
                                 Spalte{u"f31_2"_s, u"Bezeichnung"_s}, Spalte{u"f31_3"_s, u"Bezeichnung"_s},
                                 Spalte{u"f31_4"_s, u"Bezeichnung"_s}, Spalte{u"f31_5"_s, u"Bezeichnung"_s},
                                 Spalte{u"f31_6"_s, u"Bezeichnung"_s}, Spalte{u"f31_7"_s, u"Bezeichnung"_s},
                                 Spalte{u"f31_8"_s, u"Bezeichnung"_s}, Spalte{u"f31_9"_s, u"Bezeichnung"_s}},
            .positionsknoepfe = positionsknoepfe(u"Aktuelle Position bearbeiten"_s),
            .statusfarben = t5Statusfarben(),
            .schmuck = T5Schmuck(),
        },
        .position = {.name = u"FormT5Pos"_s,
                     .titel = u"T5 (Zusatzblatt) (Positionen)"_s,
                     .felder = T5PositionFelder(),
                     .auswahlen = T5PositionAuswahlen(),
                     .statusfarben = t5Statusfarben()},
    };
    return art;
}
