/*
 * Describes the carnet's entry form and goods-line form as lists of fields. AtaFelder() puts
 * together the cover, the five voucher pages worked out from the table in gutscheine(), and the
 * back with goods list and totals. A field belongs to a page by its number and to a box by the
 * box's name, and the first field of a box carries title and place for all. Several helpers add
 * fields and then change the last or last but one entry, so the order of those steps matters.
 * AtaSeiten() must name the pages in the same order as the page numbers.
 */
#include "national_forms/AtaFelder.h"

#include "common/eingabe/Feldreihen.h"

#include <QHash>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The values are page numbers, from Haupt = 0 to Rueckseite = 6. They are the index of the page in
// AtaSeiten() and, for the vouchers, the ending of the control names. A new page has to go into
// this list, gutscheine() and AtaSeiten() at the same place.
enum Blatt { Haupt, Ausfuhr, Einfuhr, Wiederausfuhr, Wiedereinfuhr, Transit, Rueckseite };

// A voucher page: its prefix in the help texts, its declaration's title and
// help, the statements a) to d) with their fields, and where leaving a field
// scrolls the page.
struct Erklaerung
{
    // Shown as a caption above the statement's edits.
    QString text;
    // Field names in the order in which their edits follow one another on the page.
    QStringList felder;
};
struct Gutschein
{
    // Serves twice: as the page's title in AtaSeiten() and as the start of its box names, which
    // keeps the boxes of different pages apart.
    QString seite;
    // Kept apart from seite because the help texts use another word, as "Ausfuhrblatt" for the
    // page "Ausfuhr".
    QString praefix;
    QString titelF;
    QString hilfeF;
    QList<Erklaerung> erklaerungen;
    // The field whose leaving scrolls the page. It must be one of the statements' fields, as
    // gutscheinseite() compares it just with those.
    QString blaetternNach = {};
    // The target handed on with that field; without a match above it has no effect.
    int blaetternAuf = 0;
};

// The order of the entries is the order of the enum from Ausfuhr to Transit. AtaFelder() numbers
// the pages by counting through this list, so swapping two entries would give them each other's
// page number and control names.
const QList<Gutschein> &gutscheine()
{
    static const QList<Gutschein> arten{
        {u"Ausfuhr"_s, u"Ausfuhrblatt"_s, u"F. Anmeldung zur Vorübergehnden Ausfuhr"_s,
         u"Ausfuhrblatt - F. Anmeldung zur vorübergehenden Ausfuhr"_s,
         {{u"a) Die in der Allgemeinen Liste unter Nr. ... aufgeführten Waren werden vorübergehend ausgeführt."_s,
           {u"Fa_31"_s, u"Fa_32"_s}}},
         u"Fa_31"_s, 100},
        {u"Einfuhr"_s, u"Einfuhrblatt"_s, u"F. Anmeldung zur Vorübergehenden Einfuhr"_s,
         u"Einfuhrblatt - F. Anmeldung zur Vorübergehenden Einfuhr"_s,
         {{u"a) Die in der Allgemeinen Liste unter Nr. ... aufgeführten Waren werden vorübergehend eingeführt."_s,
           {u"Fa_11"_s, u"Fa_12"_s}},
          {u"b) Die Waren werden verwendet in:"_s, {u"Fb_11"_s, u"Fb_12"_s}}},
         u"Fa_11"_s, 100},
        {u"Wiederausfuhr"_s, u"Wiederausfuhrblatt"_s, u"F. Anmeldung zur Vorübergehenden Wiedewrausfuhr"_s,
         u"Wiederausfuhrblatt - F. Anmeldung zu Vorübergehenden Wiederausfuhr"_s,
         {{u"a) Die in der Allgemeinen Liste unter Nr. ... aufgeführten Waren, vorübergehend eingeführt mit "
           u"Einfuhrblatt Nr. ..., werden wieder ausgeführt."_s,
           {u"Fa_21"_s, u"Fa_23"_s, u"Fa_22"_s}},
          {u"b) Die Waren unter Nr. ... werden erneut gestellt, aber nicht wieder ausgeführt."_s,
           {u"Fb_21"_s, u"Fb_22"_s}},
          {u"c) Die Waren unter Nr. ... werden nicht erneut gestellt und später nicht wieder ausgeführt."_s,
           {u"Fc_21"_s, u"Fc_22"_s}},
          {u"d) Beigefügte Nachweise:"_s, {u"Fd_21"_s, u"Fd_22"_s}}},
         u"Fa_21"_s, 721},
        {u"Wiedereinfuhr"_s, u"Wiedereinfuhrblatt"_s, u"F. Anmeldung zur Wiedereinfuhr"_s,
         u"Wiedereinfuhrblatt - F. Anmeldung zu Wiedereinfuhr"_s,
         {{u"a) Die in der Allgemeinen Liste unter Nr. ... aufgeführten Waren, vorübergehend ausgeführt mit "
           u"Ausfuhrblatt Nr. ..., werden wieder eingeführt."_s,
           {u"Fa_41"_s, u"Fa_42"_s, u"Fa_43"_s, u"Fa_44"_s}},
          {u"b) Ausgenommen die Waren unter Nr. ..., wurden die Waren im Ausland keiner Bearbeitung unterzogen."_s,
           {u"Fb_41"_s, u"Fb_42"_s}},
          {u"c) Die Waren unter Nr. ... werden nicht wieder eingeführt."_s, {u"Fc_41"_s, u"Fc_42"_s}}},
         u"Fa_41"_s, 721},
        {u"Transit-Blatt"_s, u"Transit-blatt"_s, u"F. Anmeldung zur Wiedereinfuhr"_s,
         u"Transit-blatt - F. Anmeldung zur Wiedereinfuhr"_s,
         {{u"a) Die Waren werden befördert nach:"_s, {u"Fa_51"_s, u"Fa_52"_s}},
          {u"Die in der Allgemeinen Liste unter Nr. ... aufgeführten Waren:"_s, {u"Fa_53"_s, u"Fa_54"_s}}},
         u"Fa_51"_s, 200},
    };
    return arten;
}

