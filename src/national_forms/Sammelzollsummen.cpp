#include "national_forms/Sammelzollsummen.h"

#include "common/dienste/Zahlworte.h"
#include "common/register/Belegregister.h"
#include "common/eingabe/Kastensumme.h"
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

Spaltensummen spaltensummen(Belegregister &regie, int vor)
{
    const QStringList felder{u"Insgesamt"_s, u"Zoll_Euro"_s, u"Betrag_1"_s, u"Betrag_2"_s};
    const QList<QVariantList> zeilen = zollsummen::positionswerte(regie, felder, vor);
    QList<QList<std::optional<double>>> spalten(felder.size());
    for (const QVariantList &zeile : zeilen) {
        for (int i = 0; i < felder.size(); ++i)
            spalten[i] << (zeile[i + 1].isNull() ? std::nullopt : std::optional(zeile[i + 1].toDouble()));
    }
    return {kastensumme(spalten[0]), kastensumme(spalten[1]), kastensumme(spalten[2]), kastensumme(spalten[3])};
}

Statistik statistischeWerte(Belegregister &regie)
{
    Statistik ergebnis;
    for (const QVariantList &zeile : zollsummen::positionswerte(regie, {u"Z33_1"_s})) {
        const std::optional<double> wert = zollsummen::zahlLesen(zeile[1].toString());
        if (!wert) {
            const int position = zeile[0].toInt();
            ergebnis.fehler = zollsummen::Fehler{ungueltigerBetrag.arg(position), position, u"Z33_1"_s};
            return ergebnis;
        }
        ergebnis.summe += *wert;
    }
    return ergebnis;
}

std::optional<QStringList> betragInBuchstaben(double gesamt)
{
    // Euros and cents as the total is written, two decimals.
    const QString text = sys::german::formatNumber(gesamt, 2);
    const qsizetype komma = text.indexOf(u',');
    const std::optional<QString> worte = BetragInWorten(text.left(komma).toLongLong());
    if (!worte || gesamt < 0)
        return std::nullopt;
    const QString ganz = *worte + u' ' + QString::number(text.mid(komma + 1).toInt()) + u"/100"_s;
    QStringList zeilen;
    for (qsizetype ab = 0; ab < ganz.size(); ab += 27)
        zeilen << ganz.mid(ab, 27);
    return zeilen;
}

} // namespace sammelzoll
