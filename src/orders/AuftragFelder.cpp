/*
 * Describes the order form as data: its captions and edits, the lookups behind its buttons, the
 * columns and buttons of the positions' list and two further line groups. AuftragFelder gives the
 * entries in order, and one marked nebenVorigem relies on the entry before it. The parts are tied
 * together by plain strings: control names, made by dbed or given outright, are the targets in
 * AuftragAuswahlen, and a box name joins entries to their box. A renamed field, control or button
 * must therefore be changed in each function that mentions it.
 */
#include "orders/Auftrag.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

using E = Eingabefeld;
using Spalte = Belegart::Spalte;

// The edits of the order form are named after their fields ("dbedAufnr").
QString dbed(const QString &feld)
{
    // Only the first letter changes: "kunde1" gives "dbedKunde1", and "Belegnr" keeps its capital.
    // AuftragAuswahlen builds its targets with this too, which keeps them equal to the names of
    // the edits.
    return u"dbed"_s + feld.left(1).toUpper() + feld.mid(1);
}

// Edits on the fields `muster` with n from `von` to `bis`, one under the
// other in the box, each with the help text and the lookup button.
QList<E> reihe(const QString &muster, int von, int bis, const QString &kasten, const QString &hilfe,
               const QString &auswahl = {}, int seite = 0)
{
    // Both ends count: 1 to 5 gives five edits, 11 to 14 four. With `von` above `bis` the list
    // stays empty, which wieGedruckt cannot take.
    QList<E> felder;
    for (int n = von; n <= bis; ++n) {
        const QString feld = muster.arg(n);
        felder << E{.steuerelement = dbed(feld), .feld = feld, .kasten = kasten, .hilfe = hilfe, .auswahl = auswahl,
                    .seite = seite};
    }
    return felder;
}

// A caption and its edit on one line; the order-data boxes post the header
// when the clerk leaves one of their fields.
QList<E> beschriftetesFeld(const QString &titel, const QString &feld, const QString &kasten, const QString &hilfe,
                           const QString &auswahl = {}, Feldtyp art = Feldart::Edit, const QString &name = {})
{
    // Caption first, edit second: nebenVorigem sets the edit beside the entry before it,
    // wieGedruckt marks the caption as the box's first row, and AuftragFelder reaches the edit
    // with last(). `name` replaces the dbed name for controls called otherwise, such as
    // "dblcFrankatur".
    return {beschriftet(u"lbl"_s + feld, kasten, titel),
            E{.steuerelement = name.isEmpty() ? dbed(feld) : name, .feld = feld, .kasten = kasten, .hilfe = hilfe,
              .auswahl = auswahl, .art = art, .nebenVorigem = true, .verlassenBucht = true}};
}

const QString kEmpfaenger = u"Rechnungsempfänger"_s;
const QString kBeleg = u"Belegdaten"_s;
const QString kBestellung = u"Bestellung und Versand"_s;

// The box at its place on the printed invoice, given on its first row.
QList<E> wieGedruckt(QList<E> felder, const Papierplatz &platz)
{
    // first() needs at least one entry. The place reads left, top, right, bottom: {230, 850, 1180,
    // 1100} ends at x 1180, where the box of the customer's order begins.
    felder.first().platz = platz;
    return felder;
}

} // namespace