// Enter does nothing in the last box of a page and in these.
const QStringList &ohneEnter()
{
    static const QStringList felder{u"Fa_32"_s, u"Fb_11"_s, u"Fb_12"_s, u"Fd_21"_s, u"Fd_22"_s, u"Fc_42"_s};
    return felder;
}

// The lines of a box on its page, one help text for all.
QList<Eingabefeld> gruppe(const QString &muster, int bis, int seite, const QString &kasten, const QString &titel,
                          const QString &hilfe, const Papierplatz &platz)
{
    // Needs bis of at least 1, since title and place go to the first field of the list. The other
    // lines join the box by sharing its name.
    QList<Eingabefeld> felder;
    for (int n = 1; n <= bis; ++n)
        felder << Eingabefeld{.steuerelement = ataSteuerelement(muster.arg(n), seite), .feld = muster.arg(n),
                              .kasten = kasten, .hilfe = hilfe, .seite = seite};
    felder.first() = mitKastentitel(felder.first(), titel);
    felder.first().platz = platz;
    return felder;
}

// Where the boxes stand on a page: the holder left, beside it the
// representative over the intended use; transport and packages side by
// side below; then the signature and the declaration across the page.
constexpr Papierplatz platzA{0, 0, 1000, 700};
// The numbers read as left, top, right, bottom. B ends at 350 where C begins, and both end at 700
// level with A, so the boxes meet without gap or overlap. Moving one edge means moving its
// neighbour's too.
constexpr Papierplatz platzB{1000, 0, 2000, 350};
constexpr Papierplatz platzC{1000, 350, 2000, 700};
constexpr Papierplatz platzD{0, 700, 1000, 1300};
constexpr Papierplatz platzE{1000, 700, 2000, 1300};
constexpr Papierplatz platzUnterschrift{0, 1300, 2000, 1700};
// The cover has no boxes D and E, so its signature starts at 700, right below A and C, instead of
// at 1300.
constexpr Papierplatz platzUnterschriftHauptseite{0, 700, 2000, 800};
constexpr Papierplatz platzF{0, 1700, 2000, 2800};

// A caption and its edit on one line.
QList<Eingabefeld> beschriftetesFeld(const QString &feld, int seite, const QString &kasten, const QString &text,
                                     const QString &hilfe)
{
    // Gives exactly two entries, the caption and then the edit. Callers rely on this: after
    // appending the pair, last() is the edit and the entry at size() - 2 is the caption.
    return {Eingabefeld{.steuerelement = u"Label"_s + ataSteuerelement(feld, seite), .kasten = kasten,
                        .art = beschriftung(), .beschriftung = text, .maxZeichen = 24, .seite = seite},
            Eingabefeld{.steuerelement = ataSteuerelement(feld, seite), .feld = feld, .kasten = kasten,
                        .hilfe = hilfe, .nebenVorigem = true, .seite = seite}};
}

