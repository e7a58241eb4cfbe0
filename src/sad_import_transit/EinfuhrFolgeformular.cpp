// The continuation sheet of the import declaration on blank paper and the
// backs of its first sheet: the shared form of the single administrative
// document 2 mm left and 1 mm lower, with the import set's own captions,
// empty boxes, footer and copy marks.
#include "private/EinfuhrFormular.h"

#include "common/druck/Einheitspapierformular.h"

#include <algorithm>
#include <array>

namespace {

// In tenths of a millimetre, with y growing downwards. The shared pieces are moved by this, while
// the coordinates written out in this file are already the final ones; moving those as well would
// put them 2 mm too far left and 1 mm too low.
const QPoint einfuhrFolgeVersatz{-20, 10};

// The head names box 8 where the shared sheet names box 2, and box A as the
// office of destination.
Linierung einfuhrFolgekopf()
{
    const Formularstuecke kopf = einheitspapierFolgekopf();
    // All shared boxes are kept, but the captions of 2 and A are left out because eigene writes
    // its own wording there; otherwise old and new text would be printed over each other.
    Linierung l = kopf.fuer({.kaesten = kopf.kaesten(), .ohneBeschriftung = {"2", "A"}}, einfuhrFolgeVersatz);
    l.stift(1).rechtecke({{220, 150, 240, 190}});
    l.schrift(3.5, true).text(200, 65, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"));
    Formularstuecke eigene;
    eigene.beschriften({
        {"8", {230, 110}, {{250, 110, "Empfänger"}, {580, 110, "Nr."}}},
        {"A", {1450, 65}, {{1470, 65, "BESTIMMUNGSSTELLE"}}},
    });
    // Added without an offset, unlike the shared head above, since these captions are placed for
    // the finished sheet.
    l.dazu(eigene.alle());
    l.schrift(3).kreuze({{5, 1280, 150}});
    return l;
}

// One item block at 0 (the sheet draws it 590 lower for each further item).
Linierung einfuhrFolgePostenblock()
{
    // The coordinates here are those of the first item on the sheet. einfuhrFolgeseiteFormular
    // moves the finished block for the other two, so nothing in it may depend on which item it is
    // drawn for.
    const Formularstuecke block = einheitspapierPostenblock();
    Linierung l = block.fuer({.kaesten = block.kaesten(), .ohneBeschriftung = {"44"}}, einfuhrFolgeVersatz);
    l.stift(4).rechtecke({{1360, 440, 1588, 520}});
    Formularstuecke eigene;
    eigene.beschriften({
        {"36", {1885, 360}, {{1910, 360, "Präferenz"}}},
        {"42", {1680, 620}, {{1710, 620, "Artikelpreis"}}},
        {"43", {1910, 620}, {{1940, 620, "B.M."}, {1945, 645, "Code"}}},
        {"44",
         {50, 660},
         {{80, 660, "Besondere"},
          {60, 685, "Vermerke/"},
          {60, 710, "Vorgelegte"},
          {60, 735, "Unterlagen/"},
          {60, 760, "Bescheini-"},
          {60, 785, "gungen u. Ge-"},
          {60, 810, "nehmigungen"}}},
        {"45", {1760, 710}, {{1790, 710, "Code B.V."}, {1900, 710, "Berichtigung"}}},
    });
    l.dazu(eigene.alle());
    l.schrift(3).kreuze({{2, 1520, 400}, {1, 1910, 660}, {10, 1680, 660}, {3, 1675, 745}, {10, 1770, 745}});
    return l;
}

Linierung einfuhrFolgefuss()
{
    // Only the shared foot takes the offset; the form number and its title below are added
    // afterwards at their final places.
    Linierung l = einheitspapierFolgefuss().alle(einfuhrFolgeVersatz);
    l.schrift(2.2).text(1130, 2870, QStringLiteral("G.S."));
    l.schrift(2.2, true).text(50, 2905, QStringLiteral("0738"));
    l.schrift(2.2).text(120, 2905, QStringLiteral("Ergänzungsvordruck zum Vordruck 0737 +- III B 1 - (1997)"));
    return l;
}

// The copy's number beside the foot and in the head, and its name beside
// the foot, given at the import set's constants.
Linierung einfuhrFolgeziffer(const QString &ziffer, const QList<Linierung::Text> &fuss)
{
    // The whole result is moved at the end, the foot texts included, so the offset is first taken
    // off them. A text wanted at 1690, 2570 is handed over at 1710, 2560 and comes back to 1690,
    // 2570 with the move. Without this step the names would stand 2 mm too far left and 1 mm too
    // low.
    QList<Linierung::Text> geteilt;
    for (const Linierung::Text &text : fuss)
        geteilt << Linierung::Text{text.x - einfuhrFolgeVersatz.x(), text.y - einfuhrFolgeVersatz.y(), text.text};
    return verschoben(einheitspapierFolgeziffer(ziffer, geteilt), einfuhrFolgeVersatz);
}

Linierung einfuhrFolgeseiteKopie(int kopie)
{
    Linierung l;
    // The place in the set is turned into the printed number: 1 gives 6, 2 gives 7 and 3 gives 8.
    // The default branch serves copy 3, as the caller below passes nothing but 1 to 3.
    switch (kopie) {
    case 1:
        l.dazu(einfuhrFolgeziffer(QStringLiteral("6"), {{1690, 2570, "Exemplar für das"}, {1690, 2610, "Bestimmungsland"}}));
        break;
    case 2:
        l.dazu(einfuhrFolgeziffer(QStringLiteral("7"),
                                  {{1630, 2570, "Exemplar für die Statistik"}, {1690, 2610, "Bestimmungsland"}}));
        // Copy 7 alone carries these two lines in the head; they are final coordinates and so stay
        // outside einfuhrFolgeziffer.
        l.schrift(3, true).texte({{1465, 100, "Ergänzungsblatts"}, {1465, 160, "Muster 1e AHStat (97)"}});
        break;
    default:
        l.dazu(einfuhrFolgeziffer(QStringLiteral("8"), {{1690, 2570, "Exemplar für den"}, {1740, 2610, "Empfänger"}}));
        break;
    }
    return l;
}

} // namespace

const Linierung &einfuhrFolgeseiteFormular(int kopie)
{
    // The three sheets are drawn once, at the first call, and kept until the program ends, so the
    // returned reference stays valid and later calls cost only the lookup.
    static const std::array<Linierung, 3> seiten = [] {
        Linierung grund = einfuhrFolgekopf();
        const Linierung block = einfuhrFolgePostenblock();
        // The block already contains the sheet's offset, so only the item's distance is added: 0,
        // 590 and 1180. The caption of box 36, at 360 in the block, thus lands at 360, 950 and
        // 1540.
        for (int posten = 0; posten < 3; ++posten)
            grund.dazu(verschoben(block, {0, 590 * posten}));
        grund.dazu(einfuhrFolgefuss());
        std::array<Linierung, 3> s;
        // Head, items and foot are the same for each copy; only the number, the copy's name and
        // the extra lines of copy 7 differ.
        for (int k = 1; k <= 3; ++k)
            s[size_t(k - 1)].dazu(grund).dazu(einfuhrFolgeseiteKopie(k));
        return s;
    }();
    // A number outside the set takes the nearest copy instead of reading past the array: 0 gives
    // the first sheet, 5 the third. The printed numbers 6 to 8 must not be passed here, as all of
    // them would give the third sheet.
    return seiten[size_t(std::clamp(kopie, 1, 3) - 1)];
}

const Linierung &einfuhrRueckseite1()
{
    // This back is a shared drawing with the import set's letter and heading, so it needs the same
    // offset as the shared parts of the front.
    static const Linierung l = verschoben(
        einheitspapierRueckseite(QStringLiteral("J"), QStringLiteral("PRÜFUNG DURCH DIE BESTIMMUNGSSTELLE")),
        einfuhrFolgeVersatz);
    return l;
}

const Linierung &einfuhrRueckseite3()
{
    static const Linierung l = [] {
        Linierung r;
        r.schrift(3, true).text(440, 430, QStringLiteral("Anleitung zur Verwendung und zum Ausfüllen des Vordrucks"));
        // Each line is placed on its own, 35 units below the previous one within a paragraph, and
        // some words are divided by hand across two lines. Rewording one line can therefore mean
        // dividing its neighbours anew.
        r.schrift(3).texte({
            {450, 560, "I. Verwendung des Vordrucks"},
            {470, 640, "Das Exemplar Nr. 6 des Einheitspapiers ist als Zollanmeldung für die Zollstelle bestimmt. Das"},
            {470, 675, "Exemplar Nr. 7 ist als Einfuhranmeldung statistischer Anmeldeschein für die Außenhandelsstatistik"},
            {470, 710, "der Bundesrepublik Deutschland. Es wird von der Anmeldestelle dem Statistischen Bundesamt über-"},
            {470, 745, "sandt. Das Exemplar Nr. 8 ist für den Beteiligten bestimmt. Es wird ggf. nach Bescheinigung druch"},
            {470, 780, "die Zollstelle dem Empfänger/Einführer zurückgegeben."},
            {440, 910, "II. Ausfüllen des Vordrucks"},
            {470, 1000, "Eine Anmeldung für die Bestimmung (Eingang/Einfuhr) - Exemplare Nrn. 6, 7 und 8 - darf nur"},
            {470, 1035, "Waren für einen Ausstellungspflichtigen aus einem Versendungsland - bei Verwendung des"},
            {470, 1070, "Vordrucks EU oder IM auch nur aus einem Handelsland (Einkaufsland) - umfassen, die gleichzeitig"},
            {470, 1105, "bei einer Anmeldestelle anzumelden, über eine Eingangszollstelle eingegeangen und für ein Zielland"},
            {470, 1140, "bestimmt sind; bei dem Eingang/der Einfuhr von See in einen deutschen Hafen, sofern die Waren"},
            {470, 1175, "dort anzumelden sind, außerdem nur Waren, die mit einem Schiff eingegangen sind."},
            {470, 1260, "Die einzelnen Bemerkungen zumausfüllen des Vordrucks sind in Titel II des Merkblatts zum"},
            {470, 1295, "Einheitspapier (Vordruck 0791, abgedruckt in der Vorschriftensammlung Bundesfinanzverwaltung -"},
            {470, 1330, "VSF Z 3455) enthalten. Die mit einer druchgehenden x-Linie gekennzeichneten Felder brauchen"},
            {470, 1365, "nicht ausgefüllt zu werden."},
            {470, 1470, "Die Hinweise nach § 13 Abs. 3 Bundesdatenschutzgesetz und nach demGesetz über die Statistik"},
            {470, 1505, "für Bundeszwecke sind dem Titel I Abschnitt D des Merkblatts zum Einheitspapier zu entnehmen."},
        });
        return r;
    }();
    return l;
}
