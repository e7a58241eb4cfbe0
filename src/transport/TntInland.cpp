#include "transport/TntInland.h"

#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

namespace {

// The carriers' register, but the master record stays a row of the list,
// dated today like any note, the consignee's whole block listed, and the
// delivery company searchable besides.
Belegart::Regie tntInlandRegie()
{
    Belegart::Regie regie = kurierRegister({.titel = u"Regiezentrum: TNT Express - Inland"_s,
                                            .empfaenger = u"T3_1"_s,
                                            .druckTitel = u"Druck TNT - Express-Inalnd - Belegnummer: "_s});
    regie.masterAusblenden = Belegart::MasterAusblenden::Nie;
    regie.masterDatumEins = false;
    regie.neuAktualisiert = false;
    for (int zeile = 2; zeile <= 7; ++zeile)
        regie.spalten << Belegart::Spalte{u"T3_%1"_s.arg(zeile), u"Empfänger"_s};
    regie.suchkriterien << Suchkriterium{u"Ausliefer"_s, u"T4_1"_s, true};
    return regie;
}

} // namespace

const Belegart &TntInlandFrachtbrief()
{
    static const Belegart art{
        .tabellen = {.kopf = u"B_PDIEN1"_s},
        .parameter = {.vorschlag = u"VorschlagNr_171"_s, .plausi = u"Plausi_171"_s, .festeFelder = u"Memo_171"_s},
        .druck = TntInlandDruck(),
        .regie = tntInlandRegie(),
        .eingabe = {
            .name = u"frmpdienst1"_s,
            .titel = u"TNT-Express Inland"_s,
            .felder = TntInlandFelder(),
            .fokusmarken = true,
            .schmuck = TntInlandSchmuck(),
        },
    };
    return art;
}