// The help text of a voucher page's box: the page's prefix and the box's
// text, where the page does not word it its own way.
QString hilfe(const Gutschein &blatt, const QString &text)
{
    // The key is the text as it would be put together, the value is what the page shows instead. A
    // change to a prefix or to a text passed in must be made in the keys too, or the entry is no
    // longer found.
    static const QHash<QString, QString> eigene{
        {u"Wiedereinfuhrblatt - A. Inhaber mit Anschrift"_s, u"Wiedereinfuhrblatt - A. Inhaber und Anschrift"_s},
        {u"Einfuhrblatt - B. Vertreten durch"_s, u"Einfuhrblatt - B. Vertreten duch"_s},
        {u"Wiedereinfuhrblatt - B. Vertreten durch"_s, u"Wiedereinfuhrblatt - B. vertreten durch"_s},
        {u"Wiederausfuhrblatt - Datum (JAHR / MONAT / TAG)"_s, u"Wiederausfuhrblatt - Datum"_s},
    };
    const QString gewoehnlich = blatt.praefix + u" - "_s + text;
    // The usual text is both key and fallback: "Wiederausfuhrblatt - Datum (JAHR / MONAT / TAG)"
    // becomes "Wiederausfuhrblatt - Datum", while a text without an entry comes back unchanged.
    return eigene.value(gewoehnlich, gewoehnlich);
}

// Shared by the cover and the vouchers, whose boxes A to C differ in box names and help texts
// alone. The function h makes the help text, so the cover can use a fixed prefix and the vouchers
// can go through hilfe().
QList<Eingabefeld> gruppenAbisC(int seite, const QString &praefix, const std::function<QString(const QString &)> &h)
{
    QList<Eingabefeld> felder;
    felder << gruppe(u"A%1"_s, 7, seite, praefix + u" A"_s, u"A. Inhaber und Anschrift:"_s,
                     h(u"A. Inhaber mit Anschrift"_s), platzA);
    felder << gruppe(u"B%1"_s, 3, seite, praefix + u" B"_s, u"B. Vertreten durch"_s, h(u"B. Vertreten durch"_s),
                     platzB);
    felder << gruppe(u"C%1"_s, 3, seite, praefix + u" C"_s, u"C. Beabsichtigte Verwendung der Waren"_s,
                     h(u"C. Beabsichtigte Verwendung der Waren"_s), platzC);
    return felder;
}

QList<Eingabefeld> hauptseite()
{
    QList<Eingabefeld> felder =
        gruppenAbisC(Haupt, u"Hauptseite"_s, [](const QString &text) { return u"Hauptseite - "_s + text; });
    felder << beschriftetesFeld(u"us"_s, Haupt, u"Hauptseite Unterschrift"_s, u"Unterschrift des Inhabers :"_s,
                                u"Hauptseite - Unterschrift des Inhabers"_s);
    // The last entry is the signature's edit, which keeps Enter to itself.
    felder.last().enterBleibt = true;
    // The caption comes first in the signature box, so it is the one that carries title and place,
    // just as in gruppe().
    felder[felder.size() - 2] = mitKastentitel(felder[felder.size() - 2], QString());
    felder[felder.size() - 2].platz = platzUnterschriftHauptseite;
    return felder;
}

