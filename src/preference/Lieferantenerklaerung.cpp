/*
 * Describes the supplier declaration as one Belegart object that ties together its table, its
 * print, its register and its entry form. The fields, pages, selections and print layout come from
 * the functions declared in the header.
 */
#include "preference/Lieferantenerklaerung.h"

#include "preference/LieferantenHaken.h"

using namespace Qt::StringLiterals;

const Belegart &Lieferantenerklaerungen()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The table name and the field names BelegNr, Datum and FirmaAn1 must match
    // Tabelle_Lieferantenerklaerung. There is no lines table, which is why a copy takes the head
    // record alone. The haken lambda makes a new LieferantenHaken on each call.
    static const Belegart art{
        .tabellen = {.kopf = u"Lieferantenerklaerung"_s},
        .parameter = {.vorschlag = u"Vorschlag_LL"_s, .festeFelder = u"Memo_LL"_s},
        .druck = LieferantenDruck(),
        .regie = {
            .titel = u"Regiezentrum: (Langzeit)-Lieferantenerklärung"_s,
            .navigationsHinweise = {u"Erste Lieferantenerklärung"_s, u"Vorherige Lieferantenerklärung"_s,
                                    u"Nächste Lieferantenerklärung"_s, u"Letzte Lieferantenerklärung"_s},
            .spalten = {Spalte{u"BelegNr"_s, u"Beleg-Nr."_s},
                        Spalte{u"Datum"_s, u"Datum"_s},
                        Spalte{u"FirmaAn1"_s, u"Firma"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // The customer of a long-term declaration is the one named.
            .suchkriterien = {{u"BelegNr."_s, u"BelegNr"_s, false, 11}, {u"Empfänger"_s, u"FirmaAn1"_s, true}},
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = u"Druck (Langzeit) Lieferantenerklärung - Belegnummer: "_s,
        },
        .eingabe = {
            .name = u"frmLieferantenerklaerung"_s,
            .titel = u"(Langzeit-) Lieferantenerklärung"_s,
            .felder = LieferantenFelder(),
            .auswahlen = LieferantenAuswahlen(),
            .seiten = LieferantenSeiten(),
            .reiter = {.knoepfe = true, .breite = 385},
            .ohneKastentitel = true,
        },
        .haken = [] { return std::make_unique<LieferantenHaken>(); },
    };
    return art;
}
