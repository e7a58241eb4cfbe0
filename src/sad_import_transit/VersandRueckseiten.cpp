// The backs of the transit declaration's first sheet on blank paper, each
// laid out as on form 0735 inside one frame from (80, 90) to (1910, 2420).
#include "private/VersandFormular.h"

#include "common/druck/Einheitspapierformular.h"

namespace {

// Left and right edges in 0.1 mm, so the frame is 1830 units or 183 mm wide. Its top (90) and
// bottom (2420) are written as plain numbers where they are needed, so moving the frame means
// changing those as well.
constexpr int rahmenLinks = 80;
constexpr int rahmenRechts = 1910;
// The middle of the frame, where boxes H and I split into two halves.
constexpr int rahmenMitte = 995;

// A box's letter or number, bold 2.2 mm, and its title beside it.
Linierung &rueckseitenKasten(Linierung &l, int y, const QString &kasten, const QString &titel)
{
    // The second schrift call also leaves regular 2.2 mm type in force, which callers rely on when
    // they add text straight afterwards. The title starts 40 units right of the box letter, so the
    // letter or number has to fit into 4 mm.
    l.schrift(2.2, true).text(rahmenLinks + 10, y, kasten).schrift(2.2).text(rahmenLinks + 50, y, titel);
    return l;
}

// Box 56 and box G from the top of the frame, G from `g` down.
void ereignisseUndSichtvermerk(Linierung &l, int g)
{
    l.stift(1).rechtecke({{rahmenLinks, 90, rahmenRechts, 2420}}).waagrechte({{g, rahmenLinks, rahmenRechts}});
    rueckseitenKasten(l, 100, QStringLiteral("56"), QStringLiteral("Andere Ereignisse während der Beförderung"));
    // Lines up with the title above at x 130 and uses the regular type that rueckseitenKasten left
    // set.
    l.text(rahmenLinks + 50, 140, QStringLiteral("Sachverhalt und getroffene Maßnahmen"));
    rueckseitenKasten(l, g + 10, QStringLiteral("G"), QStringLiteral("SICHTVERMERK DER ZUSTÄNDIGEN BEHÖRDEN"));
}

// Box I from `oben` to `unten`: the arrival on the left, the return of copy
// 5 on the right.
void pruefungBestimmungsstelle(Linierung &l, int oben, int unten)
{
    // Only the top edge is drawn: the bottom must come from the frame or from the caller. The
    // divider starts 50 lower so that the title can run across both halves; for 1900 to 2420 it
    // goes from 1950 to 2420.
    l.stift(1).waagrechte({{oben, rahmenLinks, rahmenRechts}}).senkrechte({{rahmenMitte, oben + 50, unten}});
    rueckseitenKasten(l, oben + 10, QStringLiteral("I"),
                      QStringLiteral("PRÜFUNG DURCH DIE BESTIMMUNGSSTELLE (GEMEINSCHAFTLICHES VERSANDVERFAHREN)"));
    const int x = rahmenLinks + 20;
    const int r = rahmenMitte + 20;
    // The upper rows hang from `oben`, the signature row from `unten`, so the box can be given
    // different heights. From 1900 to 2420 the signature stands at 2330, from 1300 to 1900 at
    // 1810. A much shorter box would push it into the rows above.
    l.schrift(2.2)
        .fortlaufend(x, oben + 70, {laufText(QStringLiteral("Ankunftstag: ")), laufPunkte(600)})
        .fortlaufend(x, oben + 140, {laufText(QStringLiteral("Prüfung der Verschlüsse: ")), laufPunkte(480)})
        .text(x, oben + 210, QStringLiteral("Bemerkungen:"))
        .text(r, oben + 70, QStringLiteral("Exemplar Nr. 5 zurückgesandt"))
        .fortlaufend(r, oben + 140, {laufText(QStringLiteral("am ")), laufPunkte(300)})
        .fortlaufend(r, oben + 210,
                     {laufText(QStringLiteral("nach Eintragung unter ")), laufPunkte(300),
                      laufText(QStringLiteral(" Nr. ")), laufPunkte(200)})
        .text(r, unten - 90, QStringLiteral("Unterschrift:"))
        .text(r + 450, unten - 90, QStringLiteral("Stempel:"));
}

// Box H: the request for a subsequent verification on the left, its result
// on the right, the remarks and the footnote below.
void nachtraeglichePruefung(Linierung &l, int oben, int unten)
{
    // The second horizontal line cuts off a strip 160 high for remarks and footnote, and the
    // divider ends on it. With 1000 and 1900 that line lies at 1740 and the divider runs from 1050
    // to 1740.
    l.stift(1)
        .waagrechte({{oben, rahmenLinks, rahmenRechts}, {unten - 160, rahmenLinks, rahmenRechts}})
        .senkrechte({{rahmenMitte, oben + 50, unten - 160}});
    rueckseitenKasten(l, oben + 10, QStringLiteral("H"),
                      QStringLiteral("NACHTRÄGLICHE ÜBERPRÜFUNG (Wenn dieses Exemplar zum Nachweis des "
                                     "Gemeinschaftschararkters der Waren verwendet wird)"));
    const int x = rahmenLinks + 20;
    const int r = rahmenMitte + 20;
    l.schrift(2.2, true)
        .texte({{x, oben + 60, "ERSUCHEN UM NACHPRÜFUNG"}, {r, oben + 60, "ERGEBENIS DER NACHPRÜFUNG"}});
    // Each printed line is an entry of its own, 30 below the last, and no column width is passed.
    // Reworded text has to be split again by hand so that the left half does not run over the
    // divider at 995.
    l.schrift(2).texte(
        {{x, oben + 110, "Es wird um Nachprüfung dieses Papiers auf seine Echtheit und auf die Richtigkeit der darin"},
         {x, oben + 140, "enthaltenen Angaben ersucht."},
         {r, oben + 110, "Dieses Papier (1)"}});
    // Each tick box runs on into its sentence; the second line is set at r + 40 so that it starts
    // beside the box's column and not under the box itself. The 2 mm type set above still applies.
    l.fortlaufend(r, oben + 150,
                  {laufKaestchen(), laufText(QStringLiteral(" ist von der darin angegebenen Zollstelle bescheinigt "
                                                            "worden und die darin enthaltenen"))})
        .text(r + 40, oben + 180, QStringLiteral("Angaben sind richtig."))
        .fortlaufend(r, oben + 220,
                     {laufKaestchen(), laufText(QStringLiteral(" entspricht nicht den Erfordernissen für seine Echtheit "
                                                               "und Richtigkeit (siehe die nach-"))})
        .text(r + 40, oben + 250, QStringLiteral("stehenden Bemerkungen)."));
    // Both halves end in the same place, date and signature fields. Setting 2.2 mm here ends the
    // small type of the sentences, and the remarks caption after the loop depends on it.
    for (const int spalte : {x, r}) {
        l.schrift(2.2).texte({{spalte, oben + 300, QStringLiteral("Ort und Datum:")},
                              {spalte, unten - 260, QStringLiteral("Unterschrift:")},
                              {spalte + 450, unten - 260, QStringLiteral("Stempel:")}});
    }
    l.text(x, unten - 150, QStringLiteral("Bemerkungen:"));
    // The footnote that the "(1)" after "Dieses Papier" refers to; its sample box is the same
    // element as the two empty ones, filled with an X.
    l.schrift(2).fortlaufend(x, unten - 40,
                             {laufText(QStringLiteral("(1) Zutreffenes ")), laufKaestchen(QStringLiteral("X")),
                              laufText(QStringLiteral(" ankreuzen."))});
}

} // namespace

