// The export declaration's blank paper: the shared form of the single
// administrative document with what is the export's own (its head line and
// footers, the texts of box 44, the boxes it leaves empty in grey, the copy
// captions of its sets).
#include "private/Einheit_dTabellen.h"

#include "common/druck/Einheitspapierformular.h"

#include <array>

namespace {

// Grey is for the marks in boxes that stay empty, silver for the shadow of the lettering on copy 4
// of the continuation sheet.
const QColor formularGrau(128, 128, 128);
const QColor formularSilber(192, 192, 192);

// The strong ruling of sheet 1: 0.5 mm.
constexpr int starkerStift = 5;

// Collects what sheet 1 adds to the shared form, whichever copy it is. A font or colour set in the
// chain applies to the entries after it, so the order of the calls matters.
Linierung ersteSeiteEigenes()
{
    Linierung l;
    l.schrift(3.7).gesperrt(660, 50, QStringLiteral("Nr"));
    l.schrift(3, true).text(150, 55, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"));
    l.schrift(2.2, true).text(70, 2880, QStringLiteral("0733"));
    l.schrift(2.2).texte({
        {250, 1500, "Ausgeführt mit unvollständiger/vereinfachter Ausfuhranmeldung Nr."},
        {1110, 1500, "vom"},
        {250, 1530, "Ausfuhrgenehmigung vom"},
        {745, 1530, "Nr."},
        {1050, 1530, "Gültig bis:"},
        {130, 2880, "Einheitspapier (Versendung/Ausfuhr) - III B1 - (2007)"},
    });
    // Marks the boxes the clerk need not fill in; the instructions page refers to them as the
    // boxes marked with a line of x. The positions belong to the shared ruling and have to follow
    // it if it moves.
    l.schrift(3).farbe(formularGrau).kreuze({
        {5, 1310, 140},   {5, 1310, 230},   {7, 1310, 310},   {30, 1150, 430},  {3, 1150, 565},
        {4, 1920, 565},   {15, 1150, 650},  {2, 1750, 650},   {2, 1970, 650},   {2, 1987, 820},
        {15, 1150, 735},  {7, 1605, 900},   {30, 1150, 980},  {30, 1150, 1070}, {14, 690, 1070},
        {4, 1935, 1145},  {5, 1918, 1330},  {3, 1690, 1575},  {17, 1150, 1750}, {30, 245, 1910},
        {9, 245, 2430},   {9, 540, 2430},   {9, 840, 2430},   {9, 1150, 2430},  {9, 1460, 2430},
        {9, 1765, 2430},  {37, 245, 2505},  {2, 1380, 2505},  {19, 1460, 2505}, {3, 1630, 650},
        {19, 230, 810},   {3, 935, 810},    {19, 680, 990},   {3, 1040, 990},
    });
    // Back to black, so that the grey does not carry over into what is drawn after this part.
    l.farbe(Qt::black);
    return l;
}

// The captions that differ from copy to copy: the text on the edge, the copy's digit and the
// contents of box B.
Linierung ersteSeiteKopie(int kopie)
{
    struct Beschriftung
    {
        const char *rand;
        const char *ziffer;
        const char *boxB;
    };
    // Indexed by copy minus 1. Copies 3 and 4 share the digit "3" and the edge text; they differ
    // only in boxB, where the null pointer of copy 4 selects the other wording.
    static const std::array<Beschriftung, 4> kopien{{
        {"Exemplar für das Versendungs-/Ausfuhrland", "1", "Ausfuhranmeldung"},
        {"Exemplar für die Statistik - Versendungs-/Ausfuhrland", "2", "Ausfuhranmeldung"},
        {"Exemplar für den Versender/Ausführer", "3", "Durchschrift der Ausfuhranmeldung"},
        {"Exemplar für den Versender/Ausführer", "3", nullptr},
    }};
    Linierung l;
    // Any other number gives an empty ruling. ersteSeiteFormular relies on this for its entry 0, a
    // sheet without copy captions.
    if (kopie < 1 || kopie > 4)
        return l;
    const Beschriftung &b = kopien[size_t(kopie - 1)];
    l.dazu(einheitspapierRand(QString::fromUtf8(b.rand), 980, QString::fromUtf8(b.ziffer), {170, 120}, {170, 1040}));
    // With a text, box B names the kind of declaration and leaves room for the customs office of
    // the supplementary one; without it the large "Kopie für Aussteller" takes its place.
    if (b.boxB) {
        l.schrift(5, true)
            .text(1170, 1850, QString::fromUtf8(b.boxB))
            .schrift(3, true)
            .texte({{1170, 1930, QStringLiteral("Zollstelle der ergänzenden Anmeldung")},
                    {1170, 1980, QStringLiteral("Bezeichnung:")},
                    {1170, 2030, QStringLiteral("Anschrift:")}});
    } else {
        l.schrift(10, true).texte({{1170, 1850, QStringLiteral("Kopie für")}, {1170, 1980, QStringLiteral("Aussteller")}});
    }
    return l;
}

// The continuation sheet's own head line, added once per sheet and independent of the copy.
Linierung folgeseiteKopfEigenes()
{
    Linierung l;
    l.schrift(3.7).gesperrt(660, 50, QStringLiteral("Nr"));
    l.schrift(2.7, true).text(220, 55, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"));
    l.schrift(3).text(1300, 140, QStringLiteral("XXXXX"));
    return l;
}

// Captions of one copy of the continuation sheet; as on sheet 1, a number outside 1 to 4 yields
// nothing.
Linierung folgeseiteKopie(int kopie)
{
    Linierung l;
    if (kopie < 1 || kopie > 4)
        return l;
    // Four copies but three digits: copy 4 is a second "3".
    const QString ziffer = kopie == 1 ? QStringLiteral("1") : kopie == 2 ? QStringLiteral("2") : QStringLiteral("3");
    switch (kopie) {
    case 1:
        // Each case adds the digit with its caption first and then the title at the top;
        // "Ergänzungsblatt" sets no font of its own here.
        l.dazu(einheitspapierFolgeziffer(ziffer, {{1710, 2560, "Exemplar für das"}, {1640, 2600, "Versendungs-/Ausfuhrland"}}));
        l.text(1485, 90, QStringLiteral("Ergänzungsblatt"));
        break;
    case 2:
        l.dazu(einheitspapierFolgeziffer(
            ziffer, {{1640, 2560, "Exemplar für die Statistik -"}, {1640, 2600, "Versendungs-/Ausfuhrland"}}));
        l.text(1485, 90, QStringLiteral("Ergänzungsblatt"));
        l.schrift(2.2, true).text(1485, 150, QStringLiteral("Anlage zu Muster 4 e AHStat"));
        break;
    // Only copies 3 and 4 arrive here, because the range check above has turned away the rest.
    default:
        l.dazu(einheitspapierFolgeziffer(ziffer, {{1680, 2560, "Exemplar für den"}, {1640, 2600, "Versender/Ausführer"}}));
        l.texte({{1485, 90, "Durchschrift des"}, {1485, 150, "Ergänzungsblatts"}});
        break;
    }
    // Copy 4 shows the same captions as copy 3, so this slanted lettering is what tells the two
    // apart.
    if (kopie == 4) {
        l.farbe(formularSilber);
        // Twenty silver prints, each shifted a little, build up a shadow: x grows by 1 per step, y
        // by 1 every second step because of the integer division. The first lies at 501, 1850, the
        // last at 520, 1860.
        for (int i = 1; i <= 20; ++i)
            l.gedreht(500 + i, 1850 + i / 2, QStringLiteral("Kopie für Aussteller"), 12.5, -25);
        // The white lettering has to come after the silver, since it cuts the letters out of the
        // shadow; drawn earlier it would be covered.
        l.farbe(Qt::white).gedreht(502, 1852, QStringLiteral("Kopie für Aussteller"), 12.5, -25);
        // The item blocks and the foot are added after this part and need black again.
        l.farbe(Qt::black);
    }
    return l;
}

// The boxes of an item block the export declaration leaves empty.
Linierung folgeseitePostenEigenes()
{
    // Positions are those of the topmost block; folgeseiteFormular shifts them along with the
    // block, so the mark at y 300 appears again at 890 and 1480.
    Linierung l;
    l.schrift(3).farbe(formularGrau).texte({{1945, 300, "XXXX"}, {1920, 475, "XXXXX"}, {1710, 735, "XXX"}});
    l.farbe(Qt::black);
    return l;
}

// The foot stands once per sheet, below the three item blocks, and is therefore not shifted.
Linierung folgeseiteFussEigenes()
{
    Linierung l;
    l.schrift(2.2, true).text(70, 2895, QStringLiteral("0734"));
    l.schrift(2.2).texte({{1150, 2860, "G.S."},
                          {140, 2895, "Ergänzungsblatt zu den Vordrucken 0733 und 0761 - III B1 - (2007)"}});
    // These crosses lie in the foot area, from y 2250 down, and are not repeated per item.
    l.schrift(3).farbe(formularGrau).kreuze({{32, 230, 2250}, {32, 1160, 2250}, {32, 230, 2680}, {14, 1160, 2680}});
    l.farbe(Qt::black);
    return l;
}

} // namespace

// Returns the finished ruling of sheet 1 for a copy. The result is a reference into a table that
// lasts until the program ends, so callers need not copy it.
const Linierung &ersteSeiteFormular(int kopie)
{
    // The five variants are assembled together on the first call; later calls only pick one. Entry
    // 0 is the form without captions, entries 1 to 4 are the copies.
    static const std::array<Linierung, 5> seiten = [] {
        // The shared form and the export's additions are the same for the five variants, so they
        // are built once and appended to each.
        const Linierung grund = einheitspapierErsteSeite(starkerStift).alle();
        const Linierung eigenes = ersteSeiteEigenes();
        std::array<Linierung, 5> s;
        for (int j = 0; j < 5; ++j)
            s[size_t(j)].dazu(grund).dazu(ersteSeiteKopie(j)).dazu(eigenes);
        return s;
    }();
    // A number outside 1 to 4 falls back to entry 0: copy 7 gives the plain form instead of
    // reading past the array.
    return seiten[size_t(kopie >= 1 && kopie <= 4 ? kopie : 0)];
}

// Assembles a continuation sheet from head, three item blocks and foot, with the same table and
// the same fallback to entry 0 as ersteSeiteFormular.
const Linierung &folgeseiteFormular(int kopie)
{
    static const std::array<Linierung, 5> seiten = [] {
        const Linierung kopf = einheitspapierFolgekopf().alle().dazu(folgeseiteKopfEigenes());
        // One block including its grey marks; it is built once and only moved afterwards.
        const Linierung block = einheitspapierPostenblock().alle().dazu(folgeseitePostenEigenes());
        const Linierung fuss = einheitspapierFolgefuss().alle().dazu(folgeseiteFussEigenes());
        std::array<Linierung, 5> s;
        for (int j = 0; j < 5; ++j) {
            // The copy's part comes before the blocks, so on copy 4 the item ruling is drawn over
            // the slanted lettering and stays readable.
            s[size_t(j)].dazu(kopf).dazu(folgeseiteKopie(j));
            // Three items per sheet, 590 apart: the offsets are 0, 590 and 1180. The pitch has to
            // match the shared block's height, or the blocks would overlap or leave gaps.
            for (int k = 0; k < 3; ++k)
                s[size_t(j)].dazu(verschoben(block, {0, 590 * k}));
            s[size_t(j)].dazu(fuss);
        }
        return s;
    }();
    return seiten[size_t(kopie >= 1 && kopie <= 4 ? kopie : 0)];
}

// The export has nothing of its own on this page and passes the shared one through.
// formularDrucken puts it on the back of copy 1.
const Linierung &rueckseiteFormular()
{
    return einheitspapierRueckseiteE();
}

// The instructions page, which formularDrucken puts on the back of copy 4. It is put together on
// the first call and kept.
const Linierung &anleitungFormular()
{
    static const Linierung l = [] {
        Linierung a;
        a.schrift(3, true).text(460, 320,
                                QStringLiteral("Anleitung zur Verwendung und zum Ausfüllen des Vordrucks "
                                               "\"Ausfuhranmeldung\""));
        a.schrift(3).texte({{470, 430, "I. Verwendung des Vordrucks"}, {460, 770, "II. Ausfüllen des Vordrucks"}});
        // The lines are broken and hyphenated by hand, with no wrapping here. Within a paragraph
        // they stand 35 apart, as 510, 545, 580, so a longer text means breaking the paragraph
        // anew and moving what follows.
        a.texte({
            {490, 510, "Das Exemplar 1 wird im Falle der Ausfuhr von den in § 13 Abs. 6 AWV nach dem Warenverzeichnis für"},
            {490, 545, "die Außenhandelsstatistik bezeichneten Waren von den zuständigen Zolldienststellen erfasst und für"},
            {490, 580, "Zwecke der Ausfuhrüberwachung ausgewertet. Das Exemplar 2 wird von der zuständigen Zollstelle dem"},
            {490, 615, "Statistischen Bundesamt übersandt. Das Exemplar 3 ist der Ausgangszollstelle vorzulegen. Die Eintra-"},
            {490, 650, "gungen in den einzelnen Exemplaren müssen übereinstimmen."},
        });
        // Only the two lines with bold words go through auszeichnung, which takes the b tags; the
        // others are plain text.
        a.auszeichnung(490, 850,
                       QStringLiteral("Der Vordruck darf nur Waren umfassen, die von <b>einem </b>Ausführer/Anmelder "
                                      "nach <b>einem </b>Bestimmungs- "));
        a.auszeichnung(490, 885,
                       QStringLiteral("land, an <b>einen </b>Empfänger und für <b>ein </b>Handelsland (Käuferland) "
                                      "gleichzeitig mit demselben Beförderungs-"));
        // The first entry, at 920, ends the sentence begun in the two marked-up lines at 850 and
        // 885, so the three have to be changed together.
        a.texte({
            {490, 920, "mittel über dieselbe Ausgangszollstelle ausgehen."},
            {490, 1000, "Die einzelnen Bemerkungen zum Ausfüllen des Vordrucks sind in Titel II des Merkblatts zum Einheits-"},
            {490, 1035, "papier (Vordruck 0781, abgedruckt in der Vorschriftensammlung Bundesfinanzverwaltung - VSF Z 3455)"},
            {490, 1070, "enthalten. Die mit ener druchgehenden x-Linie gekennzeichnteten Felder brauchen nicht ausgefüllt zu"},
            {490, 1105, "werden. Bei Sendungen im Wert bis zu 2500 EUR brauchen auch die Felder 11, 20 und 29 nicht ausge-"},
            {490, 1140, "füllt zu werden. Angaben in Feld B über die Zollstelle bei der die ergänzende Anmeldung abgegeben"},
            {490, 1175, "wird, sind nur erforderlich, wenn der Vordruck als unvollständige oder vereinfachte Ausfuhranmeldung im"},
            {490, 1210, "Sinne der Artikel 28 bis 287 der VO (EWG) Nr. 2454/93 vom 02.07.1993 (ABI. EG Nr. L 253 S. 1) -"},
            {490, 1245, "ZollkodexDVO - verwendet wird und diese Zollstelle nicht die Ausfuhrzollstelle ist."},
            {490, 1330, "Wird der Vordruck als unvollständige oder vereinfachte Ausfuhranmeldung im Sinne der Artikel 280 bis"},
            {490, 1365, "282 ZollkodexDVO verwendet, so sind mindestens die Felder Nr. 1(erstes Unterfeld), 2, 14, 17, 31, 33, 38,"},
            {490, 1400, "44 und 54 auszufüllen. In Feld 44 ist der Vermerk \"Vereinfachte Ausfuhr\" anzubringen. Eine unvollstän-"},
            {490, 1435, "dige Anmeldung muß außerdem folgende weitere Angaben enthalten:"},
            {490, 1520, "- bei Waren, für die Ausfuhrabgaben zu entrichten sind oder für die sonstige im Rahmen der Gemein-"},
            {490, 1555, "  sammen Agrarpolitik vorgesehene Maßnahmen gelten, alle Angaben, die die Erhebung der Abgaben oder"},
            {490, 1590, "  Durchführung der Maßnahmen ermöglichen;"},
            {490, 1670, "- alle sonstigen Angaben, die für die Feststellung der Warennämlichkeit und die Anwendung der Vor"},
            {490, 1705, "  schriften für die Ausfuhr sowie die Festlegung der Sicherheit, von der die Ausfuhr der Waren ab-"},
            {490, 1740, "  hängig gemacht werden kann, erforderlich sind."},
            {490, 1810, "Unter bestimmten Voraussetzungen kann die Zollstelle auf das Ausfüllen der Felder 17 und 33 einer un-"},
            {490, 1845, "vollständigen Ausfuhranmeldung verzichten."},
            {490, 1930, "Eine unvollständige Ausfuhranmeldung ist innerhalb von zehn Tagen nach ihrer Annnahme durch eine voll-"},
            {490, 1965, "ständige Ausfuhranmeldung zu ersetzen, bzw. die fehlenden Angaben oder Unterlagen sind nachzureichen."},
            {490, 2000, "Bei einer vereinfachten Anmeldung im Sinne von Artikel 287 ZollkodexDVO richtet sich die Frist für die"},
            {490, 2035, "Vorlage der ergänzenden Ausfuhranmeldung nach der jeweiligen Bewilligung."},
            {490, 2120, "Gehören zu einer Ausfuhranmeldung mehrere Warenpositionen, so sind Ergänzungsblätter (Vordruck"},
            {490, 2155, "0734) zu verwenden. Diese sind im Vordruckkopf mit der Nummer der Ausfuhranmeldung zu versehen."},
            {490, 2230, "Die Hinweise nach § 9 Abs. 2 Bundesdatenschutzgesetz und nach dem Gesetz ber die Statistik für"},
            {490, 2265, "Bundeszwecke sind dem Titel I Abschnitt D des Merkblatts zum Einheitspapier zu entnehmen."},
        });
        return a;
    }();
    return l;
}
