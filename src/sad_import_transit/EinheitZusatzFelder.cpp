/*
 * Builds the entry form of the supplementary sheet as a list of field descriptions, along with the
 * texts that other files need to find its boxes. Small helpers derive control names from field
 * names and fill in the common members; EinheitZusatzFelder then appends box after box, and the
 * order of appending is the tab order. Entries belong to the same box when their box caption is
 * the same text, so captions are held in constants and not typed twice. One entry of a box carries
 * its place on the paper, and the others pass an empty one.
 */
#include "sad_import_transit/EinheitZusatz.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// Every control is named after its field.
QString einheitZusatzEdit(const QString &feld)
{
    // F5_1 becomes "DBEditF5_1". The fixed fields are stored under these names, so a changed
    // prefix would no longer match what users have saved.
    return u"DBEdit"_s + feld;
}

QString einheitZusatzKaestchen(const QString &feld)
{
    // Ticks get their own prefix, for example "DBCheckBoxF3_1"; it is part of the stored name just
    // like that of the edits.
    return u"DBCheckBox"_s + feld;
}

// The status help is the caption of the box, as the form shows it.
Eingabefeld einheitZusatzZeile(const QString &feld, const QString &kasten, const QString &hilfe,
                              const Papierplatz &platz = {}, bool nebenVorigem = false)
{
    // Without nebenVorigem the control starts a new row of its box; with it, it stands beside the
    // entry before it, so such entries depend on their position in the list.
    return {.steuerelement = einheitZusatzEdit(feld), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = nebenVorigem};
}

Eingabefeld einheitZusatzHaken(const QString &feld, const QString &kasten, const QString &hilfe,
                              const QString &beschriftung, const Papierplatz &platz = {}, bool nebenVorigem = false)
{
    // A tick has three texts: the caption of its box, the help, and its own label. F3_1 has "3.
    // Übereinstimmend mit" for the first two and "Frachtbrief usw." for the third.
    return {.steuerelement = einheitZusatzKaestchen(feld), .feld = feld, .kasten = kasten, .platz = platz,
            .hilfe = hilfe, .art = Feldart::Kontrollkaestchen, .nebenVorigem = nebenVorigem,
            .beschriftung = beschriftung};
}

// The form looks up a box by this exact text, line break and spaces included. The fields and the
// accessor below share the constant so that they cannot drift apart.
const QString einheitZusatzKopf = u"Zusatzblatt zum Einheitspapier \nfür die Abfertigung von Waren zur"_s;
const QString einheitZusatzVerlaengerung = u"Verlängerung der Wiederausfuhrfrist / Gestellungsfrist"_s;

} // namespace

QString EinheitZusatzKopfKasten()
{
    return einheitZusatzKopf;
}

QString EinheitZusatzVerlaengerung()
{
    return einheitZusatzVerlaengerung;
}

QStringList EinheitZusatzRechtsbehelfZeilen()
{
    // The commas separate the lines, not the breaks in the source: neighbouring literals without a
    // comma join into one entry, which gives eight. The first ends in "Hauptzollamt " because the
    // entry field F15_1 follows it on the form.
    return {
        u"Sie können gegen diesen Bescheid Einspruch einlegen. Der Einspruch ist beim Hauptzollamt "_s,
        u"schriftlich einzureichen oder zur Niederschrift zu erklären. Die Frist für die Einlegung des Einspruchs "
        u"beträgt einen Monat. "_s,
        u"Sie beginnt mit Ablauf des Tages, an dem Ihnen dieser Bescheid bekanntgegeben worden ist. Bei Übersendung "
        u"mit "_s,
        u"einfachem Brief (§ 122 Abs. 2 Abgabenordnung) oder Zustellung durch eingeschriebenen Brief (§ 4 "
        u"Verwaltungs-"_s,
        u"zustellungsgesetz) im Geltungsbereich der Abgabenordnung und des Verwaltungszustellungsgesetztes gilt die "_s,
        u"Bekanntgabe mit dem dritten Tag nach der Aufgabe zur Post als bewirkt, außer wenn der Bescheid nicht oder zu "
        u"einem"_s,
        u"späteren Zeitpunkt zugegangen ist. Bei Zustellung mit Postzustellungsurkunde oder gegen Empfangsbekenntnis "
        u"ist der"_s,
        u"Tag der Bekanntgabe der Tag der Zustellung (§§ 3 und 5 Verwaltungszustellungsgesetz)."_s,
    };
}

