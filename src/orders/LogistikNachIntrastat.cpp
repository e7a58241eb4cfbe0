/*
 * Builds the field mappings that turn a logistics record into an Intrastat arrival or dispatch.
 * One builder serves both directions, which differ in the target and in the source of the member
 * state. The public function picks one of two finished mappings; they are plain data, and no
 * record is read while they are built.
 */
#include "orders/LogistikUebertragungen.h"

#include "common/register/Uebertragung.h"
#include "orders/Warengruppen.h"

using namespace Qt::StringLiterals;

namespace {

Uebertragung intrastatKarte(bool versendung)
{
    Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = versendung ? u"IntrastatVersendung"_s : u"IntrastatEingang"_s,
        .kopf = {aus(u"Datum"_s, u"DATUM"_s), fest(u"DM"_s, u"false"_s), fest(u"EUR"_s, u"true"_s),
                 aus(u"int1_1"_s, u"Ust1"_s), aus(u"int1_2"_s, u"Zusatz1"_s), aus(u"int1_3"_s, u"FA1"_s),
                 aus(u"int2_1"_s, u"Monat"_s), aus(u"int2_2"_s, u"Jahr"_s)},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    uebertragung.kopf << zeilenweiseNach({u"int1_4"_s, u"int1_5"_s, u"int1_6"_s, u"int1_7"_s}, u"F2_%1"_s)
                      << reihenweise(u"int20_%1"_s, u"F54_%1"_s, 1, 4);
    // For a dispatch int8_1 takes Bestland, for an arrival F34_1, so an arrival carries the same
    // country in int8_1 and int14_1. int15_1 joins its two sources without a blank: "40" and "00"
    // become "4000". The last four fields share one rounding rule and carry a label naming their
    // box.
    Zeilenuebertragung zeilen{.felder = zeilenweiseNach({u"int6_1"_s, u"int6_2"_s, u"int6_3"_s, u"int6_4"_s,
                                                         u"int6_5"_s, u"int6_6"_s, u"int6_7"_s, u"int6_8"_s,
                                                         u"int6_9"_s, u"int6_10"_s, u"int6_11"_s},
                                                        u"F31_%1"_s)};
    // The member state: where the goods come from, or where they go.
    zeilen.felder << aus(u"int8_1"_s, versendung ? u"Bestland"_s : u"F34_1"_s) << aus(u"int8_2"_s, u"F34_2"_s)
                  << aus(u"int10_1"_s, u"Art"_s) << aus(u"int11_1"_s, u"Verkehr"_s) << aus(u"int12_1"_s, u"Hafen"_s)
                  << aus(u"int13_1"_s, u"F33_1"_s) << aus(u"int14_1"_s, u"F34_1"_s)
                  << Feldzuordnung{.ziel = u"int15_1"_s, .quellen = {u"F37_1"_s, u"F37_2"_s}, .muster = u"%1%2"_s}
                  // The office reads whole kilograms, units and euros only:
                  // made whole as an order's or a month's lines are.
                  << ganzAus(u"int16_1"_s, u"F38"_s, u"Feld 16 (Eigenmasse)"_s, intrastatRundung)
                  << ganzAus(u"int17_1"_s, u"F41_1"_s, u"Feld 17 (Besondere Maßeinheit)"_s, intrastatRundung)
                  << ganzAus(u"int18_1"_s, u"Rechnung"_s, u"Feld 18 (Rechnungsbetrag)"_s, intrastatRundung)
                  << ganzAus(u"int19_1"_s, u"F46"_s, u"Feld 19 (Statistischer Wert)"_s, intrastatRundung);
    // `zeilen` is copied here, so a field added to it after this line would not reach the result.
    uebertragung.zeilen << zeilen;
    return uebertragung;
}

} // namespace

const Uebertragung &LogistikZuIntrastat(bool versendung)
{
    // Both mappings are built on the first call, whichever direction it asks for, and the returned
    // reference stays valid afterwards.
    static const Uebertragung eingang = intrastatKarte(false);
    static const Uebertragung versand = intrastatKarte(true);
    return versendung ? versand : eingang;
}
