/*
 * Sets up the customs value declaration purely as data: one constant Belegart names the tables
 * with their count field, the parameter fields, the print, the hub window, the entry form, the
 * item sheet's form and a factory for the hooks. No step of the document's work runs here. The
 * boxes, lists and print come ready made from the Dv1 functions, and the behaviour comes from the
 * Dv1Haken object that the factory makes. Table and column names are plain text, so the compiler
 * does not notice a mistyped one.
 */
#include "national_forms/Zollwertanmeldung.h"

#include "common/register/Einheitspapier.h"
#include "national_forms/Dv1Druck.h"
#include "national_forms/Dv1Felder.h"
#include "national_forms/Dv1Haken.h"

using namespace Qt::StringLiterals;

// Every call answers the same object, so a caller may keep the reference, but it can change
// nothing in it.
const Belegart &Zollwertanmeldung()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends. The designated initialisers have to
    // follow the order in which Belegart declares its members, so a new entry goes where the
    // struct has it. The hooks are given as a function because the constant is shared: each call
    // makes a fresh Dv1Haken that belongs to the caller.
    static const Belegart art{
        .tabellen = {.kopf = u"DV1_1"_s, .positionen = u"DV1_2"_s, .positionsanzahl = u"Positionen"_s},
        // Plausi_26 shows in the parameter dialog; the D.V.1 has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = u"VorschlagNr_26"_s, .plausi = u"Plausi_26"_s, .festeFelder = u"Memo_26"_s},
        .druck = Dv1Druck(),
        .regie = {
            .titel = u"Regiezentrum: DV 1"_s,
            .navigationsHinweise = {u"Erstes DV 1"_s, u"Vorheriges DV 1"_s, u"Nächtes DV 1"_s, u"Letztes DV 1"_s},
            .spalten = {Spalte{u"BelegNr"_s, u"BelegNr"_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"Positionen"_s, u"Positionen"_s}, Spalte{u"DV1_1"_s, u"Verkäufer"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .ohneKontextmenue = true,
            // The master keeps an item sheet of its own, but new sheets start
            // empty: it is no template.
            .masterPosition = true,
            .masterPositionVorlage = false,
            .anzahlenBeimOeffnen = true,
            .aktuelleBelegNr = Belegart::AktuelleNummer::Lesen,
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}, {u"Empfänger"_s, u"DV1_1"_s, true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .positionsgrenze = {44, u"Sie Haben diese Seite \nbereits vollständig ausgefüllt"_s},
            .druckTitel = u"Druck DV 1 - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmDV11"_s,
            .titel = u"D.V. 1"_s,
            .felder = Dv1Felder(),
            .auswahlen = Dv1Auswahlen(),
            .positionsspalten = {Spalte{u"DV10_1"_s, u"Position - Spalte 1"_s},
                                 Spalte{u"DV10_2"_s, u"Position - Spalte 2"_s},
                                 Spalte{u"DV12_1"_s, u"Summe A - Spalte 1"_s},
                                 Spalte{u"DV12_2"_s, u"Summe A - Spalte 2"_s},
                                 Spalte{u"DV18_1"_s, u"Summe B - Spalte 1"_s},
                                 Spalte{u"DV18_2"_s, u"Summe B - Spalte 2"_s},
                                 Spalte{u"DV23_1"_s, u"Summe C - Spalte 1"_s},
                                 Spalte{u"DV23_2"_s, u"Summe C - Spalte 2"_s},
                                 Spalte{u"DV24_1"_s, u"Summe (A + B - C) - Spalt 1"_s},
                                 Spalte{u"DV24_2"_s, u"Summe (A + B - C) - Spalte 2"_s}},
            .positionsknoepfe = positionsknoepfe(u"Aktuelle Position bearbeiten"_s),
        },
        .position = {.name = u"frmdv12"_s,
                     .titel = u"Packstücke und Warenbezeichnung"_s,
                     .felder = Dv1BlattFelder(),
                     .imMasterOhneFormular = true},
        .haken = [] { return std::make_unique<Dv1Haken>(); },
    };
    return art;
}
