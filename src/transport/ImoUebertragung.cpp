/*
 * Declares as data how a logistics record fills an IMO declaration.
 */
#include "transport/ImoUebertragung.h"

#include "common/register/Uebertragung.h"
#include "transport/Imo.h"

using namespace Qt::StringLiterals;

const Uebertragung &LogistikZuImo()
{
    // Built on the first call and shared afterwards. Each pair names the target field first;
    // position 2, for instance, fills anz2, in2 and brut2.
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"ImoErklaerung"_s,
        .kopf = {aus(u"em1"_s, u"F8_1"_s), aus(u"em2"_s, u"F8_2"_s), aus(u"em3"_s, u"F8_3"_s),
                 aus(u"ort"_s, u"F54_1"_s)},
        .zeilenInKopf = {{.felder = {aus(u"anz%1"_s, u"F31_1"_s), aus(u"in%1"_s, u"F31_2"_s),
                                     aus(u"brut%1"_s, u"F35_1"_s)},
                          .hoechstens = imoGueterzeilen}},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}
