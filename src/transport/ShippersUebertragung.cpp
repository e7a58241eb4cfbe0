/*
 * Describes, as data built once, how a logistics record fills a declaration: S2_1 to S2_5 come
 * from F8_1 to F8_5, S16_1 from F54_1.
 */
#include "transport/ShippersUebertragung.h"

#include "common/register/Uebertragung.h"

using namespace Qt::StringLiterals;

const Uebertragung &LogistikZuShippers()
{
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"ShippersDeclaration"_s,
        .kopf = reihenweise(u"S2_%1"_s, u"F8_%1"_s, 1, 5) << aus(u"S16_1"_s, u"F54_1"_s),
        .zeilen = {{.felder = {aus(u"S12"_s, u"F31_1"_s)}}},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}