QList<Eingabefeld> gutscheinseite(const Gutschein &blatt, int seite)
{
    // Holds blatt by reference and is used just within this call.
    const auto h = [&blatt](const QString &text) { return hilfe(blatt, text); };
    QList<Eingabefeld> felder = gruppenAbisC(seite, blatt.seite, h);
    felder << gruppe(u"D%1"_s, 5, seite, blatt.seite + u" D"_s, u"D. Beförderungsmittel"_s,
                     h(u"D. Beförderungsmittel"_s), platzD);
    felder << gruppe(u"E%1"_s, 3, seite, blatt.seite + u" E"_s, u"E. Angaben über Packstücke"_s,
                     h(u"E. Angaben über Packstücke"_s), platzE);
    // Place, date, name and signature share this box name and so stand in one box.
    const QString unterschrift = blatt.seite + u" Unterschrift"_s;
    felder << beschriftetesFeld(u"ort"_s, seite, unterschrift, u"Ort"_s, h(u"Ort"_s));
    // Has to follow directly on the place's pair: at this moment the entry at size() - 2 is its
    // caption, the first in the box. After the date is appended the same index would hit the
    // date's caption.
    felder[felder.size() - 2] = mitKastentitel(felder[felder.size() - 2], u"Ort, Datum, Unterschrift"_s);
    felder[felder.size() - 2].platz = platzUnterschrift;
    felder << beschriftetesFeld(u"dat"_s, seite, unterschrift, u"Datum (tt.mm.yyyy)"_s,
                                h(u"Datum (JAHR / MONAT / TAG)"_s));
    felder << beschriftetesFeld(u"name"_s, seite, unterschrift, u"Name"_s, h(u"Name"_s));
    felder << beschriftetesFeld(u"us"_s, seite, unterschrift, u"Unterschrift des Inhabers :"_s,
                                h(u"Unterschrift des Inhabers"_s));

    const QString kastenF = blatt.seite + u" F"_s;
    bool erste = true;
    int nummer = 0;
    for (const Erklaerung &erklaerung : blatt.erklaerungen) {
        // The captions are numbered from 1 on each page and end in the page number: the second
        // statement on page 3 is LabelF2_3.
        Eingabefeld text = beschriftet(u"LabelF%1_%2"_s.arg(++nummer).arg(seite), kastenF, erklaerung.text);
        text.seite = seite;
        text.maxZeichen = 60;
        // Just the first caption gives box F its title and place; the later ones join by the box
        // name.
        if (erste) {
            text = mitKastentitel(text, blatt.titelF);
            text.platz = platzF;
        }
        erste = false;
        felder << text;
        for (const QString &feld : erklaerung.felder) {
            Eingabefeld zeile{.steuerelement = ataSteuerelement(feld, seite), .feld = feld, .kasten = kastenF,
                              .hilfe = blatt.hilfeF, .seite = seite, .enterBleibt = ohneEnter().contains(feld)};
            // At most one field of a page matches: on "Wiederausfuhr" it is Fa_21, with the target
            // 721.
            if (feld == blatt.blaetternNach) {
                zeile.blaettern = Blaettern::VerlassenAuf;
                zeile.blaetternAuf = blatt.blaetternAuf;
            }
            felder << zeile;
        }
    }
    return felder;
}

// The goods list reads the positions, while the three totals below it are header fields.
QList<Eingabefeld> rueckseitenFelder()
{
    const QString summen = u"Summen"_s;
    QList<Eingabefeld> felder{
        {.steuerelement = u"DBGrid1"_s, .kasten = u"Warenliste"_s, .hilfe = u"Positions - Erfassung"_s,
         .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen, .seite = Rueckseite,
         .kastentitel = QString()},
    };
    bool erste = true;
    for (const auto &[feld, text] : {std::pair{u"Summe1"_s, u"ST-Zahl"_s}, std::pair{u"Summe2"_s, u"Menge"_s},
                                     std::pair{u"Summe3"_s, u"Wert"_s}}) {
        // Passes false for the first caption and true for the two after it.
        felder << beschriftet(u"Label"_s + feld, summen, text, !erste);
        felder.last().seite = Rueckseite;
        if (erste)
            felder.last() = mitKastentitel(felder.last(), u"Summen :"_s);
        // Named with Haupt although it stands on the back, so the control is DBEditSumme1 without
        // a page number. The names stay unique because no other page has the totals.
        felder << Eingabefeld{.steuerelement = ataSteuerelement(feld, Haupt), .feld = feld, .kasten = summen,
                              .nebenVorigem = true, .seite = Rueckseite, .enterBleibt = true};
        erste = false;
    }
    return felder;
}

} // namespace

QString ataSteuerelement(const QString &feld, int seite)
{
    // A field such as A1 is on the cover and on all five vouchers, so the page number is what
    // keeps the control names apart.
    return seite == Haupt ? u"DBEdit"_s + feld : u"DBEdit%1_%2"_s.arg(feld).arg(seite);
}

QList<Eingabefeld> AtaFelder()
{
    QList<Eingabefeld> felder = hauptseite();
    // Counts the vouchers through from 1 to 5, which leaves 6 for the back.
    int seite = Ausfuhr;
    for (const Gutschein &blatt : gutscheine())
        felder << gutscheinseite(blatt, seite++);
    felder << rueckseitenFelder();
    return felder;
}