// The back of copy 1: the shared box E, then the departure office's notes from 2450 down, below
// the frame's bottom edge at 2420. The import side starts at the frame's left edge, the export
// side at its middle.
const Linierung &versandRueckseite1()
{
    // Drawn once on the first call and kept until the program ends, so callers may hold the
    // reference. Nothing from a declaration may go in here, as it would then appear on every later
    // print.
    static const Linierung l = [] {
        Linierung r;
        r.dazu(einheitspapierRueckseiteE());
        r.schrift(2.2)
            .fortlaufend(rahmenLinks, 2450,
                         {laufText(QStringLiteral("<b>Außenwirtschaftsrechtliche Vermerke der Abgangsstelle - </b>")),
                          laufText(QStringLiteral("Zutreffendes ankreuzen bzw. eintragen -"))})
            .schrift(2.2, true)
            .texte({{rahmenLinks, 2510, "Einfuhrseitig"}, {rahmenMitte, 2510, "Ausfuhrseitig"}})
            .schrift(2.2)
            .fortlaufend(rahmenLinks, 2570,
                         {laufText(QStringLiteral("Einfuhrrechtlich behandelt   ")), laufKaestchen(),
                          laufText(QStringLiteral(" ja   ")), laufKaestchen(), laufText(QStringLiteral(" nein"))})
            .fortlaufend(rahmenLinks, 2640,
                         {laufText(QStringLiteral("Auf EE/EG vom ")), laufLinie(250), laufText(QStringLiteral(" Nr. ")),
                          laufLinie(250), laufText(QStringLiteral(" abgeschrieben."))})
            .fortlaufend(rahmenMitte, 2570,
                         {laufText(QStringLiteral("AM (Ex. Nr.3 / AKM)   ")), laufKaestchen(),
                          laufText(QStringLiteral(" hat vorgelegen   ")), laufKaestchen(),
                          laufText(QStringLiteral(" nicht erforderlich"))});
        return r;
    }();
    return l;
}

