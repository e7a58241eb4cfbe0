/*
 * Puts the discharge notice together as one Belegart value: tables, parameters, print,
 * control-centre list, entry form, position form and hook factory. Nothing is computed here; the
 * larger pieces come from AbmeldungFelder, AbmeldungAuswahlen, AbmeldungPositionFelder and
 * AbmeldungDruck, and the column and button texts are given in place. The quoted names tie the
 * pieces together: F5_a_1, for one, is a list column here, a box of the position form and a print
 * position, and has to be spelled alike in all three.
 */
#include "sad_import_transit/Abmeldung.h"

#include "sad_import_transit/AbmeldungHaken.h"

using namespace Qt::StringLiterals;

const Belegart &AbmeldungVeredelung()
{
    using Spalte = Belegart::Spalte;
    using Knopf = Belegart::Knopf;
    // Built on the first call, not at program start: the field and print functions read QString
    // constants at namespace scope in their own source files, and the language sets no order
    // between the initialisers of different files. For the same reason no other global should call
    // this function while it is being initialised. Later calls return the same object.
    static const Belegart art{
        .tabellen = {.kopf = u"Abmeldung"_s, .positionen = u"AbmeldungPos"_s},
        .parameter = {.vorschlag = u"VorschlagNr_Abmeldung"_s,
                      .plausi = u"Plausi_Abmeldung"_s,
                      .festeFelder = u"Memo_Abmeldung"_s},
        .druck = AbmeldungDruck(),
        .regie = {
            .titel = u"Regiezentrum: Abmeldung von Waren aus der aktiven Veredelung (Formblatt 0243)"_s,
            .navigationsHinweise = {u"Erste Abmeldung"_s, u"Vorherige Abmeldung"_s, u"Nächste Abmeldung"_s,
                                    u"Letzte Abmeldung"_s},
            .spalten = {Spalte{u"BELEGNR"_s, u"Beleg-Nr."_s}, Spalte{u"DATUM"_s, u"Datum"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterVorlage = true,
            .suchkriterien = {{u"BelegNr."_s, u"BELEGNR"_s, false, 11}},
            // The header alone: a copy starts without positions.
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = u"Druck Abmeldung aus aktiver Veredelung - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmAbmeldung"_s,
            .titel = u"Abmeldung"_s,
            .felder = AbmeldungFelder(),
            .auswahlen = AbmeldungAuswahlen(),
            .positionsspalten = {Spalte{u"POS"_s, u"Pos."_s, 4},
                                 Spalte{u"F5_a_1"_s, u"Veredelungserzeugnisse"_s},
                                 Spalte{u"F5_b_1"_s, u"Menge der Einfuhrw."_s},
                                 Spalte{u"F5_c_1"_s, u"Verlust"_s}},
            .positionsknoepfe = {Knopf{u"SpeedButton20"_s, u"|<"_s, u"Erste Position"_s},
                                 Knopf{u"SpeedButton21"_s, u"<"_s, u"Vorherige Position"_s},
                                 Knopf{u"SpeedButton22"_s, u">"_s, u"Nächste Position"_s},
                                 Knopf{u"SpeedButton23"_s, u">|"_s, u"Letzte Position"_s},
                                 Knopf{u"SpeedButton24"_s, u"+"_s, u"Position hinzufügen"_s},
                                 Knopf{u"SpeedButton25"_s, u"-"_s, u"Aktuelle Position löschen"_s},
                                 Knopf{u"SpeedButton26"_s, u"..."_s, u"aktuelle Position bearbeiten"_s}},
            .fokusmarken = true,
        },
        .position = {.name = u"frmWarenPos"_s, .titel = u"Waren_Position"_s, .felder = AbmeldungPositionFelder()},
        .haken = [] { return std::make_unique<AbmeldungHaken>(); },
    };
    return art;
}
