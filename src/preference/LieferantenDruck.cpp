#include "preference/LieferantenTexte.h"
#include "preference/Lieferantenerklaerung.h"

using namespace Qt::StringLiterals;

namespace lieferantendruck {

using namespace lieferant;

// The whole declaration on blank paper: its text in Arial, the entries in
// the print font, each at x, y in 0.1 mm; "danach" entries start where the
// one drawn before them ended (plus a gap), so they follow a text whatever
// its width. Centred texts stand on x 1050, measured without their tags.
const QString arial = u"Arial"_s;
constexpr int mitte = 1050;
constexpr print::FontStyle fett = print::FontStyle::Bold;

Druckposition text(int x, int y, double hoehe, const QString &inhalt)
{
    return {.quelle = Quelle::Text, .feld = inhalt, .x = x, .y = y, .hoehe = hoehe, .schrift = arial};
}

Druckposition danach(int abstand, int y, double hoehe, const QString &inhalt)
{
    Druckposition position = text(abstand, y, hoehe, inhalt);
    position.folgt = true;
    return position;
}

// Markup (Markup.h): lines 5 apart, bold raised, the end point returned.
Druckposition auszeichnung(int x, int y, double hoehe, const QString &inhalt)
{
    Druckposition position = text(x, y, hoehe, inhalt);
    position.eintrag = Eintrag::Auszeichnung;
    return position;
}

// Centred on the page, measured in the style given (bold for the heading).
Druckposition zentriert(int y, double hoehe, const QString &inhalt, print::FontStyles stil = {})
{
    Druckposition position = auszeichnung(mitte, y, hoehe, inhalt);
    position.ausrichtung = Ausrichtung::Zentriert;
    position.stil = stil;
    return position;
}

Druckposition feld(const QString &name, int x, int y, double hoehe = 4)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .hoehe = hoehe};
}

Druckposition feldDanach(const QString &name, int abstand, int y)
{
    Druckposition position = feld(name, abstand, y);
    position.folgt = true;
    return position;
}

Druckposition linie(int von, int y, int bis)
{
    return {.x = von, .y = y, .eintrag = Eintrag::Linie, .x2 = bis, .y2 = y};
}

// A line from where the text before it ended (plus a gap) to `bis`.
Druckposition linieDanach(int abstand, int y, int bis)
{
    Druckposition position = linie(abstand, y, bis);
    position.folgt = true;
    return position;
}

// A tick square and its "X" when the flag is set.
QList<Druckposition> ankreuzen(const QString &flag, int y)
{
    Druckposition kaestchen{.x = 180, .y = y, .eintrag = Eintrag::Rechteck, .x2 = 205, .y2 = y + 25};
    Druckposition gesetzt = kreuzBei(flag, u"True"_s, 185, y);
    gesetzt.hoehe = 2.5;
    gesetzt.schrift = arial;
    gesetzt.stil = fett;
    return {kaestchen, gesetzt};
}

// The English line and the French one `abstand` below it.
QList<Druckposition> uebersetzt(int x, int y, int abstand, const Uebersetzung &uebersetzung, double hoehe = 3.2,
                                double hoeheFranzoesisch = 3.2)
{
    return {text(x, y, hoehe, uebersetzung.englisch),
            text(x, y + abstand, hoeheFranzoesisch, uebersetzung.franzoesisch)};
}

// The head of both kinds: the notice in red, the heading, the regulation,
// the English and French titles and "ERKLÄRUNG".
QList<Druckposition> kopf(bool langzeit, int erklaerungY)
{
    Druckposition hinweis = zentriert(100, 3.3,
                                      u"Bitte lesen Sie vor dem Ausfüllen auch die <i>offiziellen Fußnoten</i> und die "
                                      u"weiteren Hinweise der deutschen IHK-Organisation"_s);
    hinweis.farbe = Qt::red;
    return {hinweis,
            zentriert(180, 4.5, ueberschrift(langzeit), fett),
            zentriert(240, 4, verordnung()),
            zentriert(290, 3.2, englischerTitel(langzeit)),
            zentriert(322, 3.2, franzoesischerTitel(langzeit)),
            zentriert(erklaerungY, 4.5, erklaerung())};
}

// "Kumulierung angewendet mit" and the countries on their line, "Keine
// Kumulierung angewendet", each below its tick square.
QList<Druckposition> kumulierung(int y)
{
    QList<Druckposition> p;
    p << ankreuzen(u"Kumulierung_Ja"_s, y + 10) << ankreuzen(u"Kumulierung_Nein"_s, y + 140);
    p << text(250, y, 4, kumulierungMit() + u" "_s) << linieDanach(20, y + 40, 1550)
      << feldDanach(u"KumulierungMit"_s, 20, y) << text(1560, y + 15, 2.5, kumulierungLand());
    p << uebersetzt(250, y + 40, 37, {kumulierungEnglisch(), kumulierungFranzoesisch()});
    p << text(250, y + 130, 4, keineKumulierung());
    p << uebersetzt(250, y + 175, 37, {keineKumulierungEnglisch(), keineKumulierungFranzoesisch()});
    return p;
}

