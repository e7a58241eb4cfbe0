// The back of copies 2 to 4 on blank paper: the change of delivery address
// (box B), the receipt (box C) and the continued control note (box A).
#include "transit_notices/BvdFormular.h"

#include "common/druck/Linierung.h"

using namespace Qt::StringLiterals;

namespace {

// A dotted entry line from `von` to `bis`.
Linierung &gepunktet(Linierung &l, int y, int von, int bis)
{
    // The line is passed as a number of dots, its length divided by their pitch, so a longer line
    // gets more dots rather than wider gaps.
    return l.striche(von, y, (bis - von) / Linierung::punktAbstand, Linierung::Richtung::Waagrecht,
                     Linierung::punkt, Linierung::punktAbstand);
}

const Linierung::Schriftart kastenbuchstabe{.hoehe = 3, .breite = 1.1, .gewicht = 800, .zelle = true};
const Linierung::Schriftart kastentext{.hoehe = 2.8, .breite = 0.9, .gewicht = 400, .zelle = true};

void feldB(Linierung &l)
{
    // The vertical at 1260 parts the new address from the note on the authority in box 8, which
    // bvdFelderseite draws at 1290. The horizontal at 650 runs from edge to edge of the outer
    // frame and closes box B against box C.
    l.schrift(kastentext)
        .texte({{120, 180, u"ÄNDERUNG DER LIEFERANSCHRIFT"_s},
                {120, 230, u"Neue Anschrift:"_s},
                {120, 530, u"Name des Unterzeichners:"_s},
                {750, 530, u"Unterschrift:"_s},
                {120, 570, u"Ort und Datum:"_s}})
        .senkrechte({{1260, 220, 650}})
        .waagrechte({{650, 70, 1900}});
}

void feldC(Linierung &l)
{
    // The five small rectangles are tick boxes from 120 to 170, each starting 10 above the y of
    // the caption it belongs to at 200; moving a caption means moving its box. The verticals at
    // 720 and 1260 part goods description, excess and shortage.
    l.schrift(kastentext)
        .texte({{120, 680, u"EMPFANGS- bzw. AUSFUHRBESCHEINIGUNG"_s},
                {200, 740, u"Ware beim Empfänger eingegangen"_s},
                {200, 780, u"Datum"_s},
                {750, 780, u"Ort"_s},
                {1290, 780, u"Bezugsnummer"_s},
                {200, 870, u"Warenbeschreibung"_s},
                {750, 870, u"Mehrmenge"_s},
                {1290, 870, u"Fehlmenge"_s},
                {200, 1120, u"Sendung konform"_s},
                {200, 1200, u"Ware ausgeführt* / in ein gemeinschaftliches Zollverfahren -"_s},
                {200, 1250, u"ausgenommen / Überführung in den freien Verkehr - "_s},
                {200, 1290, u"überführt * / Datum"_s},
                {1080, 1200, u"Transportmittel"_s},
                {200, 1420, u"Name des Unterzeichners"_s},
                {1080, 1420, u"Ort / Datum"_s},
                {200, 1460, u"Firma des Unterzeichnrers"_s},
                {1080, 1460, u"Unterschrift"_s},
                {200, 1630, u"Steuerbehörde bzw. Zollstelle:"_s},
                {200, 1670, u"Name"_s},
                {200, 1710, u"Anschrift"_s},
                {1080, 1630, u"Bestätigung der Steuerbehörde (falls erforderlich) bzw. der Zollstelle"_s},
                {120, 1850, u"* Nichtzutreffendes streichen"_s}})
        .rechtecke({{120, 730, 170, 770}, {120, 1110, 170, 1150}, {120, 1190, 170, 1230}, {120, 1410, 170, 1450},
                    {120, 1620, 170, 1660}})
        .senkrechte({{720, 850, 1070}, {1260, 850, 1070}});
    // Each entry is y, start and end. The lines lie 30 below the y of their caption and start to
    // the right of it; the last one, for the signatory's firm, is 70 below and starts at the
    // caption's own x.
    for (const auto &[y, von, bis] : {std::tuple{810, 265, 700}, std::tuple{810, 795, 1240},
                                      std::tuple{810, 1440, 1850}, std::tuple{1320, 370, 880},
                                      std::tuple{1230, 1220, 1850}, std::tuple{1450, 430, 1010},
                                      std::tuple{1450, 1200, 1850}, std::tuple{1530, 200, 1010}})
        gepunktet(l, y, von, bis);
}

} // namespace

const Linierung &bvdFelderseite()
{
    static const Linierung seite = [] {
        Linierung l;
        // The thin pen set here also serves the rules of feldB and feldC, which set a font but no
        // pen.
        l.stift(1).rechtecke({{70, 130, 1900, 1950}});
        l.schrift(kastenbuchstabe)
            .texte({{90, 180, u"B"_s},
                    {1290, 230, u"Die in Feld 8 genannte Behörde"_s},
                    {1290, 280, u"ist unverzüglich zu benachrichtigen"_s},
                    {90, 680, u"C"_s},
                    {90, 2000, u"A"_s}});
        feldB(l);
        feldC(l);
        // Box A begins at 1950, where the frame of B and C ends, so the heavy line covers the
        // shared edge. The pen then goes back to thin.
        l.stift(5).rechtecke({{70, 1950, 1900, 2880}}).stift(1);
        l.schrift(kastentext).text(120, 2000, u"Kontrollvermerk (Fortsetzung)"_s);
        return l;
    }();
    return seite;
}
