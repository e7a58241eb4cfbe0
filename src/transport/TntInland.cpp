#include "transport/TntInland.h"

#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

const Belegart &TntInlandFrachtbrief()
{
    static const Belegart art{
        .tabellen = {.kopf = u"B_PDIEN1"_s},
        .parameter = {.vorschlag = u"VorschlagNr_171"_s, .plausi = u"Plausi_171"_s, .festeFelder = u"Memo_171"_s},
        .druck = TntInlandDruck(),
        // The carriers' register, but the master record stays a row of the
        // list, dated today like any note, the consignee's whole block
        // listed, and the delivery company searchable besides.
        .regie = kurierRegister({.titel = u"Regiezentrum: TNT Express - Inland"_s,
                                 .empfaenger = u"T3_1"_s,
                                 .druckTitel = u"Druck TNT - Express-Inalnd - Belegnummer: "_s,
                                 .spaltenDanach = {{u"T3_2"_s, u"Empfänger"_s}, {u"T3_3"_s, u"Empfänger"_s},
                                                   {u"T3_4"_s, u"Empfänger"_s}, {u"T3_5"_s, u"Empfänger"_s},
                                                   {u"T3_6"_s, u"Empfänger"_s}, {u"T3_7"_s, u"Empfänger"_s}},
                                 .weitereSuchkriterien = {{u"Ausliefer"_s, u"T4_1"_s, true}},
                                 .masterGelistet = true,
                                 .neuAktualisiert = false}),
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
