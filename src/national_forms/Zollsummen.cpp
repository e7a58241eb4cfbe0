#include "national_forms/Zollsummen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Cent.h"
#include "common/dienste/Datensatzwerte.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zollsummen {

QList<QVariantList> positionswerte(Belegregister &regie, const QStringList &felder, int vor)
{
    const QList<Datensatzwerte> gelesen =
        regie.zeilenwerte({}, regie.aktuelleNummer(), QStringList{u"Pos"_s} + felder);
    QList<QVariantList> zeilen;
    for (const Datensatzwerte &werte : gelesen) {
        const QVariant position = werte.wert(u"Pos"_s);
        if (vor > 0 && position.toInt() >= vor)
            continue;
        QVariantList zeile{position};
        for (const QString &feld : felder)
            zeile << werte.wert(feld);
        zeilen << zeile;
    }
    return zeilen;
}

namespace {

void setzen(db::Table &kopf, const QString &feld, double wert)
{
    kopf.fieldByName(feld).setAsFloat(wert);
}

bool leer(db::Table &kopf, const QString &feld)
{
    return kopf.fieldByName(feld).isNull();
}

} // namespace

std::optional<double> zahlLesen(const QString &text)
{
    QString zahl = text.trimmed();
    if (zahl.isEmpty())
        return 0.0;
    // Thousands points in front of a decimal comma, or in groups of three
    // without one ("1.234.567"); a lone point is a decimal point.
    static const QRegularExpression tausender(u"^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"_s);
    if (tausender.match(zahl).hasMatch())
        zahl.remove(u'.');
    if (zahl.contains(u',')) {
        if (zahl.contains(u'.'))
            return std::nullopt;
        zahl.replace(u',', u'.');
    }
    static const QRegularExpression dezimal(u"^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"_s);
    if (!dezimal.match(zahl).hasMatch())
        return std::nullopt;
    return zahl.toDouble();
}

QString zahlText(double wert)
{
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(wert, 'f', QLocale::FloatingPointShortest);
}

Kasten33 gesamtsumme(Belegregister &regie, bool statistischerWert, bool rechnungsWert)
{
    Kasten33 ergebnis{u"0"_s, std::nullopt};
    QString feld;
    QString kasten;
    if (statistischerWert) {
        feld = u"S32_1"_s;
        kasten = u"31 (Stat. Wert)"_s;
    } else if (rechnungsWert) {
        feld = u"S14_2"_s;
        kasten = u"13 (in Rechn. gest. Betrag)"_s;
    } else {
        return ergebnis;
    }
    double summe = 0;
    for (const QVariantList &zeile : positionswerte(regie, {feld})) {
        const QString text = zeile[1].toString();
        const std::optional<double> wert = zahlLesen(text);
        if (!wert) {
            const int position = zeile[0].toInt();
            ergebnis.fehler = Fehler{u"Position %1, Feld %2: \"%3\" ist keine Zahl."_s.arg(position).arg(kasten, text),
                                     position, feld};
            return ergebnis;
        }
        summe += *wert;
    }
    ergebnis.summe = zahlText(summe);
    return ergebnis;
}

std::optional<Fehler> berechnen(Belegregister &regie, bool abgabensatz)
{
    db::Table &kopf = regie.kopf();
    const QString satzText = kopf.fieldByName(u"S5_1"_s).asString();
    const std::optional<double> satz = zahlLesen(satzText);
    if (!satz)
        return Fehler{u"Feld 5 (EUSt-Satz): \"%1\" ist keine Zahl."_s.arg(satzText), 0, u"S5_1"_s};

    double zollwert = 0;
    double zoll = 0;
    double spalte2 = 0;
    double spalte3 = 0;
    for (const QVariantList &zeile : positionswerte(regie, {u"ZollwertDM"_s, u"AbgabensatzZEDM"_s,
                                                            u"AbgabensatzZE_1DM"_s, u"AbgabensatzZE_2DM"_s})) {
        zollwert += zeile[1].toDouble();
        zoll += zeile[2].toDouble();
        spalte2 += zeile[3].toDouble();
        spalte3 += zeile[4].toDouble();
    }
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    setzen(kopf, u"EUSt_3"_s, aufCent(zollwert));
    setzen(kopf, u"EUSt_4"_s, aufCent(zoll));
    if (abgabensatz) {
        setzen(kopf, u"EUSt_5"_s, aufCent(spalte2));
        setzen(kopf, u"EUSt_6"_s, aufCent(spalte3));
    }
    double eustWert = 0;
    for (const QString &feld : {u"EUSt_3"_s, u"EUSt_4"_s, u"EUSt_5"_s, u"EUSt_6"_s})
        if (!leer(kopf, feld))
            eustWert += kopf.fieldByName(feld).asFloat();
    setzen(kopf, u"EUSt_7"_s, eustWert);
    setzen(kopf, u"AbgabenZus_3"_s, kopf.fieldByName(u"EUSt_4"_s).asFloat());
    setzen(kopf, u"AbgabenZus_6"_s, satzText.trimmed().isEmpty() ? 0.0 : aufCent(*satz * eustWert / 100.0));
    double gesamt = 0;
    for (const QString &feld : {u"AbgabenZus_3"_s, u"AbgabenZus_4"_s, u"AbgabenZus_5"_s, u"AbgabenZus_6"_s})
        if (!leer(kopf, feld))
            gesamt += kopf.fieldByName(feld).asFloat();
    setzen(kopf, u"AbgabenZus_7"_s, gesamt);
    kopf.post();
    return std::nullopt;
}

Uebertrag uebertrag(Belegregister &regie, int position)
{
    Uebertrag summe;
    if (position < 1)
        return summe;
    for (const QVariantList &zeile :
         positionswerte(regie, {u"AbgabensatzZEDM"_s, u"AbgabensatzZE_1DM"_s, u"AbgabensatzZE_2DM"_s}, position)) {
        summe.zoll += zeile[1].toDouble();
        summe.spalte2 += zeile[2].toDouble();
        summe.spalte3 += zeile[3].toDouble();
    }
    return summe;
}

QList<QString> ueberschriften(Belegregister &regie, int position)
{
    const int erste = position < 1 ? 1 : position - (position - 1) % 4;
    for (const QVariantList &zeile :
         positionswerte(regie, {u"Hinzu_a"_s, u"Abzugs_a"_s, u"Hinzu_b"_s, u"Abzugs_b"_s}, erste + 1)) {
        if (zeile[0].toInt() == erste)
            return {zeile[1].toString(), zeile[2].toString(), zeile[3].toString(), zeile[4].toString()};
    }
    return {QString(), QString(), QString(), QString()};
}

} // namespace zollsummen
