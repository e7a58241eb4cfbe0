/*
 * Puts together the one Belegart that describes the shipper's declaration: its tables, parameter
 * names, print, overview window, entry form and line form. It is almost wholly data. The field
 * lists, customer lookups and fixed texts come from the functions in ShippersFelder.cpp and the
 * print from ShippersDruck(), so a column renamed here has to be renamed there too. The limit of
 * lines and its message are the same constants the print checks before a run.
 */
#include "transport/Shippers.h"

using namespace Qt::StringLiterals;

// Hands out the same object on each call, so callers may keep the reference but cannot change the
// description through it.
const Belegart &ShippersDeclaration()
{
    using Spalte = Belegart::Spalte;
    using Knopf = Belegart::Knopf;
    // A local static is built on the first call, which also runs the functions that supply the
    // fields, the lookups and the print. S2_1, the first consignee line, serves both as the
    // "Empfänger" column and as a search field.
    static const Belegart art{
        .tabellen = {.kopf = u"SHIP"_s, .positionen = u"SHIP1"_s},
        // Plausi_21_2 is kept and edited, though the family checks nothing.
        .parameter = {.vorschlag = u"VorschlagNr_21_2"_s, .plausi = u"Plausi_21_2"_s,
                      .festeFelder = u"Memo_21_2"_s},
        .druck = ShippersDruck(),
        .regie = {
            .titel = u"Regiezentrum: Shipper`s Declaration"_s,
            .navigationsHinweise = {u"Erster Antrag"_s, u"Vorheriger Antrag"_s, u"Nächster Antrag"_s,
                                    u"Letzter Antrag"_s},
            .spalten = {Spalte{u"BelegNr"_s, u"BelegNr"_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"S2_1"_s, u"Empfänger"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Schluesselbereich,
            .ausblendenNach = Belegart::AusblendenNach::Neu,
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}, {u"Empfänger"_s, u"S2_1"_s, true}},
            .kopie = Belegart::Kopie::NurKopf,
            .positionsgrenze = {.hoechstens = shippersZeilen, .meldung = shippersZuVieleZeilen, .masterOhne = true,
                                .auchImDruck = true},
            .druckTitel = u"Druck Shipper`s Declaration - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmShipper"_s,
            .titel = u"Shipper`s Declaration for Dangerous Goods"_s,
            .felder = ShippersFelder(),
            .auswahlen = ShippersAuswahlen(),
            .positionsspalten = {Spalte{u"S9"_s, u"UN or ID No."_s}, Spalte{u"S7"_s, u"Proper Shipping Name"_s},
                                 Spalte{u"S8"_s, u"Class or Divi- sions"_s}, Spalte{u"S10"_s, u"Pack- ing Group"_s},
                                 Spalte{u"S12"_s, u"Quantity and Type of Packing"_s},
                                 Spalte{u"S13"_s, u"Packing Inst."_s}, Spalte{u"S14"_s, u"Authorization"_s}},
            .positionsknoepfe = {Knopf{u"nbFirst"_s, u"|<"_s, u"Erste Position"_s},
                                 Knopf{u"nbPrior"_s, u"<"_s, u"Vorherige Position"_s},
                                 Knopf{u"nbNext"_s, u">"_s, u"Nächste Position"_s},
                                 Knopf{u"nbLast"_s, u">|"_s, u"Letzte Position"_s},
                                 Knopf{u"nbInsert"_s, u"+"_s, u"Position hinzufügen"_s},
                                 Knopf{u"nbDelete"_s, u"-"_s, u"Aktuelle Position löschen"_s},
                                 Knopf{u"nbEdit"_s, u"..."_s, u"Aktuelle Position bearbeiten"_s}},
            .fokusmarken = true,
            .schmuck = ShippersSchmuck(),
        },
        .position = {.name = u"frmShipanl"_s,
                     .titel = u"Packstücke und Warenbezeichnung"_s,
                     .felder = ShippersPositionFelder()},
    };
    // The reference stays valid after the return because the object is static.
    return art;
}
