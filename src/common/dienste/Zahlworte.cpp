/*
 * Writes whole numbers in German words, digit by digit or as one joined word. BetragInWorten cuts
 * the amount into groups of three digits from the highest power down, has dreiergruppe word each
 * larger group and appends the name of the power. The word tables are indexed by digit, so their
 * order must not change.
 */
#include "common/dienste/Zahlworte.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 10> einer{u"null"_s, u"eins"_s,  u"zwei"_s,   u"drei"_s, u"vier"_s,
                                    u"fünf"_s, u"sechs"_s, u"sieben"_s, u"acht"_s, u"neun"_s};
const std::array<QString, 10> zehnBisNeunzehn{u"zehn"_s,     u"elf"_s,      u"zwölf"_s,    u"dreizehn"_s,
                                              u"vierzehn"_s, u"fünfzehn"_s, u"sechzehn"_s, u"siebzehn"_s,
                                              u"achtzehn"_s, u"neunzehn"_s};
// The first two entries are empty on purpose: tens digit 0 adds nothing, and 10 to 19 come from
// the table above.
const std::array<QString, 10> zehner{QString(),    QString(),     u"zwanzig"_s, u"dreißig"_s, u"vierzig"_s,
                                     u"fünfzig"_s, u"sechzig"_s, u"siebzig"_s, u"achtzig"_s, u"neunzig"_s};

// 0..999 in words; 0 gives nothing.
QString dreiergruppe(int gruppe)
{
    const int hunderter = gruppe / 100;
    const int rest = gruppe % 100;
    QString worte;
    if (hunderter == 1)
        worte = u"einhundert"_s;
    else if (hunderter > 1)
        worte = einer[hunderter] + u"hundert"_s;
    // These numbers have words of their own and skip the unit and ten logic: 315 gives
    // "dreihundert" and entry 5, "fünfzehn".
    if (rest >= 10 && rest <= 19)
        return worte + zehnBisNeunzehn[rest - 10];
    const int zehn = rest / 10;
    const int eins = rest % 10;
    // German puts the unit before the ten: 34 gives "vierund" and then "dreißig", 21 gives
    // "einund" and "zwanzig". Only a unit without a ten keeps "eins".
    if (eins >= 1) {
        if (zehn == 0)
            worte += einer[eins];
        else if (eins == 1)
            worte += u"einund"_s;
        else
            worte += einer[eins] + u"und"_s;
    }
    return worte + zehner[zehn];
}

} // namespace

QString ziffernInWorten(qint64 zahl)
{
    QString text;
    for (const QChar ziffer : QString::number(zahl)) {
        // Skips the minus sign of a negative number.
        if (ziffer.isDigit())
            text += einer[ziffer.digitValue()] + QLatin1Char(' ');
    }
    return text;
}

std::optional<QString> BetragInWorten(qint64 betrag)
{
    // The upper limit keeps the milliard group at 999 at most, which dreiergruppe can word.
    if (betrag < 0 || betrag > 999'999'999'999)
        return std::nullopt;
    // Needed because every group of zero is silent: worte would stay empty and have no first
    // letter to capitalise below.
    if (betrag == 0)
        return u"Null"_s;
    struct Stufe
    {
        qint64 teiler;
        QString genauEins;
        QString mehrzahl;
    };
    const std::array<Stufe, 3> stufen{Stufe{1'000'000'000, u"einemilliarde"_s, u"milliarden"_s},
                                      Stufe{1'000'000, u"einemillion"_s, u"millionen"_s},
                                      Stufe{1'000, u"eintausend"_s, u"tausend"_s}};
    QString worte;
    qint64 rest = betrag;
    // 2001015 runs as group 2 "zweimillionen", group 1 "eintausend" and the remainder 15
    // "fünfzehn". The remainder is taken before the group is tested, so a skipped group still
    // leaves the right rest.
    for (const Stufe &stufe : stufen) {
        const int gruppe = int(rest / stufe.teiler);
        rest %= stufe.teiler;
        if (gruppe == 0)
            continue;
        if (gruppe == 1) {
            worte += stufe.genauEins;
            continue;
        }
        QString gruppenworte = dreiergruppe(gruppe);
        // "einhunderteins" before a power says "ein": einhunderteintausend.
        if (gruppenworte.endsWith(u"eins"_s))
            gruppenworte.chop(1);
        worte += gruppenworte + stufe.mehrzahl;
    }
    worte += dreiergruppe(int(rest));
    worte[0] = worte[0].toUpper();
    return worte;
}

QString betragNichtUnterstuetzt()
{
    return u"Betrag wird nicht unterstützt."_s;
}
