/*
 * Turns the texts of the position form into amounts and writes the results back as German
 * formatted texts. Nothing is stored between calls: carry-overs come in as arguments, and amounts,
 * totals and at most one message go out together. The caller shows the message and moves the
 * focus.
 */
#include "national_forms/Zollabgaben.h"

#include "platform/sys/GermanFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zollabgaben {

QString statistischerWert(const QString &betrag)
{
    QString ohnePunkte = betrag;
    ohnePunkte.remove(u'.');
    const std::optional<double> zahl = sys::german::parseNumber(ohnePunkte, false);
    // Checked before the cast, because converting a double outside the range of qint64 is
    // undefined.
    if (!zahl || !std::isfinite(*zahl + 0.5) || std::abs(*zahl) > 9.0e15)
        return u"0"_s;
    // "1.244,50" arrives as 1244.5, becomes 1245.0 and gives "1245".
    return QString::number(qint64(std::trunc(*zahl + 0.5)));
}

QString zollwertUngueltig()
{
    return u"Feld 'Zollwert' enthält ungültige Daten!"_s;
}

QString satzUngueltig(int spalte)
{
    static const std::array<QString, 3> namen{u"Zoll-Euro"_s, u"Abgabensatz1"_s, u"Abgabensatz2"_s};
    return u"Feld '%1' enthält ungültige Daten!"_s.arg(namen[spalte]);
}

Abgaben berechnen(const QString &zollwert, const std::array<QString, 3> &saetze,
                  const std::array<double, 3> &uebertraege)
{
    Abgaben abgaben;
    const std::optional<double> wert = sys::german::parseNumber(zollwert);
    if (!wert) {
        abgaben.meldung = zollwertUngueltig();
        abgaben.fokusFeld = u"ZollwertDM"_s;
    }
    for (int spalte = 0; spalte < 3; ++spalte) {
        const std::optional<double> satz = sys::german::parseNumber(saetze[spalte]);
        // The row "Summe" reads alike in every column, with or without an
        // amount of this position.
        if (wert && satz) {
            // A value of 1000 at rate 12 gives 120; with a carry-over of 50 the row reads
            // "170,00".
            const double betrag = *wert * *satz / 100.0;
            abgaben.betraege[spalte] = betrag;
            abgaben.summen[spalte] = sys::german::formatNumber(betrag + uebertraege[spalte], 2, true);
            continue;
        }
        abgaben.summen[spalte] = sys::german::formatNumber(uebertraege[spalte], 2, true);
        // The first message wins, so a faulty customs value keeps its focus field even when a rate
        // is faulty too.
        if (!saetze[spalte].trimmed().isEmpty() && abgaben.meldung.isEmpty()) {
            abgaben.meldung = satzUngueltig(spalte);
            abgaben.fokusFeld = satzFelder[spalte];
        }
    }
    return abgaben;
}

} // namespace zollabgaben
