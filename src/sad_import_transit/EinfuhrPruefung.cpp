#include "sad_import_transit/Einfuhranmeldung.h"

using namespace Qt::StringLiterals;

// The required boxes of the header, as the dialog lists them. The gap of a
// box and its tick differ for boxes 1, 22 and 24 (one empty part is a gap,
// the tick wants both, or the other way round); the focus then looks for
// the first empty box in an order of its own, box 23 before box 22.
Pruefung PruefungEinfuhr()
{
    const QStringList box1{u"F1_1"_s, u"F1_2"_s};
    const QStringList box2{u"F2_1"_s, u"F2_2"_s};
    const QStringList box8{u"F8_1"_s, u"F8_2"_s};
    const QStringList box14{u"F14_1"_s, u"F14_2"_s};
    const QStringList box22{u"F22_1"_s, u"F22_2"_s};
    const QStringList box24{u"F24_1"_s, u"F24_2"_s};
    const QStringList box54{u"F54_1"_s, u"DATUM"_s};
    return {.punkte = {
                {u"1. Anmeldung"_s, einesLeer(box1), alleLeer(box1)},
                {u"2. Versender / Ausführer"_s, alleLeer(box2)},
                {u"7. Bezugsnummer"_s, leer(u"F7"_s)},
                {u"8. Empfänger"_s, alleLeer(box8)},
                {u"14. Anmelder / Vertreter"_s, alleLeer(box14)},
                {u"15. Versendungs-/ Ausfuhrland"_s, leer(u"F15"_s)},
                {u"16. Ursprungsland"_s, leer(u"F16"_s)},
                {u"17. b. Bestimm. L. - Code"_s, leer(u"F17_1"_s)},
                {u"19. Ctr."_s, leer(u"F19"_s)},
                {u"20. Lieferbedingung"_s, leer(u"F20_1"_s)},
                {u"21. Kennzeichen"_s, leer(u"F21_1"_s)},
                {u"22. Währung u. i. Rech. Betrag"_s, alleLeer(box22), einesLeer(box22)},
                {u"23. Umrechnungskurs"_s, leer(u"F30"_s)},
                {u"24. Art des Geschäfts"_s, alleLeer(box24), einesLeer(box24)},
                {u"25. Verkehrszweig "_s, leer(u"F25"_s)},
                {u"29. Eingangszollstelle"_s, leer(u"F29"_s)},
                {u"48. Zahlungsaufschub"_s, leer(u"F48_1"_s)},
                {u"49. Bezeichnung des Lagers"_s, leer(u"F49"_s)},
                {u"54. Ort und Datum"_s, alleLeer(box54)},
            },
            .fokusfolge = {
                leer(u"F1_1"_s), leer(u"F1_2"_s), alleLeer(box2), leer(u"F7"_s), alleLeer(box8), alleLeer(box14),
                leer(u"F15"_s), leer(u"F16"_s), leer(u"F17_1"_s), leer(u"F19"_s), leer(u"F20_1"_s),
                leer(u"F21_1"_s), leer(u"F30"_s), leer(u"F22_1"_s), leer(u"F22_2"_s), leer(u"F24_1"_s),
                leer(u"F24_2"_s), leer(u"F25"_s), leer(u"F29"_s), leer(u"F48_1"_s), leer(u"F49"_s),
                leer(u"F54_1"_s), leer(u"DATUM"_s),
            }};
}

// The required boxes of an item: the description is ticked when one of its
// first three lines is empty and is a gap only when all three are.
Pruefung PruefungEinfuhrPosition()
{
    const QStringList beschreibung{u"F31_2"_s, u"F31_3"_s, u"F31_4"_s};
    return {.punkte = {
                {u"31 Warenbezeichnung"_s, einesLeer(beschreibung), alleLeer(beschreibung)},
                {u"33. Warennummer"_s, leer(u"F33_1"_s)},
                {u"34. Urspr.land Code"_s, leer(u"F34_1"_s)},
                {u"35. Rohmasse"_s, leer(u"F35_1"_s)},
                {u"36. Präferenz"_s, leer(u"F36_1"_s)},
                {u"37. Verfahren"_s, leer(u"F37_1"_s)},
                {u"38. Eigenmasse"_s, leer(u"F38"_s)},
                {u"39. Kontingent"_s, leer(u"F39_1"_s)},
                {u"40. Summarische Anmeldung"_s, leer(u"F40_1"_s)},
                {u"41. Besondere Maßeinheit"_s, leer(u"F41_1"_s)},
                {u"44. Besondere Vermerke"_s, leer(u"F44_1"_s)},
                {u"46. Stat. Wert"_s, leer(u"F46"_s)},
                {u"47. Abgaben Berechnung"_s, leer(u"F47_1_1"_s)},
            }};
}
