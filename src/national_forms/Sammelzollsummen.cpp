/*
 * Computes the levies of one item, declares which item columns are summed into which header
 * fields, and puts a total into words. The item calculation yields the very columns that the sums
 * for "Berechnen" collect, and the total made with their help ends up in betragInBuchstaben.
 * Nothing here touches a table or a form itself.
 */
#include "national_forms/Sammelzollsummen.h"

#include "common/dienste/Zahlworte.h"
#include "national_forms/SammelzollFelder.h"
#include "platform/sys/GermanFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace sammelzoll {

namespace {

double prozent(double wert, double satz)
{
    return wert * satz / 100.0;
}

} // namespace

Abgaben abgabenBerechnen(Abgaben abgaben)
{
    // This comes first because the levies below use the new value: 10 units at 25 give 250, and a
    // rate of 4 then gives a duty of 10.
    if (abgaben.menge > 0 && abgaben.einheit > 0)
        abgaben.insgesamt = abgaben.menge * abgaben.einheit;
    if (abgaben.insgesamt > 0) {
        if (abgaben.satz1 > 0)
            abgaben.zoll = prozent(abgaben.insgesamt, abgaben.satz1);
        if (abgaben.satz2 > 0)
            abgaben.betrag1 = prozent(abgaben.insgesamt, abgaben.satz2);
        if (abgaben.satz3 > 0)
            abgaben.betrag2 = prozent(abgaben.insgesamt, abgaben.satz3);
    }
    return abgaben;
}

QList<Belegart::Tabellen::Positionssumme> positionssummen()
{
    QList<Belegart::Tabellen::Positionssumme> summen{
        {.feld = u"Z33_1"_s, .keineZahl = ungueltigerBetrag, .steuerelement = GesamtsummeEdit,
         // As currency: thousands dots, two decimals, the euro sign.
         .text = [](double summe) { return sys::german::formatNumber(summe, 2, true) + u"\u00A0€"_s; }},
    };
    for (const auto &[feld, summe] : {std::pair{u"Insgesamt"_s, u"Sum_SP_4"_s}, std::pair{u"Zoll_Euro"_s, u"Sum_SP_6"_s},
                                      std::pair{u"Betrag_1"_s, u"Sum_SP_8"_s}, std::pair{u"Betrag_2"_s, u"Sum_SP_10"_s},
                                      std::pair{u"Zoll_Euro"_s, u"Zoll_E"_s}})
        summen.append({.feld = feld, .summe = summe, .anlass = berechnenAnlass, .leerOhneWerte = true});
    return summen;
}

std::optional<QStringList> betragInBuchstaben(double gesamt)
{
    // Euros and cents as the total is written, two decimals.
    const QString text = sys::german::formatNumber(gesamt, 2);
    const qsizetype komma = text.indexOf(u',');
    const std::optional<QString> worte = BetragInWorten(text.left(komma).toLongLong());
    // The sign needs its own test, because -0,50 has the whole part -0, which reads as 0.
    if (!worte || gesamt < 0)
        return std::nullopt;
    // 338,50 ends in 50/100, but 1,05 ends in 5/100, as toInt drops the leading zero.
    const QString ganz = *worte + u' ' + QString::number(text.mid(komma + 1).toInt()) + u"/100"_s;
    QStringList zeilen;
    // Cuts by length alone, even inside a word: 60 characters give lines of 27, 27 and 6.
    for (qsizetype ab = 0; ab < ganz.size(); ab += 27)
        zeilen << ganz.mid(ab, 27);
    return zeilen;
}

} // namespace sammelzoll