// The sheet in tab order, each box at its place on the form "Aktive
// Veredelung" as the print places its entries (0.1 mm). Each box's help is
// its caption; where the paper sets the box number apart, without it.
QList<Eingabefeld> EinheitZusatzFelder()
{
    using feldreihen::reiheNachFeld;
    using feldreihen::zeilen;
    // Names with k are captions that include the box number and serve as help too. Names with h
    // are the help without the number; for most of these the caption is put together below, as in
    // "9. " + h9.
    const QString vorpapier = u"Ggf. Vorpapier (Kennbuchstabe, Nr.)"_s;
    const QString zollbeleg = u"Zu Zollbeleg (Nr., Datum)"_s;
    const QString k1 = u"1. Zollgut gestellt am"_s;
    const QString k2 = u"2. Zollantrag angenommen am"_s;
    const QString k3 = u"3. Übereinstimmend mit"_s;
    const QString k4 = u"4. Vermerke und Anordnungen für die Zollbehandlung; Zollbefund und sonstige Vermerke"_s;
    const QString k5 = u"5. Einfuhrrechtlich abgefertigt"_s;
    const QString k6 = u"6. Abgeschrieben auf EE/EG (Datum, Nr.)"_s;
    const QString k7 = u"7. Entnommen"_s;
    const QString h8 = u"Unterlagen für den Zollwert abgestempelt und \n"
                       u"- ggf. mit der Nummer des Zollbeleges versehen -\n zurückgeben."_s;
    const QString h9 = u"Nämlichkeitssicherung (bei aktiver Veredlung zur Erleichterung des \n"
                       u"Äquivalenznachweises / bei Umwandlung)"_s;
    const QString h10 = u"Waren umsatzsteuerrechtlich zum freien \nVerkehr abgefertigt.Zollbeleg (Nr., Datum)"_s;
    const QString k11 = u"11. Bei aktiver Veredelung (Nichterhebungsverfahren) oder Umwandlung. Bei aktiver Veredelung "
                        u"(Verfahren der Zollrückvergütung)"_s;
    const QString k12 = u"12. Wiederausfuhrfrist / Gestellungsfrist"_s;
    const QString k13 = u"13. Schriftlicher Freistellungsbescheid"_s;
    const QString h14 = u"Mündlicher Freistellungsbescheid \nbekanntgegeben am"_s;
    const QString k15 = u"15. Rechtsbehelfsbelehrung"_s;
    const QString k16 = u"16. Zollgut freigegeben am"_s;
    const QString k17 = u"17. Unterschrift des Abfertigungsbeamten, Datum"_s;
    const QString neueFrist = u"Neue Frist"_s;
    const QString stempel = u"Datum, Unterschrift, Dienststempel"_s;
    const QString aenderungen = u"Sonstige Änderungen (z. B. Nämlichkeitssicherung)"_s;
    const QString zuPos = u"zu Pos."_s;

    QList<Eingabefeld> f;
    const QString kopf = einheitZusatzKopf;
    f << einheitZusatzHaken(u"F0_1"_s, kopf, kopf, u"aktiven Veredelung"_s, {200, 100, 960, 400})
      << einheitZusatzHaken(u"F0_2"_s, kopf, kopf, u"Umwandlung"_s);
    // The head in 12 points whatever the user's font size.
    for (Eingabefeld &feld : f) {
        // At this point the list holds just the two ticks of the head, so the loop reaches nothing
        // else. It has to stay ahead of the following appends, or every field would be set in 12
        // points.
        feld.stil = {.punkte = 12};
        feld.titelstil = feld.stil;
    }
    // One call describes the whole box: FV_1 to FV_7 below each other, with the caption, the place
    // and the help given once. A place reads left, top, right, bottom.
    f << zeilen(reiheNachFeld(u"FV_%1"_s, 1, 7), vorpapier, {960, 100, 1480, 400}, vorpapier);
    f << zeilen(reiheNachFeld(u"FZ_%1"_s, 1, 7), zollbeleg, {1480, 100, 2000, 400}, zollbeleg);
    // The three boxes meet edge to edge at 960 and 1480. F3_2 passes an empty place and stands
    // beside F3_1, as both belong to box 3.
    f << einheitZusatzZeile(u"F1_1"_s, k1, k1, {200, 400, 960, 520})
      << einheitZusatzZeile(u"F2_1"_s, k2, k2, {960, 400, 1480, 520})
      << einheitZusatzHaken(u"F3_1"_s, k3, k3, u"Frachtbrief usw."_s, {1480, 400, 2000, 520})
      << einheitZusatzHaken(u"F3_2"_s, k3, k3, u"Vorpapier"_s, {}, true);
    // The paper's lines as they break there, each whole.
    const Stil ganz{.ohneUmbruch = true};
    // The hint comes before the lines it explains and names no place; box 4 gets its place from
    // the fifteen lines appended next.
    f << mitStil(beschriftet(u"lblHinweis4"_s, k4,
                             u"(z. B. über Präferenzeneigenschaft und Beschaffenheitsmerkmale, die über die "
                             u"Warenbezeichnung\nhinausgehen, soweit für die Überwachung und Abrechnung des "
                             u"Verkehrs von Bedeutung)"_s),
                 ganz);
    f << zeilen(reiheNachFeld(u"F4_%1"_s, 1, 15), k4, {200, 520, 2000, 1200}, k4);
    // Two rows. The first is "zu Pos." and F5_1; the second begins at lblAwv, which is not set
    // beside its predecessor, and continues with F5_2a, "zu Pos." and F5_2b.
    f << beschriftet(u"lblZuPos5_1"_s, k5, zuPos)
      << einheitZusatzZeile(u"F5_1"_s, k5, k5, {200, 1200, 1040, 1360}, true)
      << beschriftet(u"lblAwv"_s, k5, u"AWV § 32 Abs. 1 Nr."_s)
      << einheitZusatzZeile(u"F5_2a"_s, k5, k5, {}, true)
      << beschriftet(u"lblZuPos5_2"_s, k5, zuPos, true)
      << einheitZusatzZeile(u"F5_2b"_s, k5, k5, {}, true);
    // Two rows of the same pattern: an entry, "zu Pos." and a second entry. F6_2a begins the
    // second row by leaving out the flag.
    f << einheitZusatzZeile(u"F6_1a"_s, k6, k6, {1040, 1200, 2000, 1360})
      << beschriftet(u"lblZuPos6_1"_s, k6, zuPos, true)
      << einheitZusatzZeile(u"F6_1b"_s, k6, k6, {}, true)
      << einheitZusatzZeile(u"F6_2a"_s, k6, k6)
      << beschriftet(u"lblZuPos6_2"_s, k6, zuPos, true)
      << einheitZusatzZeile(u"F6_2b"_s, k6, k6, {}, true);
    f << einheitZusatzHaken(u"F7_1"_s, k7, k7, u"Stat. Anm."_s, {200, 1360, 960, 1440})
      << einheitZusatzHaken(u"F7_2"_s, k7, k7, u"EKM"_s, {}, true)
      << einheitZusatzHaken(u"F7_3"_s, k7, k7, u"Kaffeezeugnis"_s, {}, true);
    // Box 8's tick has no caption of its own: the box's text stands beside
    // it, and both light up with the tick.
    Eingabefeld acht = einheitZusatzHaken(u"F8_1"_s, u"8."_s, h8, {}, {960, 1360, 2000, 1440});
    // Wraps the existing kind, so the control remains a tick. "8." has to equal the caption of the
    // box and lblKasten8 the name of the label added next, and this must happen before the append,
    // which stores a copy.
    acht.art = fokusmarke(acht.art, {u"8."_s, u"lblKasten8"_s});
    // The help text h8 is used a second time here, as the visible text to the right of the tick.
    f << acht << mitStil(beschriftet(u"lblKasten8"_s, u"8."_s, h8, true), ganz);
    // The tick gives box 9 its place, and "Sonstige" then heads the three free lines. All of them
    // repeat "9. " + h9 as caption, since a different text would open another box.
    f << einheitZusatzHaken(u"F9_1a"_s, u"9. "_s + h9, h9, u"Buchmäßige Überwachung"_s, {200, 1440, 1480, 1700})
      << beschriftet(u"lblSonstige"_s, u"9. "_s + h9, u"Sonstige"_s);
    f << zeilen(reiheNachFeld(u"F9_1b_%1"_s, 1, 3), u"9. "_s + h9, {}, h9);
    f << zeilen(reiheNachFeld(u"F10_%1"_s, 1, 3), u"10. "_s + h10, {1480, 1440, 2000, 1700}, h10);
    f << einheitZusatzHaken(u"F11_1"_s, k11, k11, u"Zollgut freigestellt."_s, {200, 1700, 2000, 1780})
      << einheitZusatzHaken(u"F11_2"_s, k11, k11,
                            u"Festsetzung und Anforderung der Eingangsangaben siehe Vordruck 0786."_s, {}, true);
    f << einheitZusatzZeile(u"F12_1"_s, k12, k12, {200, 1780, 2000, 1870});
    // One row: two ticks, the word "am" and the entry F13_2.
    f << einheitZusatzHaken(u"F13_1a"_s, k13, k13, u"zur Post gegeben"_s, {200, 1870, 1480, 1950})
      << einheitZusatzHaken(u"F13_1b"_s, k13, k13, u"sonst bekanntgegeben"_s, {}, true)
      << beschriftet(u"lblAm13"_s, k13, u"am"_s, true)
      << einheitZusatzZeile(u"F13_2"_s, k13, k13, {}, true);
    f << einheitZusatzZeile(u"F14_1"_s, u"14. "_s + h14, h14, {1480, 1870, 2000, 1950});
    // The main customs office stands inside the first sentence of box 15.
    const QStringList rechtsbehelf = EinheitZusatzRechtsbehelfZeilen();
    // In the small type of the paper form.
    const Stil klein{.schrift = u"Arial"_s, .pixel = 12, .ohneUmbruch = true};
    // The entry stands beside the first line, so the sentence reads on into it. Its help is the
    // name of the office and not the caption of box 15.
    f << mitStil(beschriftet(u"lblRechtsbehelf1"_s, k15, rechtsbehelf[0]), klein)
      << einheitZusatzZeile(u"F15_1"_s, k15, u"Hauptzollamt"_s, {200, 1950, 2000, 2240}, true);
    for (int zeile = 1; zeile < rechtsbehelf.size(); ++zeile)
        f << mitStil(beschriftet(u"lblRechtsbehelf%1"_s.arg(zeile + 1), k15, rechtsbehelf[zeile]), klein);
    f << zeilen(reiheNachFeld(u"F16_%1"_s, 1, 2), k16, {200, 2240, 1270, 2370}, k16);
    f << zeilen(reiheNachFeld(u"F17_%1"_s, 1, 2), k17, {1270, 2240, 2000, 2370}, k17);
    // The two extensions one under the other in the columns "Neue Frist" and
    // "Datum, Unterschrift, Dienststempel"; the section's caption stands
    // above them (EinheitZusatzSchmuck).
    const QString hilfeW = einheitZusatzVerlaengerung;
    // The second pass uses the same two captions with an empty place, so its lines go into the
    // boxes opened by the first. The tab order takes one extension completely before the next.
    for (int n = 1; n <= 2; ++n) {
        const bool erste = n == 1;
        const QString nr = QString::number(n);
        // The number is joined in first and %1 stays for the line: n = 2 gives "FW_2a_%1" and from
        // it FW_2a_1 and FW_2a_2.
        f << zeilen(reiheNachFeld(u"FW_"_s + nr + u"a_%1"_s, 1, 2), neueFrist,
                    erste ? Papierplatz{200, 2420, 710, 2660} : Papierplatz{}, hilfeW);
        f << zeilen(reiheNachFeld(u"FW_"_s + nr + u"b_%1"_s, 1, 2), stempel,
                    erste ? Papierplatz{710, 2420, 2000, 2660} : Papierplatz{}, hilfeW);
    }
    f << zeilen(reiheNachFeld(u"FW_3_%1"_s, 1, 4), aenderungen, {200, 2660, 2000, 2880}, aenderungen);
    return f;
}

// The caption of the extensions of the re-export period, above their columns.
QList<Formschmuck> EinheitZusatzSchmuck()
{
    // The box ends at 2420, exactly where the two columns of the extensions begin, and spans both
    // of them from 200 to 2000.
    return {{.name = u"KastenVerlaengerung"_s,
             .platz = {200, 2370, 2000, 2420},
             .art = Schmuckart::Leerkasten,
             .kasten = einheitZusatzVerlaengerung}};
}