// "Rechnungskopf" laid out like the printed invoice (x and y in 0.1 mm on
// the A4 sheet): the recipient on the left beside the box of the document's
// data, the shipping address beside the box of the customer's order and the
// dispatch, the title with the pro-forma mark below them, and the
// forwarder, which the invoice does not print, beside the title.
QList<Eingabefeld> AuftragFelder()
{
    const QString kunde = u"Kunde - (hier besteht eine Übernahmemöglichkeit)"_s;
    QList<E> felder;
    felder << beschriftet(u"lblKunde"_s, kEmpfaenger, u"Kunde :"_s, false, {230, 500, 1180, 850});
    felder << reihe(u"kunde%1"_s, 1, 5, kEmpfaenger, kunde, u"sbKunde"_s);
    // The sixth line stands apart from the row because it holds the VAT number; the customer
    // lookup fills it from USTNR together with the five lines above.
    felder << beschriftet(u"lblKunde6"_s, kEmpfaenger, u"USt-Id.:"_s)
           << E{.steuerelement = dbed(u"kunde6"_s), .feld = u"kunde6"_s, .kasten = kEmpfaenger,
                .hilfe = u"Umsatzsteuer-ID - (hier besteht eine Übernahmemöglichkeit über die Kunden)"_s,
                .nebenVorigem = true};
    // The names of the country and the language (Auftragshaken); the codes
    // stay in hidden edits that the lookups write.
    felder << beschriftet(u"lblLand"_s, kEmpfaenger, u"Land:"_s)
           << E{.steuerelement = u"Edit1"_s, .kasten = kEmpfaenger, .nebenVorigem = true, .maxZeichen = 29};
    // Like Edit1 this edit names no field: it shows a name, while the code is kept by a hidden
    // edit below.
    felder << beschriftet(u"lblSprache"_s, kEmpfaenger, u"Sprache:"_s)
           << E{.steuerelement = u"Edit2"_s, .kasten = kEmpfaenger, .nebenVorigem = true, .maxZeichen = 29};
    // The lookups address these by control name, so they must exist although they are hidden.
    // "dbedSprache" is also the start control of the clause and payment lookups.
    felder << E{.steuerelement = dbed(u"land"_s), .feld = u"land"_s, .kasten = kEmpfaenger, .verborgen = true}
           << E{.steuerelement = dbed(u"sprache"_s), .feld = u"sprache"_s, .kasten = kEmpfaenger, .verborgen = true};
    felder << wieGedruckt(beschriftetesFeld(u"Belegnr.:"_s, u"Belegnr"_s, kBeleg, u"BelegNr."_s), {1180, 500, 1900, 850});
    // last() is the number's edit, not its caption, and only as long as this follows directly on
    // the line above.
    felder.last().nurLesen = true;
    // The firm's own VAT number beside the order's number.
    felder << beschriftet(u"lblUstNr"_s, kBeleg, u"USt-Id:"_s, true)
           << E{.steuerelement = u"DBEdit47"_s, .feld = u"Ustnr"_s, .kasten = kBeleg, .hilfe = u"BelegNr."_s,
                .quelle = Datenquelle::Parameter, .nurLesen = true, .nebenVorigem = true};
    felder << beschriftetesFeld(u"Auftragsnr.:"_s, u"aufnr"_s, kBeleg, u"AuftragsNr."_s);
    felder << beschriftetesFeld(u"Datum:"_s, u"Redatum"_s, kBeleg, u"Datum"_s);
    felder << beschriftetesFeld(u"Sachb.:"_s, u"sbearb"_s, kBeleg, u"Sachbearbeiter"_s, {},
                                auswahl({u"S_BEARB"_s, u"Name"_s, u"Name"_s, u"Name"_s}), u"dblcSachbearbeiter"_s);
    felder << beschriftetesFeld(u"Durchwahl:"_s, u"sbtel"_s, kBeleg, u"Durchwahl"_s);
    felder << beschriftetesFeld(u"Unser Zeichen:"_s, u"uz"_s, kBeleg, u"Unser Zeichen"_s);
    felder << wieGedruckt(beschriftetesFeld(u"Ihre Best.-Nr.:"_s, u"bnr"_s, kBestellung, u"BestellNr. des Kunden"_s),
                        {1180, 850, 1900, 1100});
    felder << beschriftetesFeld(u"vom:"_s, u"bnrvom"_s, kBestellung, u"Bestellung vom"_s);
    felder << beschriftetesFeld(u"Ihre Abteilung:"_s, u"bnrabt"_s, kBestellung, u"Abteilung des Kunden"_s);
    felder << beschriftetesFeld(u"Versandtag:"_s, u"vedatum"_s, kBestellung, u"Versandtag"_s);
    felder << beschriftetesFeld(u"Versandart :"_s, u"veart"_s, kBestellung,
                                u"Versandart - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbVersandart"_s);
    // The list shows the meaning beside the code and is keyed by the code. The binding of
    // sbVersandart moves the focus to "dblcFrankatur", so that name is used again in
    // AuftragAuswahlen.
    felder << beschriftetesFeld(u"Frankatur:"_s, u"frankatur"_s, kBestellung, u"Frankatur"_s, {},
                                auswahl({.tabelle = u"S_LIEFER"_s, .schluessel = u"Lieferb"_s, .anzeige = u"Bedeutung;Lieferb"_s,
                                         .klappbreite = 240}), u"dblcFrankatur"_s);
    felder << beschriftetesFeld(u"Währung :"_s, u"Waehrung"_s, kBestellung, u"Währung"_s);
    felder << wieGedruckt(reihe(u"vean%1"_s, 1, 5, u"Versandanschrift"_s,
                              u"Versandanschrift - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbVersandanschrift"_s),
                        {230, 850, 1180, 1100});
    // Right of the title and below the customer's order, this box closes the grid: the six places
    // cover x 230 to 1900 and y 500 to 1300 without a gap, so moving one edge means moving its
    // neighbour's too.
    felder << wieGedruckt(reihe(u"sped%1"_s, 1, 5, u"Spedition"_s,
                              u"Spedition - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbSpedition"_s),
                        {1180, 1100, 1900, 1300});
    E titel = mitStil(beschriftet(u"lblTitel"_s, u"Proforma"_s, u"RECHNUNG / INVOICE"_s, false, {230, 1100, 1180, 1300}),
                      Stil{.groesser = 4, .fett = true, .ohneUmbruch = true});
    titel.kastentitel = QString();
    // AuftragZuAusfuhr reads this field: with "J" in it, the amount on the export declaration
    // becomes "unentgeltlich".
    felder << titel
           << E{.steuerelement = u"cbProforma"_s, .feld = u"proforma"_s, .kasten = u"Proforma"_s, .art = jaNein(),
                .beschriftung = u"Proforma"_s};
    // "Artikelpositionen / Absummierung"
    felder << E{.steuerelement = u"DBGrid1"_s, .kasten = u"Artikelpositionen"_s, .art = Feldart::Positionsliste,
                .quelle = Datenquelle::Positionen, .seite = 1};
    // "Packdaten / Markierung": the packages' grid is a line group of its
    // own; its box is made here, so that it stands above the marks (the
    // caption is hidden, Auftragsformular).
    felder << E{.steuerelement = u"lblPackdaten"_s, .kasten = u"Packdaten"_s, .art = beschriftung(), .seite = 2};
    felder << reihe(u"mark%1"_s, 1, 10, u"Markierung"_s, u"Markierung"_s, {}, 2);
    // "Rechnungsklauseln"
    const QString klausel = u"Rechnungsklauseln - (hier besteht eine Übernahmemöglichkeit)"_s;
    // Fourteen lines in two rows, as the field names change from "reklau10" to "Reklau11". dbed
    // evens out the capital, so the controls run on from dbedReklau1 to dbedReklau14. The lookup
    // writes to the first ten alone.
    felder << reihe(u"reklau%1"_s, 1, 10, u"Rechnungsklauseln"_s, klausel, u"sbKlausel"_s, 3);
    felder << reihe(u"Reklau%1"_s, 11, 14, u"Rechnungsklauseln"_s, klausel, u"sbKlausel"_s, 3);
    // "Zahlungsbedingungen / Präferenzklauseln"
    felder << reihe(u"zabed%1"_s, 1, 5, u"Zahlungsbedingungen:"_s,
                    u"Zahlungsbedingungen - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbZahlung"_s, 4);
    felder << reihe(u"praef%1"_s, 1, 6, u"Präferenzklauseln:"_s,
                    u"Präferenzklauseln - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbPraeferenz"_s, 4);
    return felder;
}

