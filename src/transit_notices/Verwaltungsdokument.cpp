/*
 * Describes the accompanying administrative document as one constant Belegart value: its tables,
 * parameters, print, register, entry form and position form. The field lists, selections and print
 * layout come from the functions declared in the header, and this code only puts them together.
 * The column names given here as strings have to match those of VerDoku and VerDokuAnl.
 */
#include "transit_notices/Verwaltungsdokument.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;

const Belegart &Verwaltungsdokument()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and shared by later ones, so callers hold a reference to the same
    // object and the builder functions run once. Box 7's first three lines are separate register
    // columns under one title. The position grid shows just the first line of boxes 18, 19 and 20;
    // their other lines, such as BV18_2 to BV18_6, are reached through the position form.
    static const Belegart art{
        .tabellen = {.kopf = u"VerDoku"_s, .positionen = u"VerDokuAnl"_s, .positionsanzahl = u"AnzPos"_s},
        .parameter = {.vorschlag = u"Vorschlag_BVD"_s, .festeFelder = u"Memo_BVD"_s},
        .druck = VerwaltungsdokumentDruck(),
        .regie = {
            .titel = u"Regiezentrum: Begleitendes Verwaltungsdokument"_s,
            .navigationsHinweise = {u"Erste Ausfuhrmeldung"_s, u"Vorherige Ausfuhrmeldung"_s,
                                    u"Nächste Ausfuhrmeldung"_s, u"Letzte Ausfuhrmeldung"_s},
            .spalten = {Spalte{u"BelegNr"_s, u"BelegNr"_s}, Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"AnzPos"_s, u"AnzPos"_s}, Spalte{u"BV7_1"_s, u"Empfänger"_s},
                        Spalte{u"BV7_2"_s, u"Empfänger"_s}, Spalte{u"BV7_3"_s, u"Empfänger"_s}},
            .masterPosition = true,
            .anzahlenBeimOeffnen = true,
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}, {u"Empfänger"_s, u"BV7_1"_s, true}},
            .kopieGibtVorschlagZurueck = true,
            .druckTitel = u"Druck Einheitspapier - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmVerwaltDoku"_s,
            .titel = u"Begleitendes Verwaltungsdokument"_s,
            .felder = VerwaltungsdokumentFelder(),
            .auswahlen = VerwaltungsdokumentAuswahlen(),
            .positionsspalten = {Spalte{u"Pos"_s, u"Pos"_s, 4}, Spalte{u"BV18_1"_s, u"18"_s},
                                 Spalte{u"BV19_1"_s, u"19"_s}, Spalte{u"BV20_1"_s, u"20"_s},
                                 Spalte{u"BV21"_s, u"21"_s}, Spalte{u"BV22"_s, u"22"_s}},
            .positionsknoepfe = positionsknoepfe(u"aktuelle Position bearbeiten"_s),
            .schmuck = {{.name = u"lblTitel"_s,
                         .platz = {170, 20, 2020, 200},
                         .zeilen = {{u"EUROPÄISCHE GEMEINSCHAFT"_s},
                                    {u"VERBRAUCHSTEUERPFLICHTIGE WAREN"_s},
                                    {u"BEGLEITENDES VERWALTUNGSDOKUMENT"_s, Stil{.fett = true}}}}},
        },
        .position = {.name = u"frmVerwAnl"_s,
                     .titel = u"Verwaltungsdokument - Positionen"_s,
                     .felder = VerwaltungsdokumentPositionFelder(),
                     .auswahlen = VerwaltungsdokumentPositionAuswahlen()},
    };
    return art;
}
