/*
 * Recalculates the tax lines of box 47 and the amounts of the summary after a field has been left,
 * and checks whether the results fit their boxes. The calculating functions work on a copy and
 * return it, or nothing if the left field holds no plain number. The checking functions run the
 * same calculation and return the first message about a text that is too long, or an empty text.
 * Numbers travel as German formatted text, so each step parses what betragText has written.
 */
#include "sad_import_transit/Abgaben.h"

#include "common/dienste/Cent.h"
#include "platform/sys/GermanFormat.h"

#include <cmath>
#include <tuple>

namespace abgaben {

namespace {

// The text as typed: a plain number ("19,5", "1000", "-3"); no number for an
// empty text, letters or signs (an exponent too: "1e300"), and thousands
// separators ("1.000,00").
std::optional<double> alsGetippt(const QString &text)
{
    return sys::german::parseNumber(text, {.grouping = false, .exponent = false});
}

// Eight texts, missing ones empty.
QStringList achtZeilen(QStringList texte)
{
    // Pads only, so that the writes by line index below have an element to hit; a longer list
    // keeps its extra texts.
    while (texte.size() < zeilen)
        texte << QString();
    return texte;
}

} // namespace

QString betragText(double wert)
{
    return sys::german::formatNumber(wert, 2, true);
}

// `satz` tells whether the rate or the base of `zeile` was left. That field is reformatted first,
// then all lines are calculated anew, not just the one that changed.
std::optional<Steuerberechnung> AbgabenBerechnen(const Steuerzeilen &vorher, int zeile, bool satz)
{
    const QStringList &spalte = satz ? vorher.satz : vorher.basis;
    // A line beyond the list's end reads as empty and ends here, before anything is written by
    // index. A text already grouped, such as "1.000,00", also counts as no plain number and leads
    // to no recalculation.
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
        const std::optional<double> basis = sys::german::parseTypedNumber(danach.basis.value(n));
        const std::optional<double> prozent = sys::german::parseTypedNumber(danach.satz.value(n));
        // Added before the line may be skipped, so that the flag's position stays equal to the
        // line number.
        ergebnis.fehlerhaft << !(basis && prozent);
        if (!basis || !prozent)
            continue;
        // Base 1000 and rate 19,5 give 195, shown as "195,00". The rounded amount goes into both
        // the box and the sum, so the sum agrees with the amounts shown.
        const double betrag = aufCent(*basis * *prozent / 100.0);
        danach.betrag[n] = betragText(betrag);
        summe += betrag;
        gerechnet = true;
    }
    // If no line could be calculated, the previous sum stays. Skipped lines keep their old amount,
    // but it is not part of a new sum.
    if (gerechnet)
        danach.summe = betragText(summe);
    return ergebnis;
}

std::optional<Zusammenfassung> ZusammenfassungRechnen(const Zusammenfassung &vorher, int feld)
{
    // `feld` below `zeilen` is an amount line; any higher value means the sum.
    const QString getippt = feld < zeilen ? vorher.betrag.value(feld) : vorher.summe;
    const std::optional<double> verlassen = alsGetippt(getippt);
    if (!verlassen)
        return std::nullopt;
    Zusammenfassung danach = vorher;
    danach.betrag = achtZeilen(danach.betrag);
    (feld < zeilen ? danach.betrag[feld] : danach.summe) = betragText(*verlassen);

    // Collected apart from `danach`, so that an unreadable line further down leaves the other
    // amounts as they were.
    QStringList betraege;
    double summe = 0;
    for (int n = 0; n < zeilen; ++n) {
        const QString text = danach.betrag.value(n);
        const std::optional<double> wert = sys::german::parseTypedNumber(text.isEmpty() ? QStringLiteral("0") : text);
        // The copy returned here has only the left field reformatted; its sum is not recalculated.
        if (!wert)
            return danach;
        betraege << betragText(*wert);
        summe += aufCent(*wert);
    }
    danach.betrag = betraege;
    // Replaces a sum typed by hand too: once all lines are readable, the sum always comes from
    // them.
    danach.summe = betragText(summe);
    return danach;
}

namespace {

// "Feld 47, Zeile 2, Betrag: 1.899.999.999,81 passt nicht in das Feld
// (höchstens 11 Zeichen)." when the text is longer than its box.
QString passtNicht(const QString &kasten, const QString &text, int zeichen)
{
    if (text.size() <= zeichen)
        return {};
    return QStringLiteral("%1: %2 passt nicht in das Feld (höchstens %3 Zeichen).").arg(kasten, text).arg(zeichen);
}

QString steuerkasten(int zeile, int spalte)
{
    static const QStringList namen{QString(), QString(), QStringLiteral("Bemessungsgrundlage"),
                                   QStringLiteral("Satz"), QStringLiteral("Betrag")};
    return QStringLiteral("Feld 47, Zeile %1, %2").arg(zeile + 1).arg(namen.value(spalte));
}

} // namespace

QString AbgabenPruefen(const Steuerzeilen &vorher, int zeile, bool satz)
{
    const std::optional<Steuerberechnung> ergebnis = AbgabenBerechnen(vorher, zeile, satz);
    if (!ergebnis)
        return {};
    const Steuerzeilen &danach = ergebnis->danach;
    for (int n = 0; n < zeilen; ++n) {
        // The order decides which message comes first: line by line, base before rate before
        // amount, and the sum last. Lines that were not edited are checked as well.
        for (const auto &[spalte, texte, zeichen] : {std::tuple{2, &danach.basis, basisZeichen},
                                                     std::tuple{3, &danach.satz, satzZeichen},
                                                     std::tuple{4, &danach.betrag, betragZeichen}}) {
            if (QString fehler = passtNicht(steuerkasten(n, spalte), texte->value(n), zeichen); !fehler.isEmpty())
                return fehler;
        }
    }
    return passtNicht(QStringLiteral("Feld 47, Summe"), danach.summe, betragZeichen);
}

QString ZusammenfassungPruefen(const Zusammenfassung &vorher, int feld)
{
    const auto kasten = [](int n) {
        return n < zeilen ? QStringLiteral("Zusammenfassung, Zeile %1, Betrag").arg(n + 1)
                          : QStringLiteral("Zusammenfassung, Summe");
    };
    // No result means the left field was no plain number; nothing would be changed, so there is
    // nothing to report.
    const std::optional<Zusammenfassung> danach = ZusammenfassungRechnen(vorher, feld);
    if (!danach)
        return {};
    for (int n = 0; n < zeilen; ++n) {
        if (QString fehler = passtNicht(kasten(n), danach->betrag.value(n), betragZeichen); !fehler.isEmpty())
            return fehler;
    }
    return passtNicht(kasten(zeilen), danach->summe, betragZeichen);
}

} // namespace abgaben
