// Sheet 1 of the import declaration on blank paper: the shared form of the
// single administrative document, 2 mm left, with what is the import set's
// own: the captions it words or places otherwise, the boxes it leaves
// empty, the tick of box B, its head line, footer and copy marks.
#include "private/EinfuhrFormular.h"

#include "common/druck/Einheitspapierformular.h"

#include <algorithm>
#include <array>

namespace {

const QPoint einfuhrLinks{-20, 0};

// The strong frames: 0.4 mm.
constexpr int einfuhrStark = 4;

// The shared captions the import set words or places its own way.
const QStringList einfuhrEigeneBeschriftung{"A", "3", "4", "10", "11", "18", "19", "20", "27", "29", "44", "D"};

Formularstuecke einfuhrBeschriftung()
{
    Formularstuecke f;
    f.beschriften({
        {"A", {1440, 55}, {{1465, 55, "BESTIMMUNGSSTELLE"}}},
        {"3", {1130, 200}, {{1150, 200, "Vordrucke"}}},
        {"4", {1290, 200}, {{1310, 200, "Ladelisten"}}},
        {"10", {1130, 530}, {{1160, 530, "Letztes Her-"}, {1160, 552, "kunfts-"}, {1245, 578, "land"}}},
        {"11", {1310, 530}, {{1340, 530, "Hand./Erz.-"}, {1410, 570, "land"}}},
        {"12", {1490, 530}, {{1520, 530, "Angaben zum Wert"}}},
        {"18", {210, 790}, {{250, 790, "Kennz. und Staatszugehörigkeit des Beförderungsmittels bei der Ankunft"}}},
        {"19", {1030, 790}, {{1060, 790, "Ctr."}}},
        {"20", {1130, 790}, {{1170, 790, "Lieferbedingung"}}},
        {"27", {680, 950}, {{710, 950, "Entladeort"}}},
        {"29", {210, 1040}, {{250, 1040, "Eingangszollstelle"}}},
        // Beside box 39's caption, as narrow.
        {"36", {1892, 1210}, {{1916, 1210, "Präferenz"}}, 2},
        {"42", {1667, 1460}, {{1695, 1460, "Artikelpreis"}}},
        {"43", {1910, 1460}, {{1940, 1460, "B.M."}, {1945, 1500, "Code"}}},
        {"44",
         {50, 1490},
         {{80, 1490, "Besondere"},
          {60, 1520, "Vermerke/"},
          {60, 1550, "Vorgelegte"},
          {60, 1580, "Unterlagen/"},
          {60, 1610, "Bescheini-"},
          {60, 1640, "gungen u. Ge-"},
          {60, 1670, "nehmigungen"}}},
        {"45", {1760, 1540}, {{1790, 1540, "Code B.V."}, {1900, 1540, "Berichtigung"}}},
        {"J", {50, 2570}, {{80, 2570, "PRÜFUNG DURCH DIE BESTIMMUNGSSTELLE"}}},
    });
    return f;
}

Linierung einfuhrErsteSeiteEigenes()
{
    Linierung l;
    // The small square of box 2 and the tick of box B.
    l.stift(1).rechtecke({{220, 150, 240, 190}, {230, 1490, 280, 1530}});
    l.schrift(3.5, true).text(130, 55, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"));
    l.schrift(2.8).text(290, 1495,
                        QStringLiteral("Hinsichtlich aller angemeldeten Waren zum vollen Vorsteuerabzug berechtigt."));
    l.schrift(2.2, true).text(50, 2880, QStringLiteral("0737"));
    l.schrift(2.2).text(110, 2880, QStringLiteral("Einheitspapier (Bestimmung - Eingang/Einfuhr) - III B1 - (2002)"));
    // The boxes the import set leaves empty.
    l.schrift(3).kreuze({
        {5, 1290, 140},   {5, 1290, 230},   {7, 1290, 310},   {30, 1130, 430},  {3, 1130, 570},
        {15, 1490, 570},  {4, 1900, 570},   {2, 1730, 650},   {17, 1585, 740},  {30, 1130, 980},
        {2, 1520, 1240},  {10, 1670, 1490}, {1, 1910, 1490},  {3, 1670, 1575},  {10, 1760, 1575},
        {45, 230, 2230},  {9, 225, 2430},   {9, 520, 2430},   {9, 820, 2430},   {9, 1130, 2430},
        {9, 1440, 2430},  {9, 1745, 2430},  {37, 225, 2505},  {2, 1360, 2505},  {19, 1440, 2505},
    });
    return l;
}

// The copy's caption up the margin and its number at both places of the
// band, on the shared form's band (moved with it).
Linierung einfuhrKopienrand(const QString &text, int y, const QString &ziffer)
{
    return verschoben(einheitspapierRand(text, y, ziffer, {170, 120}, {170, 1040}), einfuhrLinks);
}

Linierung einfuhrErsteSeiteKopie(int kopie)
{
    Linierung l;
    switch (kopie) {
    case 1:
        l.dazu(einfuhrKopienrand(QStringLiteral("Exemplar für das Bestimmungsland"), 900, QStringLiteral("6")));
        break;
    case 2:
        l.dazu(einfuhrKopienrand(QStringLiteral("Exemplar für die Statisktik - Bestimmungsland"), 970,
                                 QStringLiteral("7")));
        l.schrift(5).text(1150, 1850, QStringLiteral("Einfuhranmeldung"));
        l.schrift(3).text(1150, 1930, QStringLiteral("Muster 1e AHStat (97)"));
        break;
    default:
        l.dazu(einfuhrKopienrand(QStringLiteral("Exemplar für den Empfänger"), 900, QStringLiteral("8")));
        break;
    }
    return l;
}

} // namespace

const Linierung &einfuhrErsteSeiteFormular(int kopie)
{
    static const std::array<Linierung, 3> seiten = [] {
        const Formularstuecke form = einheitspapierErsteSeite(einfuhrStark);
        const Linierung grund =
            form.fuer({.kaesten = form.kaesten(), .ohneBeschriftung = einfuhrEigeneBeschriftung}, einfuhrLinks)
                .dazu(einfuhrBeschriftung().alle())
                .dazu(einfuhrErsteSeiteEigenes());
        std::array<Linierung, 3> s;
        for (int k = 1; k <= 3; ++k)
            s[size_t(k - 1)].dazu(grund).dazu(einfuhrErsteSeiteKopie(k));
        return s;
    }();
    return seiten[size_t(std::clamp(kopie, 1, 3) - 1)];
}
