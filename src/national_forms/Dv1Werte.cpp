/*
 * Computes the amounts of a value sheet from the texts in its boxes and returns them as German
 * formatted text. The sums keep three outcomes apart: a text, an empty text while no box is
 * filled, and no value when an input is no number. summeA() and angemeldeterWert() share
 * kaesten(), while regelA() wraps summeA() into a rule that reads its texts in the order
 * quellenA() names them.
 */
#include "national_forms/Dv1Werte.h"

#include "common/eingabe/Kastensumme.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace dv1werte {

namespace {

// Empty counts 0.
std::optional<double> zahl(const QString &text)
{
    return sys::german::parseNumber(text, {.grouping = false, .emptyIsZero = true});
}

QString zahlText(double wert)
{
    return sys::german::formatNumber(wert, 2);
}

// The boxes' amounts, each with its sign, as a computed box holds them:
// empty while every box is (Kastensumme.h); none when one is no number.
std::optional<QString> kaesten(const QList<std::pair<QString, double>> &texte)
{
    QList<std::optional<double>> teile;
    for (const auto &[text, vorzeichen] : texte) {
        if (text.trimmed().isEmpty()) {
            // An empty box is passed on as nothing rather than as 0, so that blank boxes can be
            // told from a typed 0.
            teile << std::nullopt;
            continue;
        }
        const std::optional<double> wert = sys::german::parseNumber(text, false);
        if (!wert)
            return std::nullopt;
        teile << vorzeichen * *wert;
    }
    const std::optional<double> summe = kastensumme(teile);
    return summe ? zahlText(*summe) : QString();
}

} // namespace

bool keineZahl(const QString &text)
{
    return !text.trimmed().isEmpty() && !sys::german::parseNumber(text, false);
}

std::optional<QString> summeA(const QString &nettoNational, const QString &mittelbar)
{
    return kaesten({{nettoNational, 1}, {mittelbar, 1}});
}

// C enters with the sign -1: "1000", "200,50" and "100" give "1100,50".
std::optional<QString> angemeldeterWert(const QString &a, const QString &b, const QString &c)
{
    return kaesten({{a, 1}, {b, 1}, {c, -1}});
}

std::optional<QString> umgerechnet(const QString &betrag, const QString &kurs)
{
    const std::optional<double> wert = zahl(betrag);
    const std::optional<double> teiler = zahl(kurs);
    // An empty rate parses as 0 and so stops here, before the division.
    if (!wert || !teiler || *teiler == 0)
        return std::nullopt;
    const double ergebnis = *wert / *teiler;
    // The negated comparison turns down a NaN along with 0 and negative results.
    if (!(ergebnis > 0))
        return std::nullopt;
    return zahlText(ergebnis);
}

QStringList quellenA()
{
    return {u"DV11b_2"_s, u"DV11c_2"_s, u"DV11b_3"_s, u"DV11c_3"_s,
            u"DV10_1"_s,  u"DV10_2"_s,  u"DV11a_1"_s, u"DV11a_2"_s};
}

std::function<std::optional<QString>(const QStringList &)> regelA(int spalte)
{
    return [spalte](const QStringList &werte) -> std::optional<QString> {
        // Column 1 is computed first; a column 1 that is no number stops
        // column 2 as well, warned about once.
        if (spalte == 2 && !summeA(werte.value(0), werte.value(1)))
            return std::nullopt;
        // Column 1 reads entries 0 and 1, column 2 entries 2 and 3, so the first four names of
        // quellenA() must keep their order.
        const int ab = spalte == 1 ? 0 : 2;
        // value() gives an empty text past the end of the list, so a short list counts as empty
        // boxes.
        const std::optional<QString> summe = summeA(werte.value(ab), werte.value(ab + 1));
        if (!summe)
            ui::showWarning(u"Es wurden keine Gleitkommazahlen eingegeben!"_s);
        return summe;
    };
}

// The suffix completes the field name: with "_1", DV13a becomes DV13a_1.
QStringList hinzurechnungen(const QString &spalte)
{
    QStringList felder;
    for (const QString &kasten : {u"DV13a"_s, u"DV13b"_s, u"DV13c"_s, u"DV14a"_s, u"DV14b"_s, u"DV14c"_s, u"DV14d"_s,
                                  u"DV15"_s, u"DV16"_s, u"DV17"_s, u"DV17a"_s, u"DV17b"_s, u"DV17c"_s})
        felder << kasten + spalte;
    return felder;
}

QStringList abzuege(const QString &spalte)
{
    QStringList felder;
    for (const QString &kasten : {u"DV19"_s, u"DV20"_s, u"DV21"_s, u"DV22"_s})
        felder << kasten + spalte;
    return felder;
}

} // namespace dv1werte