// Takes the voucher titles from the same table as the fields, so both lists stay in the same
// order.
QList<Seite> AtaSeiten()
{
    QList<Seite> seiten{{u"Hauptseite"_s}};
    for (const Gutschein &blatt : gutscheine())
        seiten << Seite{blatt.seite};
    seiten << Seite{u"Rückseite"_s};
    return seiten;
}

QList<Navigatorknopf> AtaPositionsknoepfe()
{
    return {
        {u"sbPosErste"_s, u"|<"_s, u"Erste Position"_s},
        {u"sbPosVorherige"_s, u"<"_s, u"Vorherige Position"_s},
        {u"sbPosNaechste"_s, u">"_s, u"Nächste Position"_s},
        {u"sbPosLetzte"_s, u">|"_s, u"Letzte Position"_s},
        {u"sbPosHinzufuegen"_s, u"+"_s, u"Position hinzufügen"_s},
        {u"sbPosLoeschen"_s, u"-"_s, u"aktuelle Position löschen"_s},
        {u"sbPosBearbeiten"_s, u"..."_s, u"aktuelle Position bearbeiten"_s},
    };
}

// Builds the form for one goods line. The fields, the country picker and its button find each
// other through control names made here, such as DBEditUr.
Belegart::Positionsform AtaPositionsform()
{
    using feldreihen::beschriftet;
    // Gives the caption first and the edit second, so after each call first() or last() reaches
    // the one that needs an extra setting. The edits read from the positions, not from the header.
    const auto zeile = [](const QString &feld, const QString &kasten, const QString &text, const QString &hilfe) {
        QList<Eingabefeld> paar{beschriftet(u"Label"_s + feld, kasten, text),
                                Eingabefeld{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = kasten,
                                            .hilfe = hilfe, .quelle = Datenquelle::Positionen, .nebenVorigem = true}};
        paar.first().maxZeichen = 18;
        return paar;
    };
    const QString position = u"Position"_s;
    QList<Eingabefeld> felder = zeile(u"nr"_s, position, u"Nr. :"_s, u"Positions-Nr. - (wird errechnet)"_s);
    felder.first() = mitKastentitel(felder.first(), QString());
    // The number is worked out, not typed, as its help text says, so its edit is read-only.
    felder.last().nurLesen = true;
    felder << zeile(u"zahl"_s, position, u"Stück-Zahl :"_s, u"Stück-Zahl - (Anzahl)"_s);
    felder << zeile(u"wert"_s, position, u"Wert :"_s, u"Wert in DEM"_s);
    felder << beschriftet(u"LabelDM"_s, position, u"DM"_s, true);
    felder << zeile(u"meng"_s, position, u"Gewicht oder Menge"_s, u"Gewicht oder Menge"_s);
    felder << zeile(u"Ur"_s, position, u"Ursprungsland :"_s, u"Ursprungsland der Waren"_s);
    // Must come right after the line for Ur, while its edit is still the last entry. The name has
    // to match the button named in the list of pickers below.
    felder.last().auswahl = u"SpeedButtonUr"_s;
    const QString bezeichnung = u"Bezeichnung:"_s;
    // The spelling changes from bez4 to Bez5 and is the same in AtaLogistik. It also goes into the
    // control names, such as DBEditBez5.
    for (const QString &feld : {u"bez"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"Bez5"_s, u"Bez6"_s, u"Bez7"_s, u"Bez8"_s,
                                u"Bez9"_s, u"Bez10"_s})
        felder << Eingabefeld{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = bezeichnung,
                              .hilfe = u"Bezeichnung der Waren"_s, .quelle = Datenquelle::Positionen};
    // The picker's button stands beside DBEditUr, and the chosen record's Lkz is assigned to that
    // edit.
    return {.name = u"frmataex"_s,
            .titel = u"A.T.A. Carnet - Position"_s,
            .felder = felder,
            .auswahlen = {{.knopf = u"SpeedButtonUr"_s, .auswahl = u"AuswahlLand"_s,
                           .nebenSteuerelement = u"DBEditUr"_s, .index = u"LKZ"_s,
                           .zuordnungen = {{u"DBEditUr"_s, {u"Lkz"_s}}}}},
            .schliesstTrotzSpeicherfehler = true};
}