const Linierung &versandRueckseite2()
{
    static const Linierung l = [] {
        Linierung r;
        ereignisseUndSichtvermerk(r, 560);
        nachtraeglichePruefung(r, 1000, 1900);
        pruefungBestimmungsstelle(r, 1900, 2420);
        return r;
    }();
    return l;
}

// The back of copies 4 and 5: no box H, so G (700 to 1300) and I (1300 to 1900) are taller, and
// the arrival receipt fills the rest down to 2420.
const Linierung &versandRueckseite4()
{
    static const Linierung l = [] {
        Linierung r;
        ereignisseUndSichtvermerk(r, 700);
        pruefungBestimmungsstelle(r, 1300, 1900);
        const int x = rahmenLinks + 20;
        // Closes box I, whose helper draws no bottom edge, and opens the receipt below it.
        r.stift(1).waagrechte({{1900, rahmenLinks, rahmenRechts}});
        // The receipt's rows have fixed heights, the last at 2290, which leaves 130 above the
        // frame's bottom edge.
        r.schrift(2.2)
            .fortlaufend(x, 1920,
                         {laufText(QStringLiteral(
                              "<b>GEMEINSCHAFTLICHES VERSANDVERFAHREN: EINGANGSBESCHEINIGUNG </b>")),
                          laufText(QStringLiteral("(Vom Beteiligten auszufüllen, bevor sie der Bestimmungsstelle "
                                                  "vorgelegt wird)"))})
            .fortlaufend(x, 1990,
                         {laufText(QStringLiteral("Die Bestimmungsstelle ")), laufPunkte(800),
                          laufText(QStringLiteral("bescheinigt,"))})
            .fortlaufend(x, 2050,
                         {laufText(QStringLiteral("dass ihr am ")), laufPunkte(400),
                          laufText(QStringLiteral("bei der Behörde"))})
            .fortlaufend(x, 2110,
                         {laufText(QStringLiteral("unter der Nr. ")), laufPunkte(400),
                          laufText(QStringLiteral("eingetragene Versandanmeldung übergeben worden ist."))})
            .texte({{x, 2200, "Stempel der"}, {x, 2230, "Bestimmungsstelle:"}})
            .fortlaufend(700, 2200, {laufText(QStringLiteral("Ort: ")), laufPunkte(500)})
            .fortlaufend(700, 2290, {laufText(QStringLiteral("Datum: ")), laufPunkte(400)})
            .fortlaufend(1300, 2290, {laufText(QStringLiteral("Unterschrift: ")), laufPunkte(450)});
        return r;
    }();
    return l;
}
