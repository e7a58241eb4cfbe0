// Box 47's duties and the continuation sheet's summary as rules of their
// boxes: what leaving a base, a rate or a summary amount checks and
// computes, and the summary a continuation sheet copies. The arithmetic is
// abgaben's (Abgaben.h).
#include "sad_import_transit/Abgaben.h"
#include "sad_import_transit/Einfuhranmeldung.h"

using namespace Qt::StringLiterals;

namespace {

using abgaben::zeilen;

const QString steuersumme = u"DBEdit47_summ"_s;
const QString gesamtsumme = u"DBEditGSumme"_s;

abgaben::Steuerzeilen steuerzeilen(const Formtexte &texte)
{
    abgaben::Steuerzeilen jetzt;
    for (int n = 1; n <= zeilen; ++n) {
        jetzt.basis << texte(EinAnl2Steuerfeld(2, n));
        jetzt.satz << texte(EinAnl2Steuerfeld(3, n));
        jetzt.betrag << texte(EinAnl2Steuerfeld(4, n));
    }
    jetzt.summe = texte(steuersumme);
    return jetzt;
}

abgaben::Zusammenfassung zusammenfassung(const Formtexte &texte)
{
    abgaben::Zusammenfassung jetzt;
    for (int n = 1; n <= zeilen; ++n)
        jetzt.betrag << texte(EinAnl2Zusammenfassungsfeld(2, n));
    jetzt.summe = texte(gesamtsumme);
    return jetzt;
}

} // namespace

// A base or rate the computation cannot take, or one that would make it
// write more than a box holds, is refused as the clerk leaves it; once
// taken, the line's amount and the total follow, and a line whose base or
// rate is no number shows its three boxes marked.
Verlassensregel EinAnl2Steuerregel(int zeile, bool satz)
{
    return {
        .pruefen =
            [zeile, satz](const Formtexte &texte, const QString &getippt) {
                abgaben::Steuerzeilen mit = steuerzeilen(texte);
                (satz ? mit.satz : mit.basis)[zeile - 1] = getippt;
                return abgaben::AbgabenPruefen(mit, zeile - 1, satz);
            },
        .rechnen = [zeile, satz](const Formtexte &texte) -> std::optional<Regelergebnis> {
            const std::optional<abgaben::Steuerberechnung> ergebnis =
                abgaben::AbgabenBerechnen(steuerzeilen(texte), zeile - 1, satz);
            if (!ergebnis)
                return std::nullopt;
            Regelergebnis folgen;
            for (int n = 1; n <= zeilen; ++n) {
                QStringList linie;
                for (int spalte : {2, 3, 4})
                    linie << EinAnl2Steuerfeld(spalte, n);
                folgen.texte << std::pair{linie[0], ergebnis->danach.basis[n - 1]}
                             << std::pair{linie[1], ergebnis->danach.satz[n - 1]}
                             << std::pair{linie[2], ergebnis->danach.betrag[n - 1]};
                folgen.marken << std::pair{linie, ergebnis->fehlerhaft[n - 1]};
            }
            folgen.texte << std::pair{steuersumme, ergebnis->danach.summe};
            return folgen;
        },
        .buchen = true,
    };
}

// Leaving a summary amount (feld 8: the total) totals the summary; what it
// cannot take, or what would make it write more than a box holds, is
// refused.
Verlassensregel EinAnl2Zusammenfassungsregel(int feld)
{
    return {
        .pruefen =
            [feld](const Formtexte &texte, const QString &getippt) {
                abgaben::Zusammenfassung mit = zusammenfassung(texte);
                (feld < zeilen ? mit.betrag[feld] : mit.summe) = getippt;
                return abgaben::ZusammenfassungPruefen(mit, feld);
            },
        .rechnen = [feld](const Formtexte &texte) -> std::optional<Regelergebnis> {
            const std::optional<abgaben::Zusammenfassung> danach =
                abgaben::ZusammenfassungRechnen(zusammenfassung(texte), feld);
            if (!danach)
                return std::nullopt;
            Regelergebnis folgen;
            for (int n = 1; n <= zeilen; ++n)
                folgen.texte << std::pair{EinAnl2Zusammenfassungsfeld(2, n), danach->betrag[n - 1]};
            folgen.texte << std::pair{gesamtsumme, danach->summe};
            return folgen;
        },
        .buchen = true,
    };
}

// The continuation sheets hold items 2-4, 5-7, ...: their summary is entered
// on the sheet's first item and every other item of the sheet carries a copy.
Belegart::Positionsform::Zeilenkopie EinAnl2Zusammenfassungskopie()
{
    QStringList felder;
    for (int spalte = 1; spalte <= 3; ++spalte) {
        for (int n = 1; n <= zeilen; ++n)
            felder << u"F48_%1_%2"_s.arg(spalte).arg(n);
    }
    felder << u"G_summe"_s;
    return {felder, [](int position) -> std::optional<int> {
                const int abstand = (position + 1) % 3;
                if (abstand == 0 || position <= 1)
                    return std::nullopt;
                return position - abstand;
            }};
}