// "Er erklärt Folgendes", its footnote reference and the colon, each after
// the one before, and its English and French lines.
QList<Druckposition> erklaertFolgendes(int y, const QString &verweis)
{
    return {text(180, y, 4, u"Er erklärt Folgendes "_s),
            danach(0, y - 5, 2.5, verweis),
            danach(0, y, 4, u":"_s),
            text(180, y + 40, 3.2, erklaertFolgendesEnglisch()),
            text(180, y + 77, 3.2, erklaertFolgendesFranzoesisch())};
}

const QString fussnoten =
    u"Offizielle Fussnoten und weitere Hinweise der deutschen IHK-Organisation dienen zur Erläuterung und "
    u"Aufklärung. Sie brauchen nicht an den Kunden weitergegeben zu werden.<br>(1) Sind nur bestimmte der "
    u"aufgeführten Waren betroffen, so sind sie eindeutig zu kennzeichnen; auf diese Kennzeichnung ist mit "
    u"folgendem Vermerk hinzuweisen:\".. dass die in diesem<br>Dokument aufgeführten und mit... gekennzeichneten "
    u"Waren Ursprungszeugnisse ...\".<br>Werden in der Sendung Waren mit und ohne Präferenzursprungseigenschaft "
    u"geliefert, sind die einzelnen Warenpositionen eindeutig zu kennzeichnen.<br><br>(2) Gemeinschaftsland, "
    u"Land, Ländergruppe oder Gebiet, in der/dem die Waren ihren Ursprung haben.<br>Für Ursprungswaren der "
    u"Europäischen Gemeinschaft bzw. der Europäischen Union ist \"Europäische Gemeinschaft/Europäische Union\" "
    u"einzutragen. Sollen Abkürzungen verwendet werden,<br>dann bitte eine von den nachfolgenden Kennungen "
    u"verwenden, die inzwischen Anerkennung gefunden haben: \"EEC/EU\"/\"CEE/UE\"/\"CE/UE\". Nicht verwendet "
    u"werden sollten die<br>Abkürzungen EG (Ländercode von Ägypten) bzw. EC (Ländercode von Ecuador)."_s;

// The single declaration: the document the goods are listed in, ten lines
// of goods, the origin, cumulation, the undertaking and the signature, and
// the footnotes.
QList<Druckposition> einzelerklaerung()
{
    QList<Druckposition> p = kopf(false, 380);
    p << text(180, 450, 4, u"Der Unterzeichner erklärt, dass die in diesem Dokument aufgeführten"_s)
      << feld(u"Ware0"_s, 180, 520) << linie(180, 570, 1750) << text(1770, 515, 2.5, u"(1)"_s)
      << danach(10, 520, 4, u"Waren,"_s);
    p << uebersetzt(180, 575, 37, warenUebersetzung(false));
    for (int n = 1; n <= 10; ++n)
        p << feld(u"Ware%1"_s.arg(n), 180, 680 + 50 * (n - 1));
    p << text(180, 1220, 4, u"Ursprungserzeugnisse  "_s) << linieDanach(0, 1270, 1900) << feldDanach(u"UZ"_s, 0, 1220)
      << text(1920, 1215, 2.5, u"(2)"_s);
    p << text(180, 1280, 4, ursprungsregeln()) << uebersetzt(180, 1320, 37, ursprungUebersetzung(false));
    p << auszeichnung(180, 1450, 3.5, partnerlaender(false));
    p << erklaertFolgendes(1790, u"(4)"_s);
    p << kumulierung(1930);
    p << auszeichnung(180, 2220, 4,
                      u"Er verpflichtet sich, den Zollbehörden alle von Ihnen zuzsätzlich verlangten Belege zur "
                      u"Verfügung zu<br>stellen."_s)
      << auszeichnung(180, 2310, 3.2, verpflichtungUebersetzung().englisch)
      << auszeichnung(180, 2347, 3.2, verpflichtungUebersetzung().franzoesisch);
    p << feld(u"OrtDate"_s, 180, 2440, 3) << feld(u"NameStellung"_s, 800, 2440, 3) << linie(180, 2480, 1930);
    // German, English, French; "(5-7)" after "Unterschrift".
    const int zeilen[] = {2490, 2530, 2567};
    for (int sprache = 0; sprache < 3; ++sprache) {
        const int y = zeilen[sprache];
        const double hoehe = sprache == 0 ? 4 : 3.2;
        p << text(180, y, hoehe, ortDatum()[sprache]) << text(800, y, hoehe, nameStellung()[sprache]);
        if (sprache == 0)
            p << text(1710, y, hoehe, unterschrift()[0] + u" "_s) << danach(0, 2485, 2.5, u"(5-7)"_s);
        else
            p << text(1710, y, hoehe, unterschrift()[sprache]);
    }
    p << auszeichnung(180, 2670, 2.1, fussnoten);
    return p;
}

