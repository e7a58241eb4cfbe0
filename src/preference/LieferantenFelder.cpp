#include "preference/LieferantenTexte.h"
#include "common/eingabe/Feldreihen.h"
#include "preference/Lieferantenerklaerung.h"

using namespace Qt::StringLiterals;

namespace lieferantenfelder {

using namespace lieferant;
using feldreihen::benannt;
using feldreihen::edit;

// The boxes of a page, top to bottom, at the places the print gives their
// text (x, y in 0.1 mm). Their titles are hidden: the captions are the
// declaration's text. Each kind has boxes of its own, on its own page.
struct Kaesten
{
    QString kopf, waren, kunde, ursprung, kumulierung, zeitraum, verpflichtung, ortDatum, name, unterschrift;
};

const Kaesten einzeln{u"Kopf"_s, u"Waren"_s, {}, u"Ursprung"_s, u"Kumulierung"_s, {}, u"Verpflichtung"_s,
                      u"Ort, Datum"_s, u"Name und Stellung"_s, u"Unterschrift"_s};
const Kaesten langzeit{u"Kopf (Langzeit)"_s, u"Waren (Langzeit)"_s, u"Kunde (Langzeit)"_s,
                       u"Ursprung (Langzeit)"_s, u"Kumulierung (Langzeit)"_s, u"Zeitraum (Langzeit)"_s,
                       u"Verpflichtung (Langzeit)"_s, u"Ort, Datum (Langzeit)"_s,
                       u"Name und Stellung (Langzeit)"_s, u"Unterschrift (Langzeit)"_s};

constexpr int einzelSeite = 0;
constexpr int langzeitSeite = 1;

// Lines of markup, one under the other.
QString mitUmbruch(const QStringList &zeilen)
{
    return zeilen.join(u"<br>"_s);
}

QString zeilen(const Uebersetzung &uebersetzung)
{
    return mitUmbruch({uebersetzung.englisch, uebersetzung.franzoesisch});
}

QString zeilen(const QString &deutsch, const Uebersetzung &uebersetzung)
{
    return mitUmbruch({deutsch, uebersetzung.englisch, uebersetzung.franzoesisch});
}

// A caption with the markup of printed texts.
Eingabefeld text(const QString &name, const QString &kasten, const QString &inhalt, bool nebenVorigem = false)
{
    return {.steuerelement = name, .feld = {}, .kasten = kasten, .art = markup(), .nebenVorigem = nebenVorigem,
            .beschriftung = inhalt};
}

Eingabefeld eingabe(int nummer, const QString &feld, const QString &kasten, bool nebenVorigem = false)
{
    return {.steuerelement = edit(nummer), .feld = feld, .kasten = kasten, .nebenVorigem = nebenVorigem};
}

Eingabefeld haken(const QString &name, const QString &feld, const QString &kasten, const QString &beschriftung)
{
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .art = Feldart::Kontrollkaestchen,
            .beschriftung = beschriftung};
}

// The row that opens a box: its place on the page.
Eingabefeld platziert(Eingabefeld feld, const Papierplatz &platz, int seite)
{
    feld.platz = platz;
    feld.seite = seite;
    return feld;
}

// The head both pages share: the notice, the heading, the regulation, the
// English and French titles and "ERKLÄRUNG".
QList<Eingabefeld> kopf(bool lang, const QString &kasten, const QString &anhang, const Papierplatz &platz, int seite)
{
    return {
        platziert(text(u"lblHinweis"_s + anhang, kasten,
                       u"Bitte lesen Sie vor dem Ausfüllen auch die offiziellen Fußnoten und die weiteren Hinweise der "
                       u"deutschen IHK-Organisation!"_s),
                  platz, seite),
        text(u"lblUeberschrift"_s + anhang, kasten, ueberschrift(lang)),
        text(u"lblVerordnung"_s + anhang, kasten, verordnung()),
        text(u"lblTitel"_s + anhang, kasten, zeilen({englischerTitel(lang), franzoesischerTitel(lang)})),
        text(u"lblErklaerung"_s + anhang, kasten, erklaerung()),
    };
}