// Builds the lists of target controls first, then pairs them with the columns of the lookups. Each
// call of zeilenweise gets two lists of equal length whose entries belong together by position, so
// a list that grows or changes its order needs its partner changed as well.
QList<Auswahlbindung> AuftragAuswahlen()
{
    QStringList kunde;
    for (int n = 1; n <= 6; ++n)
        kunde << dbed(u"kunde%1"_s.arg(n));
    QStringList spedition, versand, praeferenz, namen, texte, klauseln, zahlung, zeilen;
    for (int n = 1; n <= 5; ++n) {
        spedition << dbed(u"sped%1"_s.arg(n));
        versand << dbed(u"vean%1"_s.arg(n));
        zahlung << dbed(u"zabed%1"_s.arg(n));
        namen << u"Name%1"_s.arg(n);
    }
    for (int n = 1; n <= 6; ++n) {
        praeferenz << dbed(u"praef%1"_s.arg(n));
        texte << u"text%1"_s.arg(n);
    }
    for (int n = 1; n <= 10; ++n) {
        klauseln << dbed(u"reklau%1"_s.arg(n));
        zeilen << u"Zeile%1"_s.arg(n);
    }
    // By position: Strasse goes to kunde4, Ort to kunde5 and USTNR to kunde6.
    QList<Zuordnung> kundendaten =
        zeilenweise({u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s, u"USTNR"_s}, kunde);
    // Taking a customer also sets the order's language, and with it the start of the clause and
    // payment lookups.
    kundendaten << Zuordnung{dbed(u"sprache"_s), {u"sprache"_s}};
    // Clauses and payment terms come in the order's language.
    const QString sprache = dbed(u"sprache"_s);
    // The button names repeat those AuftragFelder gives its edits, except sbLand and sbSprache,
    // which no edit there mentions; they are tied to Edit1 and Edit2 instead. Payment takes five
    // of the ten Zeile columns, one for each zabed edit. A binding without fokus keeps the type's
    // default.
    return {
        Auswahlbindung{.knopf = u"sbKunde"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = dbed(u"kunde1"_s),
                       .zuordnungen = kundendaten,
                       .fokus = FokusDanach::Ziel,
                       .fokusZiel = dbed(u"aufnr"_s)},
        Auswahlbindung{.knopf = u"sbLand"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"Edit1"_s,
                       .index = u"Bez"_s, .zuordnungen = {{dbed(u"land"_s), {u"Lkz"_s}}}},
        Auswahlbindung{.knopf = u"sbSprache"_s, .auswahl = u"AuswahlSprache"_s, .nebenSteuerelement = u"Edit2"_s,
                       .zuordnungen = {{sprache, {u"Skz"_s}}}},
        Auswahlbindung{.knopf = u"sbVersandanschrift"_s, .auswahl = u"AuswahlVersandanschrift"_s,
                       .nebenSteuerelement = dbed(u"vean1"_s), .zuordnungen = zeilenweise(namen, versand)},
        Auswahlbindung{.knopf = u"sbVersandart"_s, .auswahl = u"AuswahlVerkehrszweig"_s,
                       .nebenSteuerelement = dbed(u"veart"_s), .zuordnungen = {{dbed(u"veart"_s), {u"Bez2"_s}}},
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"dblcFrankatur"_s, .nebenKnopf = 350},
        Auswahlbindung{.knopf = u"sbKlausel"_s, .auswahl = u"AuswahlKlausel"_s,
                       .nebenSteuerelement = dbed(u"reklau1"_s), .startSteuerelement = sprache,
                       .zuordnungen = zeilenweise(zeilen, klauseln)},
        Auswahlbindung{.knopf = u"sbZahlung"_s, .auswahl = u"AuswahlZahlung"_s,
                       .nebenSteuerelement = dbed(u"zabed1"_s), .startSteuerelement = sprache,
                       .zuordnungen = zeilenweise(zeilen.mid(0, 5), zahlung), .fokus = FokusDanach::Ziel,
                       .fokusZiel = dbed(u"praef1"_s)},
        Auswahlbindung{.knopf = u"sbSpedition"_s, .auswahl = u"AuswahlSpediteur"_s,
                       .nebenSteuerelement = dbed(u"sped1"_s), .zuordnungen = zeilenweise(namen, spedition),
                       .fokus = FokusDanach::Ziel, .fokusZiel = dbed(u"bnr"_s)},
        Auswahlbindung{.knopf = u"sbPraeferenz"_s, .auswahl = u"AuswahlPraeferenz"_s,
                       .nebenSteuerelement = dbed(u"praef1"_s), .zuordnungen = zeilenweise(texte, praeferenz)},
    };
}

