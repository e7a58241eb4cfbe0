/*
 * Describes how a logistics record becomes a CMR consignment note or a forwarding order. Both
 * mappings take the consignee into the header and make one line per position, and both split the
 * package text F31_1 into count and kind through the same helper. The note joins the parts again
 * with the goods text, while the order keeps them in separate fields and checks its numbers.
 */
#include "orders/LogistikUebertragungen.h"

#include "common/register/Uebertragung.h"
#include "sad_export/Umwandlungen.h"

using namespace Qt::StringLiterals;

namespace {

// Gives two entries, the count at index 0 and the kind at index 1; the transformations below rely
// on that order.
QStringList logistikPackstuecke(const QString &f31_1)
{
    const Packstuecke geteilt = PackstueckeTeilen(f31_1);
    return {geteilt.anzahl, geteilt.art};
}

} // namespace

const Uebertragung &LogistikZuCmr()
{
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"CmrFrachtbrief"_s,
        .kopf = reihenweise(u"C2_%1"_s, u"F8_%1"_s, 1, 5) << aus(u"C3_2"_s, u"F17_2"_s),
        .zeilen = {{.felder = {{.ziel = u"C6"_s,
                                .quellen = {u"F31_1"_s, u"F31_2"_s, u"F31_3"_s},
                                .umwandlung =
                                    [](const QStringList &texte) {
                                        // Count "10", kind "Kartons", then "Schrauben" and "M8"
                                        // become "10 Kartons Schrauben M8". An empty part still
                                        // brings its separator, so an empty F31_3 leaves a blank
                                        // at the end.
                                        return (logistikPackstuecke(texte.value(0)) << texte.value(1) << texte.value(2))
                                            .join(u' ');
                                    }},
                               aus(u"C10"_s, u"F33_1"_s), aus(u"C11"_s, u"F35_1"_s)}}},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}

const Uebertragung &LogistikZuSpeditionsauftrag()
{
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"Speditionsauftrag"_s,
        .kopf = reihenweise(u"S11_%1"_s, u"F8_%1"_s, 1, 5)
            << aus(u"S31_1"_s, u"F20_1"_s) << aus(u"S32_1"_s, u"F22_2"_s),
        .zeilen = {{.felder = {{.ziel = u"S19"_s,
                                .quellen = {u"F31_1"_s},
                                .umwandlung =
                                    [](const QStringList &texte) {
                                        // S19 and S20 both come from F31_1, which is therefore
                                        // split once for each of them. The label names the box for
                                        // the clerk when the count is no number and the transfer
                                        // stops.
                                        return zahl(logistikPackstuecke(texte.value(0)).value(0),
                                                    u"Feld 19 (Anzahl der Packstücke)"_s);
                                    }},
                               {.ziel = u"S20"_s,
                                .quellen = {u"F31_1"_s},
                                .umwandlung = [](const QStringList &texte) {
                                    return logistikPackstuecke(texte.value(0)).value(1);
                                }},
                               aus(u"S22"_s, u"F31_2"_s),
                               {.ziel = u"S23"_s,
                                .quellen = {u"F38"_s},
                                .umwandlung =
                                    [](const QStringList &texte) {
                                        // The mass passes through the same number check as the
                                        // count, under its own box label.
                                        return zahl(texte.value(0), u"Feld 23 (Eigenmasse)"_s);
                                    }},
                               {.ziel = u"S24"_s,
                                .quellen = {u"F35_1"_s},
                                .umwandlung = [](const QStringList &texte) {
                                    return zahl(texte.value(0), u"Feld 24 (Rohmasse)"_s);
                                }}}}},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}
