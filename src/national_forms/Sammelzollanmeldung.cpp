/*
 * Describes one kind of document as data: which tables it uses, how its register, header form and
 * item form look, how it prints and which hooks run. The sums, the form fields and the print
 * settings come from functions declared in the included headers, and SammelzollHaken brings the
 * behaviour. Field names tie the parts together: the columns carried over from item to item,
 * Insgesamt, Zoll_Euro, Betrag_1 and Betrag_2, are the ones the item calculation writes and the
 * declared sums add up.
 */
#include "national_forms/Sammelzollanmeldung.h"

#include "common/register/Einheitspapier.h"
#include "national_forms/SammelzollDruck.h"
#include "national_forms/SammelzollFelder.h"
#include "national_forms/SammelzollHaken.h"
#include "national_forms/Sammelzollsummen.h"

using namespace Qt::StringLiterals;

// Callers share one object: it is built on the first call, and the reference stays valid until the
// program ends.
const Belegart &Sammelzollanmeldung()
{
    using Spalte = Belegart::Spalte;
    // The designated initialisers must stand in the order in which Belegart declares its members,
    // so a new entry cannot go just anywhere. The field lists and sums are evaluated once, and
    // later calls see the same values. `haken` differs: it holds a factory, and each call of it
    // makes a new SammelzollHaken that belongs to the caller. AnzPos is the count field named to
    // the register, while box 4 is a field of its own, Z4_1, which the hooks fill.
    static const Belegart art{
        .tabellen = {.kopf = u"H_0415"_s, .positionen = u"P_0415"_s, .positionsanzahl = u"AnzPos"_s,
                     .positionssummen = sammelzoll::positionssummen()},
        // Plausi_7 shows in the parameter dialog; the family has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = u"VorschlagNr_7"_s, .plausi = u"Plausi_7"_s, .festeFelder = u"Memo_7"_s},
        .druck = SammelzollDruck(),
        .regie = {
            .titel = u"Regiezentrum: Sammel Zoll - Anmeldung"_s,
            .navigationsHinweise = {u"Erste Ergänzende Zollanmeldung"_s, u"Vorherige Ergänzende Zollanmeldung"_s,
                                    u"Nächste Ergänzende Zollanmeldung"_s, u"Letzte Ergänzende Zollanmeldung"_s},
            .spalten = {Spalte{u"Belegnr"_s, u"Beleg-Nr."_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"AnzPos"_s, u"Positionen"_s}, Spalte{u"Z1_1"_s, u"Lagerhalter"_s},
                        Spalte{u"Buchst_1"_s, {}, 30}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // The master starts without items; its first one, once the clerk
            // makes it, is the template of new items.
            .masterVorlage = true,
            .masterDatumEins = true,
            .anzahlenBeimOeffnen = true,
            .textdatum = u"dd.MM.yyyy"_s,
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .loeschfehler = u"Belegnummern bitte richtig eingeben!"_s,
            .suchkriterien = {{u"BelegNr."_s, u"Belegnr"_s, false, 11}, {u"Empfänger"_s, u"Z1_1"_s, true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .schliessenTitel = u"Sch&ließen"_s,
            .druckTitel = u"Druck 0415 / 0416 - Belegnummer: "_s,
            .druckTitelEingabe = u"Druck Sammel Zoll-Anmeldung - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmH0415"_s,
            .titel = u"Sammel Zoll-Anmeldung (0415 / 0416)"_s,
            .felder = SammelzollFelder(),
            .auswahlen = SammelzollAuswahlen(),
            .positionsspalten = {Spalte{u"Pos"_s, u"Pos."_s}, Spalte{u"Z17_1"_s, u"Bezeichnung"_s},
                                 Spalte{u"Z28_1"_s, u"Stat. Waren-Nr."_s}},
            .positionsknoepfe = positionsknoepfe(u"Aktuelle Position bearbeiten"_s),
            .seiten = {Seite{u"Hauptseite - 0415"_s}, Seite{u"Ergänzungsblatt - 0416"_s}},
        },
        .position = {.name = u"frmP0415"_s,
                     .titel = u"Sammel Zoll-Anmeldung (0415 / 0416)"_s,
                     .felder = SammelzollPositionFelder(),
                     .auswahlen = SammelzollPositionAuswahlen(),
                     .hilfebreite = 550,
                     .seiten = {Seite{u"Hauptseite - 0415"_s}, Seite{u"Ergänzungsblatt - 0416"_s}},
                     .tippuebernahmen = SammelzollTippuebernahmen(),
                     // Columns 4, 6, 8 and 10 of the items before, above their columns.
                     .uebertrag = {{u"Insgesamt"_s, uebertragLabel(4)},
                                   {u"Zoll_Euro"_s, uebertragLabel(6)},
                                   {u"Betrag_1"_s, uebertragLabel(8)},
                                   {u"Betrag_2"_s, uebertragLabel(10)}}},
        .haken = [] { return std::make_unique<SammelzollHaken>(); },
    };
    return art;
}