// The two cumulation ticks with the countries between them.
QList<Eingabefeld> kumulierung(const QString &kasten, const QString &anhang, int ja, int mit, int nein,
                               const Papierplatz &platz, int seite)
{
    return {
        platziert(haken(u"DBCheckBox%1"_s.arg(ja), u"Kumulierung_Ja"_s, kasten, kumulierungMit()), platz, seite),
        eingabe(mit, u"KumulierungMit"_s, kasten, true),
        text(u"lblLand"_s + anhang, kasten, kumulierungLand(), true),
        text(u"lblKumulierung"_s + anhang, kasten, zeilen({kumulierungEnglisch(), kumulierungFranzoesisch()})),
        haken(u"DBCheckBox%1"_s.arg(nein), u"Kumulierung_Nein"_s, kasten, keineKumulierung()),
        text(u"lblKeineKumulierung"_s + anhang, kasten,
             zeilen({keineKumulierungEnglisch(), keineKumulierungFranzoesisch()})),
    };
}

// Place and date, name and position, signature: side by side above their
// captions, as under the print's signature line.
QList<Eingabefeld> unterzeichner(const Kaesten &k, const QString &anhang, int ort, int name,
                                 const QStringList &stellung, int y, int seite)
{
    return {
        platziert(eingabe(ort, u"OrtDate"_s, k.ortDatum), {180, y, 800, y + 220}, seite),
        text(u"lblOrtDatum"_s + anhang, k.ortDatum, mitUmbruch(ortDatum())),
        platziert(eingabe(name, u"NameStellung"_s, k.name), {800, y, 1710, y + 220}, seite),
        text(u"lblNameStellung"_s + anhang, k.name, mitUmbruch(stellung)),
        platziert(text(u"lblUnterschrift"_s + anhang, k.unterschrift, mitUmbruch(unterschrift())),
                  {1710, y, 1930, y + 220}, seite),
    };
}

QList<Eingabefeld> einzelerklaerung()
{
    const Kaesten &k = einzeln;
    const int s = einzelSeite;
    QList<Eingabefeld> felder = kopf(false, k.kopf, {}, {180, 80, 1930, 440}, s);
    felder << platziert(text(u"lblUnterzeichner"_s, k.waren,
                             u"Der Unterzeichner erklärt, dass die in diesem Dokument aufgeführten"_s),
                        {180, 440, 1930, 1180}, s)
           << eingabe(1, u"Ware0"_s, k.waren) << text(u"lblWaren"_s, k.waren, u"Waren,"_s, true)
           << text(u"lblWarenUebersetzung"_s, k.waren,
                   zeilen(warenUebersetzung(false)));
    for (int n = 1; n <= 10; ++n)
        felder << eingabe(1 + n, u"Ware%1"_s.arg(n), k.waren);
    felder << platziert(text(u"lblUrsprung"_s, k.ursprung, u"Ursprungszeugnisse"_s), {180, 1180, 1930, 1800}, s)
           << eingabe(12, u"UZ"_s, k.ursprung, true)
           << text(u"lblRegeln"_s, k.ursprung, zeilen(ursprungsregeln(), ursprungUebersetzung(false)))
           << text(u"lblLaender"_s, k.ursprung, partnerlaender(false))
           << text(u"lblFolgendes"_s, k.ursprung,
                   zeilen(u"Er erklärt folgendes:"_s, {erklaertFolgendesEnglisch(), erklaertFolgendesFranzoesisch()}));
    felder << kumulierung(k.kumulierung, {}, 1, 13, 2, {180, 1800, 1930, 2200}, s);
    felder << platziert(text(u"lblVerpflichtung"_s, k.verpflichtung,
                             zeilen(u"Er verpflichtet sich, den Zollbehörden alle von ihnen zusätzlich verlangten "
                                    u"Belege zur Verfügung zu stellen."_s,
                                    verpflichtungUebersetzung())),
                        {180, 2200, 1930, 2400}, s);
    felder << unterzeichner(k, {}, 14, 15, nameStellung(), 2400, s);
    return felder;
}