QList<Belegart::Spalte> AuftragPositionsspalten()
{
    // The list shows two of the up to sixteen description lines. "Pos" is the stored number,
    // whereas seitenplan counts the printed positions afresh from 1, so the two can differ. The
    // last three columns give a field alone and leave the rest at its defaults.
    return {Spalte{u"Pos"_s, u"Pos."_s, 4},           Spalte{u"bez1"_s, u"Bezeichnung 1"_s, 24},
            Spalte{u"bez2"_s, u"Bezeichnung 2"_s, 24}, Spalte{u"anzahl"_s, u"Anz."_s, 6, u"#,##0.#"_s},
            Spalte{u"einzpreis"_s, u"Einzelpreis"_s, 10}, Spalte{u"quersum"_s, u"Gesamtpreis"_s, 10},
            Spalte{u"Verpackung"_s},                  Spalte{u"Praefberech"_s},
            Spalte{u"BesMassEinheit"_s}};
}

QList<Navigatorknopf> AuftragPositionsknoepfe()
{
    // The seven texts follow the order first, previous, next, last, add, delete, edit, as they do
    // in both line groups below; a text out of place would describe another button.
    return listenknoepfe(u"sbArtikel"_s,
                         {u"Erste Artikelposition"_s, u"Vorherige Artikelposition"_s, u"Nächste Artikelposition"_s,
                          u"Letzte Artikelposition"_s, u"Artikelposition hinzufügen"_s,
                          u"Aktuelle Artikelposition löschen"_s, u"Aktuelle Artikelposition bearbeiten"_s});
}

