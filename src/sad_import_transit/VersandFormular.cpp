// The fronts of the transit declaration on blank paper: the shared form of
// the single administrative document, full or reduced by copy, with what is
// the transit form's own: its head lines and footers, boxes 55 and F of the
// reduced front of sheet 1, the copy marks.
#include "private/VersandFormular.h"

#include "common/druck/Einheitspapierformular.h"

#include <algorithm>
#include <array>

namespace {

// The strong frames: 0.4 mm.
constexpr int starkerStift = 4;

// The boxes of the reduced front (copies 2 to 5), A and 54 aside: copies 2
// and 3 name those two in places of their own, copies 4 and 5 not at all.
const QStringList reduzierteKaesten{"Rand", "1",  "2",  "3",  "4",  "5",  "6",  "8",  "14", "15",
                                    "17",   "18", "19", "21", "25", "27", "31", "32", "33", "35",
                                    "38",   "40", "44", "50", "51", "52", "53", "C",  "D"};

// Copies 1 and 6 carry the full front, copies 2 to 5 the reduced one.
bool versandVoll(int kopie)
{
    return kopie == 1 || kopie == 6;
}

Linierung versandKopfzeile(int x)
{
    Linierung l;
    l.schrift(3.5, true).text(x, 55, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"));
    return l;
}

Linierung versandFusszeile(const QString &text)
{
    Linierung l;
    l.schrift(2.2, true).text(70, 2880, QStringLiteral("0735"));
    l.schrift(2.2).text(130, 2880, text);
    return l;
}

// Box 55 (transhipments, two columns) and box F (the authorities' visa)
// where copies 1 and 6 have boxes 47 to 49 and B.
Linierung umladungenUndSichtvermerk()
{
    Linierung l;
    l.stift(1)
        .senkrechte({{220, 1705, 2140}, {1130, 1705, 2140}})
        .waagrechte({{1765, 220, 2040}, {1825, 220, 2040}, {1885, 220, 2040}, {1940, 60, 2040}})
        .rechtecke({{1060, 1840, 1110, 1875}, {1970, 1840, 2020, 1875}});
    l.schrift(2.2, true).texte({{70, 1715, "55"}, {70, 1950, "F"}});
    l.schrift(2.2).texte({{100, 1715, "Umla-"},
                          {100, 1745, "dungen"},
                          {80, 1975, "SICHTVER-"},
                          {80, 2000, "MERK DER"},
                          {80, 2025, "ZUSTÄN-"},
                          {80, 2050, "DIGEN"},
                          {80, 2075, "BEHÖR-"},
                          {80, 2100, "DEN"}});
    for (const int x : {230, 1140}) {
        l.texte({{x, 1715, QStringLiteral("Ort und Land:")},
                 {x, 1775, QStringLiteral("Kennz. und Staatsz. d. n. Bef.mittels:")},
                 {x, 1835, QStringLiteral("(1) Kenz. d. neuen Containers:")},
                 {x, 1950, QStringLiteral("Neue Verschlüsse: Anzahl:")},
                 {x, 2030, QStringLiteral("Unterschrift:")},
                 {x + 450, 2030, QStringLiteral("Stempel:")}});
    }
    l.text(230, 1895, QStringLiteral("(1) Einzutragen ist 1 wenn JA oder 0 wenn NEIN."));
    return l;
}

// Copies 2 and 3: box A and box 54 in their own places, the note on the
// proof of Community status.
Linierung exemplarBestimmungsstelle(int kopie)
{
    Linierung l;
    l.dazu(einheitspapierRand(QStringLiteral("Exemplar für die Bestimmungstelle"), 840, QStringLiteral("4"),
                              {160, kopie == 2 ? 110 : 120}, {160, 1040}));
    l.schrift(2.2, true).texte({{1460, 55, "A"}, {1380, 2560, "54"}});
    l.schrift(2.2).texte({{1485, 55, "VERSENDUNGS-/AUSFUHRZOLLSTELLE"},
                          {1410, 2560, "Ort und Datum:"},
                          {1410, 2640, "Unterschrift und Name des Anmelders/Vertreters:"}});
    l.schrift(2.5).text(1150, 380, QStringLiteral("WICHTIGER HINWEIS"));
    l.schrift(2).texte({
        {1150, 420, "Wird dieses Exemplar ausschließlich zum NACHWEIS DES GEMEINSCHAFTSCHARAKTERS VON"},
        {1150, 460, "NICHT IM GEMEINSCHAFTLICHEN VERSANDVERFAHREN BEFÖRDERTEN WAREN verwendet,"},
        {1150, 500, "so sind zu diesem Zwecke nur die Angaben in den Feldern 1, 2, 3, 5, 14, 31, 32, 35, 54 imf"},
        {1150, 540, "gegebenenfalls 4, 33, 38, 40 und 44 erforderlich"},
    });
    return l;
}

// Copies 4 and 5: where the return copy goes back to, in the languages of
// the procedure.
Linierung rueckschein()
{
    Linierung l;
    l.dazu(einheitspapierRand(QStringLiteral("Rückschein - Gemeinschaftliches Versandverfahren"), 960,
                              QStringLiteral("5"), {160, 120}, {160, 1040}));
    l.schrift(2.2).texte({
        {1190, 780, "Tilbagesendes til:"}, {1420, 780, "Zurücksenden an:"}, {1640, 780, "Palautetaan:"},
        {1870, 780, "Odoslat do:"},        {1420, 820, "Return to:"},       {1640, 820, "Tilbakesendes til:"},
        {1870, 820, "Odeslat do:"},        {1190, 860, "Renvoyer à:"},      {1420, 860, "Rinviare a:"},
        {1640, 860, "Endursendist til:"},  {1870, 860, "Odesta´c do:"},     {1190, 900, "Terugzenden aan:"},
        {1420, 900, "Devolver a:"},        {1640, 900, "Âtersendast till:"}, {1870, 900, "Visszaküldendö:"},
    });
    return l;
}

// The note of the additional copy 4, framed; continuation sheets repeat it.
Linierung zusatzexemplar()
{
    Linierung l;
    l.stift(2).rechtecke({{130, 2820, 1000, 2860}});
    l.schrift(2.5).text(140, 2825, QStringLiteral("Zusätzliches Exemplar 4 nach Art. 12 Übereinkommen EWG - EFTA gVV"));
    return l;
}

// Copy 5 as the principal's alternative proof.
Linierung alternativNachweis(int y, int y2)
{
    Linierung l;
    l.farbe(Qt::blue).schrift(7).text(1190, y, QStringLiteral("ALTERNATIV-NACHWEIS"));
    l.farbe(Qt::black).schrift(6.5).text(1190, y2, QStringLiteral("für den Hauptverpflichteten"));
    return l;
}

Linierung ersteSeiteKopie(int kopie)
{
    Linierung l;
    switch (kopie) {
    case 1:
        l.dazu(einheitspapierRand(QStringLiteral("Exemplar für das Versendungs-/Ausfuhrland"), 920, QStringLiteral("1"),
                                  {170, 120}, {170, 1040}));
        // In box 47, which transit leaves empty; at x 1170 it would stand
        // in box B, over the booking data.
        l.schrift(5).text(330, 1850, QStringLiteral("Versandanmeldung"));
        break;
    case 2:
    case 3:
        l.dazu(exemplarBestimmungsstelle(kopie));
        if (kopie == 3)
            l.dazu(zusatzexemplar());
        break;
    case 4:
        l.dazu(rueckschein());
        l.schrift(5, true).texte({{1190, 940, "Zentralstelle Zollversand"},
                                  {1190, 995, "D-59067 Hamm"},
                                  {1190, 1050, "Bundesrepublik Deutschland"}});
        break;
    case 5:
        l.dazu(rueckschein()).dazu(alternativNachweis(940, 1030));
        break;
    default:
        l.dazu(einheitspapierRand(QStringLiteral("Kopie für Aussteller"), 750, {}, {}, {}));
        l.farbe(QColor(192, 192, 192)).schrift(12).texte({{1170, 1850, "Kopie für"}, {1170, 1980, "Aussteller"}});
        l.farbe(Qt::black);
        break;
    }
    return l;
}

// The boxes of an item block on copies 2 to 5.
const QStringList reduzierterPosten{"31", "32", "33", "35", "38", "40", "44"};

Linierung folgeseiteKopie(int kopie)
{
    Linierung l;
    switch (kopie) {
    case 1:
        l.dazu(einheitspapierFolgeziffer(QStringLiteral("1"),
                                         {{1710, 2560, "Exemplar für das"}, {1640, 2600, "Versendungs-/Ausfuhrland"}}));
        break;
    case 2:
    case 3:
        l.dazu(einheitspapierFolgeziffer(QStringLiteral("4"),
                                         {{1710, 2560, "Exemplar für die"}, {1680, 2600, "Bestimmungsstelle"}}));
        if (kopie == 3)
            l.dazu(zusatzexemplar());
        break;
    case 4:
    case 5:
        l.dazu(einheitspapierFolgeziffer(
            QStringLiteral("5"),
            {{1690, 2550, "Rückschein -"}, {1640, 2585, "Gemeinschaftliches"}, {1660, 2620, "Versandverfahren"}}));
        if (kopie == 5)
            l.dazu(alternativNachweis(2100, 2175));
        break;
    default:
        l.schrift(3.5, true).text(1640, 2580, QStringLiteral("Kopie für den Aussteller"));
        break;
    }
    // Copy 6 goes without the footer.
    if (kopie != 6) {
        l.schrift(2.2, true).text(70, 2895, QStringLiteral("0736"));
        l.schrift(2.2).text(140, 2895, QStringLiteral("Ergänzungsblatt zum Vordruck 0735 + - III B1 - (2002)"));
    }
    return l;
}

} // namespace

const Linierung &versandErsteSeiteFormular(int kopie)
{
    static const std::array<Linierung, 6> seiten = [] {
        const Formularstuecke form = einheitspapierErsteSeite(starkerStift);
        const QString fussVoll = QStringLiteral(
            "Einheitspapier (gemeinschaftliches/gemeinsames Versandverfahren - gVV -) - III B1 - (2002)");
        const QString fussReduziert =
            QStringLiteral("Einheitspapier (gemeinschaftliches Versandverfahren - gVV -) - III B1 - (2002)");
        const Linierung voll = form.alle().dazu(versandKopfzeile(150)).dazu(versandFusszeile(fussVoll));
        // Box 3 stands 0.5 mm further left on the reduced front.
        const Linierung reduziert =
            form.fuer({.kaesten = reduzierteKaesten, .verschiebungen = {{QStringLiteral("3"), {-5, 0}}}})
                .dazu(umladungenUndSichtvermerk())
                .dazu(versandKopfzeile(150))
                .dazu(versandFusszeile(fussReduziert));
        std::array<Linierung, 6> s;
        for (int kopie = 1; kopie <= 6; ++kopie)
            s[size_t(kopie - 1)].dazu(versandVoll(kopie) ? voll : reduziert).dazu(ersteSeiteKopie(kopie));
        return s;
    }();
    return seiten[size_t(std::clamp(kopie, 1, 6) - 1)];
}

const Linierung &versandFolgeseiteFormular(int kopie)
{
    static const std::array<Linierung, 6> seiten = [] {
        const Formularstuecke kopf = einheitspapierFolgekopf();
        const Formularstuecke block = einheitspapierPostenblock();
        const Formularstuecke fuss = einheitspapierFolgefuss();
        std::array<Linierung, 6> s;
        for (int kopie = 1; kopie <= 6; ++kopie) {
            const bool voll = versandVoll(kopie);
            Linierung &seite = s[size_t(kopie - 1)];
            // Box A as on sheet 1: not on copies 4 and 5.
            const bool mitA = kopie != 4 && kopie != 5;
            seite.dazu(kopf.fuer({mitA ? QStringList{"1", "2", "3", "A"} : QStringList{"1", "2", "3"}}))
                .dazu(versandKopfzeile(220));
            for (int posten = 0; posten < 3; ++posten) {
                const QPoint tiefer(0, 590 * posten);
                seite.dazu(voll ? block.alle(tiefer) : block.fuer({reduzierterPosten}, tiefer));
            }
            seite.dazu(voll ? fuss.alle() : fuss.fuer({{"C"}}));
            if (voll) {
                Linierung gs;
                gs.schrift(2.2).text(1150, 2860, QStringLiteral("G.S.:"));
                seite.dazu(gs);
            }
            seite.dazu(folgeseiteKopie(kopie));
        }
        return s;
    }();
    return seiten[size_t(std::clamp(kopie, 1, 6) - 1)];
}
