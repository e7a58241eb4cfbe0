#include "sad_import_transit/Abgaben.h"

#include <QRegularExpression>

#include <cmath>

namespace abgaben {

namespace {

double aufCent(double wert)
{
    return std::round(wert * 100.0) / 100.0;
}

// Eight texts, missing ones empty.
QStringList achtZeilen(QStringList texte)
{
    while (texte.size() < zeilen)
        texte << QString();
    return texte;
}

} // namespace

QString betragText(double wert)
{
    const QString fest = QString::number(std::abs(aufCent(wert)), 'f', 2);
    const QString ganz = fest.left(fest.size() - 3);
    QString gruppiert;
    for (int i = 0; i < ganz.size(); ++i) {
        if (i > 0 && (ganz.size() - i) % 3 == 0)
            gruppiert += u'.';
        gruppiert += ganz[i];
    }
    const bool negativ = aufCent(wert) < 0;
    return (negativ ? QStringLiteral("-") : QString()) + gruppiert + u',' + fest.right(2);
}

std::optional<double> alsGetippt(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    if (!zahl.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double wert = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<double> ohnePunkte(const QString &text)
{
    return alsGetippt(QString(text).remove(u'.'));
}

std::optional<Steuerberechnung> AbgabenBerechnen(const Steuerzeilen &vorher, int zeile, bool satz)
{
    const QStringList &spalte = satz ? vorher.satz : vorher.basis;
    const std::optional<double> verlassen = alsGetippt(spalte.value(zeile));
    if (!verlassen)
        return std::nullopt;
    Steuerberechnung ergebnis{vorher, {}};
    Steuerzeilen &danach = ergebnis.danach;
    danach.basis = achtZeilen(danach.basis);
    danach.satz = achtZeilen(danach.satz);
    danach.betrag = achtZeilen(danach.betrag);
    (satz ? danach.satz : danach.basis)[zeile] = betragText(*verlassen);

    double summe = 0;
    bool gerechnet = false;
    for (int n = 0; n < zeilen; ++n) {
        const std::optional<double> basis = ohnePunkte(danach.basis.value(n));
        const std::optional<double> prozent = ohnePunkte(danach.satz.value(n));
        ergebnis.fehlerhaft << !(basis && prozent);
        if (!basis || !prozent)
            continue;
        const double betrag = aufCent(*basis * *prozent / 100.0);
        danach.betrag[n] = betragText(betrag);
        summe += betrag;
        gerechnet = true;
    }
    if (gerechnet)
        danach.summe = betragText(summe);
    return ergebnis;
}

std::optional<Zusammenfassung> ZusammenfassungRechnen(const Zusammenfassung &vorher, int feld)
{
    const QString getippt = feld < zeilen ? vorher.betrag.value(feld) : vorher.summe;
    const std::optional<double> verlassen = alsGetippt(getippt);
    if (!verlassen)
        return std::nullopt;
    Zusammenfassung danach = vorher;
    danach.betrag = achtZeilen(danach.betrag);
    (feld < zeilen ? danach.betrag[feld] : danach.summe) = betragText(*verlassen);

    QStringList betraege;
    double summe = 0;
    for (int n = 0; n < zeilen; ++n) {
        const QString text = danach.betrag.value(n);
        const std::optional<double> wert = ohnePunkte(text.isEmpty() ? QStringLiteral("0") : text);
        if (!wert)
            return danach;
        betraege << betragText(*wert);
        summe += aufCent(*wert);
    }
    danach.betrag = betraege;
    danach.summe = betragText(summe);
    return danach;
}

} // namespace abgaben
