/*
 * Describes the supplementary customs declaration as data: tables, parameters, print, register,
 * entry form, position form and hooks are filled into one Belegart that the general document code
 * works from. Field lists, selections, pages and the print description come from functions of
 * their own, and this code joins them. Headers lie in B_ZOLL1 and positions in B_ZOLL2, so field
 * names given here as text have to match the columns of those tables. Behaviour that data cannot
 * express is left to the hooks object, which a factory makes on demand.
 */
#include "national_forms/Zollanmeldung0512.h"

#include "common/register/Einheitspapier.h"
#include "national_forms/Zollanmeldung0512Druck.h"
#include "national_forms/Zollanmeldung0512Felder.h"
#include "national_forms/Zollanmeldung0512Haken.h"
#include "national_forms/Zollposition.h"
#include "national_forms/Zollsummen.h"

using namespace Qt::StringLiterals;

const Belegart &ErgaenzendeZollanmeldung()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The print description draws on strings at namespace scope in another source file; the first
    // call therefore belongs after the start of main(), when those are sure to exist. The members
    // must be named in the order in which Belegart declares them, as C++ requires of designated
    // initialisers.
    static const Belegart art{
        .tabellen = {.kopf = u"B_ZOLL1"_s, .positionen = u"B_ZOLL2"_s, .positionsanzahl = u"AnzPos"_s,
                     .positionstext = u"Pos_Edit"_s, .positionssummen = zollsummen::positionssummen()},
        // Plausi_19 shows in the parameter dialog; the family has no check
        // of required boxes that reads it.
        .parameter = {.vorschlag = u"VorschlagNr_19"_s, .plausi = u"Plausi_19"_s, .festeFelder = u"Memo_19"_s},
        .druck = Zollanmeldung0512Druck(),
        .regie = {
            .titel = u"Regiezentrum: Ergänzende Zollanmeldung"_s,
            .navigationsHinweise = {u"Erste Ergänzende Zollanmeldung"_s, u"Vorherige Ergänzende Zollanmeldung"_s,
                                    u"Nächste Ergänzende Zollanmeldung"_s, u"Letzte Ergänzende Zollanmeldung"_s},
            .spalten = {Spalte{u"Belegnr"_s, u"Belegnr"_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"AnzPos"_s, u"Positionen"_s}, Spalte{u"S1_1"_s, u"Anmelder"_s},
                        Spalte{u"S1_2"_s, u"Anmelder"_s}, Spalte{u"Formular"_s, u"Formular"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // The master starts without positions; its first one, once the
            // clerk makes it, is the template of new positions.
            .masterVorlage = true,
            .masterDatumEins = true,
            .anzahlenBeimOeffnen = true,
            .textdatum = u"dd.MM.yyyy"_s,
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .suchkriterien = {{u"BelegNr."_s, u"Belegnr"_s, false, 11}, {u"Empfänger"_s, u"S1_1"_s, true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = u"Druck Ergänzende Zollanmeldung - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmszoll"_s,
            .titel = u"Ergänzende Zollanmeldung"_s,
            .felder = Zollanmeldung0512Felder(),
            .auswahlen = Zollanmeldung0512Auswahlen(),
            .positionsspalten = {Spalte{u"Pos_Edit"_s, u"Pos."_s}, Spalte{u"S27_1"_s, u"Stat. Waren-Nr."_s},
                                 Spalte{u"S16_1"_s, u"Bezeichnung"_s}},
            .positionsknoepfe = positionsknoepfe(u"Aktuelle Position bearbeiten"_s),
            .seiten = {Seite{u"Hauptseite"_s}, Seite{u"Ergänzungsblatt"_s}},
        },
        .position = {.name = u"frmszollex"_s,
                     .titel = u"Ergänzende Zollanmeldung"_s,
                     .felder = Zollanmeldung0512PositionFelder(),
                     .auswahlen = Zollanmeldung0512PositionAuswahlen(),
                     .seiten = Zollanmeldung0512PositionSeiten(),
                     // The duty columns of the positions before, in the row "Übertrag".
                     .uebertrag = {{u"AbgabensatzZEDM"_s, u"LabelUebertrag1"_s},
                                   {u"AbgabensatzZE_1DM"_s, u"LabelUebertrag2"_s},
                                   {u"AbgabensatzZE_2DM"_s, u"LabelUebertrag3"_s}}},
        .haken = [] { return std::make_unique<Zollanmeldung0512Haken>(); },
    };
    // Each call hands out the same object, and it is const, so nothing can alter the description
    // for one user alone.
    return art;
}
