/*
 * Describes the supplementary sheet as one constant record that tells the shared document code
 * which table and parameters to use, how its list is shown and how it is entered and printed. The
 * fields and ornaments come from EinheitZusatzFelder and EinheitZusatzSchmuck, the print from
 * EinheitZusatzDruck; this file only joins them.
 */
#include "sad_import_transit/EinheitZusatz.h"


using namespace Qt::StringLiterals;

const Belegart &EinheitZusatzblatt()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // lists are fetched at that moment only, so later calls do not build the fields or the print
    // again.
    static const Belegart art{
        .tabellen = {.kopf = u"EinZus"_s},
        .parameter = {.vorschlag = u"Vorschlag_EinheitZusatz"_s,
                      .plausi = u"Plausi_EinheitZusatz"_s,
                      .festeFelder = u"Memo_EinheitZusatz"_s},
        .druck = EinheitZusatzDruck(),
        .regie = {
            .titel = u"Regiezentrum: Zusatzblatt zum Einheitspapier für die Abfertigung von Waren"_s,
            .navigationsHinweise = {u"Erstes Zusatzblatt"_s, u"Vorheriges Zusatzblatt"_s, u"Nächstes Zusatzblatt"_s,
                                    u"Letztes Zusatzblatt"_s},
            .spalten = {Spalte{u"BelegNr"_s}, Spalte{u"Datum"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // Only the number: the sheet has no consignee to search by.
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}},
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = u"Druck Einheitspapier - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"FormEinheitZusatz"_s,
            .titel = u"Zusatzblatt zum Einheitspapier für die Abfertigung von Waren zur aktiven Veredelung / "
                     u"Umwandlung"_s,
            .felder = EinheitZusatzFelder(),
            // The master record is edited like any sheet; the list is kept
            // elsewhere.
            .festeFelderUmschalten = false,
            .fokusmarken = true,
            .hilfebreite = 500,
            .schmuck = EinheitZusatzSchmuck(),
        },
    };
    return art;
}