QList<Belegart::Zeilengruppe> AuftragZeilengruppen()
{
    // The calculation lines share page 1 with the positions, the packages page 2 with the marks.
    // "Packdaten" must match the box that lblPackdaten opens in AuftragFelder, or the packages
    // lose their place above the marks. The first grid leaves out "ken", by which AuftragZuAusfuhr
    // finds the "Endsumme" line. Designated initialisers must keep the order in which the members
    // are declared.
    return {
        {.tabelle = u"TEXTE"_s,
         .steuerelement = u"DBGrid2"_s,
         .kasten = u"Absummierung"_s,
         .seite = 1,
         .spalten = {Spalte{u"bez1"_s, u"Bezeichnug"_s, 30}, Spalte{u"quersum"_s, u"Beträge"_s, 20}},
         .knoepfe = listenknoepfe(u"sbTexte"_s,
                                  {u"Erste Berechnungsposition"_s, u"Vorherige Berechnungsposition"_s,
                                   u"Nächste Berechnungsposition"_s, u"Letzte Berechnungsposition"_s,
                                   u"Berechnungsposition Anhängen"_s, u"Aktuelle Berechnungsposition löschen"_s,
                                   u"Aktuelle Berechnungsposition bearbeiten"_s}),
         .bearbeitenLegtAn = true},
        {.tabelle = u"PACK"_s,
         .steuerelement = u"DBGrid3"_s,
         .kasten = u"Packdaten"_s,
         .seite = 2,
         .spalten = {Spalte{u"Pos"_s, u"Pos."_s, 4}, Spalte{u"Anzahl"_s}, Spalte{u"Bez"_s, u"Bezeichnung"_s},
                     Spalte{u"Laenge"_s, u"Länge"_s}, Spalte{u"Breite"_s}, Spalte{u"Hoehe"_s, u"Höhe"_s},
                     Spalte{u"M3"_s, u"CBM"_s, 0, u"0.000"_s}, Spalte{u"Brutto"_s, {}, 0, u"0.0"_s},
                     Spalte{u"Netto"_s, {}, 0, u"0.0"_s}},
         .knoepfe = listenknoepfe(u"sbPack"_s,
                                  {u"Erste position"_s, u"Vorherige Position"_s, u"Nächste Position"_s,
                                   u"Letzte Position"_s, u"Position hinzufügen"_s, u"Aktuelle Position löschen"_s,
                                   u"aktuelle Position bearbeiten"_s}),
         .formular = AuftragPackform()},
    };
}