QList<Eingabefeld> langzeiterklaerung()
{
    const Kaesten &k = langzeit;
    const QString l = u"L"_s;
    const int s = langzeitSeite;
    QList<Eingabefeld> felder = kopf(true, k.kopf, l, {180, 80, 1930, 520}, s);
    felder << text(u"lblUnterzeichnerL"_s, k.kopf,
                   zeilen(u"Der Unterzeichner erklärt, dass die nachstehend bezeichneten Waren,"_s,
                          warenUebersetzung(true)));
    for (int n = 1; n <= 10; ++n) {
        Eingabefeld ware = eingabe(15 + n, u"Ware%1"_s.arg(n), k.waren);
        felder << (n == 1 ? platziert(ware, {180, 520, 1930, 1020}, s) : ware);
    }
    // The customer's button beside FirmaAn1 is hidden: the customer is typed.
    // Each box goes by the printed words before it in its messages, the
    // customer's second line by those before the first.
    const QString regelmaessig = u"Die regelmäßig an"_s;
    const QString geliefert = u"geliefert werden, Ursprungszeugnisse "_s;
    felder << platziert(text(u"lblRegelmaessig"_s, k.kunde, regelmaessig), {180, 1020, 1930, 1400}, s)
           << benannt(eingabe(26, u"FirmaAn1"_s, k.kunde, true), regelmaessig)
           << benannt(eingabe(27, u"FirmaAn2"_s, k.kunde), regelmaessig)
           << text(u"lblGeliefert"_s, k.kunde, geliefert) << benannt(eingabe(28, u"UZ"_s, k.kunde, true), geliefert)
           << text(u"lblGeliefertUebersetzung"_s, k.kunde,
                   zeilen(ursprungUebersetzung(true)));
    felder << platziert(text(u"lblRegelnL"_s, k.ursprung, ursprungsregeln()), {180, 1400, 1930, 1820}, s)
           << text(u"lblLaenderL"_s, k.ursprung, partnerlaender(true))
           << text(u"lblFolgendesL"_s, k.ursprung,
                   zeilen(u"Er erklärt folgendes:"_s, {erklaertFolgendesEnglisch(), erklaertFolgendesFranzoesisch()}));
    felder << kumulierung(k.kumulierung, l, 3, 29, 4, {180, 1820, 1930, 2200}, s);
    felder << platziert(text(u"lblZeitraum"_s, k.zeitraum,
                             u"Diese Erklärung gilt für alle weiteren Sendungen dieser Waren im Zeitraum"_s),
                        {180, 2200, 1930, 2440}, s)
           << text(u"lblVom"_s, k.zeitraum, u"vom"_s)
           << benannt(eingabe(30, u"ZeitraumVom"_s, k.zeitraum, true), u"vom"_s)
           << text(u"lblBis"_s, k.zeitraum, u"bis"_s, true)
           << benannt(eingabe(31, u"ZeitraumBis"_s, k.zeitraum, true), u"bis"_s)
           << text(u"lblZeitraumUebersetzung"_s, k.zeitraum,
                   zeilen(zeitraumUebersetzung()));
    felder << platziert(text(u"lblVerpflichtetL"_s, k.verpflichtung, u"Der Unterzeichner verpflichtet sich,"_s),
                        {180, 2440, 1930, 2720}, s)
           << eingabe(32, u"FimraVerpflichtung"_s, k.verpflichtung, true)
           << text(u"lblUnterrichten"_s, k.verpflichtung, mitUmbruch(unterrichten()))
           << text(u"lblVerpflichtungUebersetzungL"_s, k.verpflichtung, verpflichtungUebersetzungLangzeit());
    QStringList stellung = nameStellung();
    stellung[0] = u"Name und Stellung in der Firma sowie deren Name und Anschrift "_s;
    felder << unterzeichner(k, l, 33, 34, stellung, 2720, s);
    return felder;
}

QStringList kaestenVon(const Kaesten &k)
{
    QStringList namen{k.kopf, k.waren, k.kunde, k.ursprung, k.kumulierung, k.zeitraum, k.verpflichtung,
                      k.ortDatum, k.name, k.unterschrift};
    namen.removeAll(QString());
    return namen;
}

} // namespace lieferantenfelder

// The single declaration's page, then the long-term one's, each in its tab
// order; the edits of one field on both pages are two controls of their
// own, so each can be a fixed field of its own.
QList<Eingabefeld> LieferantenFelder()
{
    using namespace lieferantenfelder;
    QList<Eingabefeld> felder = einzelerklaerung() + langzeiterklaerung();
    felder << Eingabefeld{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_LL"_s, .kasten = u"verborgen"_s,
                          .art = Feldart::Memo, .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// A declaration shows the page of its kind only; the master record, whose
// kind is never set, the single one.
QList<Seite> LieferantenSeiten()
{
    using namespace lieferantenfelder;
    return {Seite{u"Lieferantenerklärung"_s, kaestenVon(einzeln), u"Art"_s, {u"False"_s, QString()}},
            Seite{u"Langzeit-Lieferantenerklärung"_s, kaestenVon(langzeit), u"Art"_s, {u"True"_s}}};
}

// The button beside "ERKLÄRUNG" of the single page opens the customer list;
// the single declaration has no field for a customer, so nothing is taken.
QList<Auswahlbindung> LieferantenAuswahlen()
{
    return {Auswahlbindung{.knopf = u"BitBtn2"_s, .auswahl = u"AuswahlKunde"_s,
                           .nebenSteuerelement = u"lblErklaerung"_s, .fokus = FokusDanach::Unveraendert}};
}