// The long-term declaration: ten lines of goods, the customer supplied
// regularly, the origin, cumulation, the period, whom the signatory
// informs, and the signature.
QList<Druckposition> langzeiterklaerung()
{
    QList<Druckposition> p = kopf(true, 400);
    p << text(180, 470, 4, u"Der Unterzeichner erklärt, dass die nachstehend bezeichneten Waren, "_s)
      << danach(0, 465, 2.5, u"(1-2)"_s) << uebersetzt(180, 520, 37, warenUebersetzung(true));
    for (int n = 1; n <= 10; ++n)
        p << feld(u"Ware%1"_s.arg(n), 180, 602 + 42 * (n - 1));
    p << text(180, 1040, 4, u"die regelmäßig an  "_s) << linieDanach(0, 1090, 1920)
      << feldDanach(u"FirmaAn1"_s, 0, 1040);
    p << feld(u"FirmaAn2"_s, 180, 1140) << linie(180, 1190, 1920) << text(1930, 1145, 2.5, u"(3)"_s);
    p << text(180, 1230, 4, u"geliefert werden, Ursprungserzeugnisse "_s) << linieDanach(0, 1280, 1920)
      << feldDanach(u"UZ"_s, 0, 1230);
    p << text(180, 1280, 4, ursprungsregeln()) << text(1930, 1245, 2.5, u"(4)"_s)
      << uebersetzt(180, 1320, 37, ursprungUebersetzung(true), 3.1, 3.0);
    p << auszeichnung(180, 1440, 3.5, partnerlaender(true));
    p << erklaertFolgendes(1810, u"(6)"_s);
    p << kumulierung(1950);
    p << text(180, 2230, 4, u"Diese Erklärung gilt für alle weiteren Sendungen dieser Waren im Zeitraum"_s);
    p << text(180, 2300, 4, u"vom "_s) << linieDanach(0, 2350, 1170) << text(1180, 2300, 4, u"bis "_s)
      << linieDanach(0, 2350, 1930) << text(1930, 2295, 2.5, u"(7)"_s);
    p << feld(u"ZeitraumVom"_s, 320, 2300) << feld(u"ZeitraumBis"_s, 1300, 2300);
    p << uebersetzt(180, 2355, 42, zeitraumUebersetzung());
    p << text(180, 2450, 4, u"Der Unterzeichner verpflichtet sich,  "_s) << linieDanach(0, 2500, 1930)
      << feldDanach(u"FimraVerpflichtung"_s, 0, 2450);
    p << text(180, 2510, 4, unterrichten().value(0)) << text(180, 2550, 4, unterrichten().value(1));
    p << auszeichnung(180, 2590, 3.2, verpflichtungUebersetzungLangzeit());
    p << feld(u"OrtDate"_s, 180, 2735, 3) << feld(u"NameStellung"_s, 800, 2735, 3) << linie(180, 2770, 1930);
    p << auszeichnung(180, 2780, 3.2, ortDatum().join(u"<br>"_s))
      << auszeichnung(800, 2780, 3.2, nameStellung().join(u"<br>"_s))
      << auszeichnung(1710, 2780, 3.2, unterschrift().join(u"<br>"_s)) << danach(10, 2775, 2.5, u"(8-10)"_s);
    return p;
}

Bedingung vonArt(bool langzeit)
{
    return {.art = langzeit ? Bedingung::Art::Gleich : Bedingung::Art::Ungleich,
            .quelle = Quelle::Kopf,
            .feld = u"Art"_s,
            .wert = u"True"_s};
}

} // namespace lieferantendruck

// One page of the declaration's kind per copy, each its own job, on blank
// paper; a row made for it prints on the first printer without asking.
Belegart::Druck LieferantenDruck()
{
    using namespace lieferantendruck;
    return {
        .seitenarten = {Seitenart{u"LIEFERANTENERKLÄRUNG"_s}},
        .zeileMitErstemDrucker = true,
        .dialogName = u"TfrmLieferantenerklaerung_D"_s,
        .dialogTitel = u"Druck (Langzeit) Lieferantenerklärung"_s,
        .blattarten = {Blattart{.auftrag = {u"Lieferantenerklärung"_s, false},
                                .kopf = einzelerklaerung(),
                                .bedingung = vonArt(false)},
                       Blattart{.auftrag = {u"Langzeitz-Lieferantenerklärung"_s, false},
                                .kopf = langzeiterklaerung(),
                                .bedingung = vonArt(true)}},
        .aufforderungen = {Aufforderung{.text = u"Bitte weißes Papier in den Drucker einlegen !"_s}},
    };
}
