#include "orders/Auftrag.h"

#include "platform/db/TextFormat.h"

using namespace Qt::StringLiterals;

namespace {

using E = Eingabefeld;
constexpr Datenquelle zeile = Datenquelle::Positionen;

// A number field the product of others, divided by `teiler` (an empty value
// counts 0): it is derived, whatever is typed into it. Written as the field
// shows a number, so that showing it again finds nothing to change.
Feldtyp produkt(const QStringList &quellen, double teiler = 1)
{
    return berechnet(quellen, [=](const QStringList &werte) -> std::optional<QString> {
        double ergebnis = 1;
        for (const QString &wert : werte) {
            if (wert.trimmed().isEmpty()) {
                ergebnis = 0;
                continue;
            }
            const std::optional<double> zahl = db::parseNumber(wert);
            if (!zahl)
                return std::nullopt;
            ergebnis *= *zahl;
        }
        return db::formatNumber(ergebnis / teiler);
    });
}

E feldZeile(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
            Feldtyp art = Feldart::Edit, bool neben = false)
{
    return E{.steuerelement = name, .feld = feld, .kasten = kasten, .hilfe = hilfe, .art = art, .quelle = zeile,
             .nebenVorigem = neben};
}

} // namespace

Belegart::Positionsform AuftragPositionsform()
{
    const QString bezeichnung = u"Bezeichnung"_s;
    const QString preise = u"Preis und Gewichte"_s;
    const QString zoll = u"Zollangaben"_s;
    QList<E> felder{
        beschriftet(u"lblPos"_s, bezeichnung, u"Position:"_s),
        E{.steuerelement = u"dbedPos"_s, .feld = u"Pos"_s, .kasten = bezeichnung, .quelle = zeile, .nurLesen = true,
          .nebenVorigem = true},
        beschriftet(u"lblAnzahl"_s, bezeichnung, u"Anzahl:"_s),
        feldZeile(u"dbedAnzahl"_s, u"anzahl"_s, bezeichnung, u"Anzahl "_s, Feldart::Edit, true),
        beschriftet(u"lblVerpackung"_s, bezeichnung, u"Verpackung / Einheit"_s),
        feldZeile(u"dbedVerpackung"_s, u"Verpackung"_s, bezeichnung,
                  u"Verpackung / Einheit - (hier besteht eine Übernahmemöglichkeit)"_s, Feldart::Edit, true),
    };
    felder.last().auswahl = u"sbVerpackung"_s;
    for (int n = 1; n <= 16; ++n) {
        felder << feldZeile(u"dbedBez%1"_s.arg(n), u"bez%1"_s.arg(n), bezeichnung,
                            mitUebernahme(u"Bezeichnung für die Rechnung"_s));
    }
    felder << E{.steuerelement = u"cbPraefberech"_s, .feld = u"Praefberech"_s, .kasten = bezeichnung,
                .art = kontrollkaestchen(u"True"_s, u"False"_s), .quelle = zeile,
                .beschriftung = u"Präferenzberechtigt"_s};
    felder << QList<E>{
        beschriftet(u"lblEinzel"_s, preise, u"Einzel"_s),
        beschriftet(u"lblGesamt"_s, preise, u"Gesamt:"_s, true),
        beschriftet(u"lblPreis"_s, preise, u"Preis:"_s),
        feldZeile(u"dbedEinzpreis"_s, u"einzpreis"_s, preise, u"Einzelpreis"_s, Feldart::Edit, true),
        feldZeile(u"dbedQuersum"_s, u"quersum"_s, preise, u"Gesamtpreis "_s,
                  Feldart::Edit, true),
        beschriftet(u"lblNetto"_s, preise, u"Nettogewicht:"_s),
        feldZeile(u"dbedNetto"_s, u"netto"_s, preise, u"Nettogewicht / Einheit"_s, Feldart::Edit, true),
        feldZeile(u"dbedNettoges"_s, u"nettoges"_s, preise, u"Netto Gewicht / Gesamt"_s,
                  Feldart::Edit, true),
        beschriftet(u"lblBrutto"_s, preise, u"Bruttogewicht:"_s),
        feldZeile(u"dbedBrutto"_s, u"brutto"_s, preise, u"Brutto Gewicht / Einheit"_s, Feldart::Edit, true),
        feldZeile(u"dbedBruttoges"_s, u"bruttoges"_s, preise, u"Brutto Gewicht / Gesamt"_s,
                  Feldart::Edit, true),
    };
    felder << beschriftet(u"lblWaren"_s, zoll, u"Statistische Warennummer:"_s);
    felder << feldZeile(u"dbedWaren"_s, u"waren"_s, zoll, mitUebernahme(u"Statistische Warennummer"_s), Feldart::Edit,
                        true);
    felder.last().auswahl = u"sbWaren"_s;
    for (int n = 1; n <= 8; ++n)
        felder << feldZeile(u"dbedWabe%1"_s.arg(n), u"wabe%1"_s.arg(n), zoll,
                            u"Offizielle Bezeichnung  der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s);
    felder << QList<E>{
        beschriftet(u"lblUrland"_s, zoll, u"Ursprungsland:"_s),
        feldZeile(u"dbedUrland"_s, u"urland"_s, zoll,
                  u"Ursprungsland der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s, Feldart::Edit, true),
        beschriftet(u"lblBuland"_s, zoll, u"Herkunftsregion:"_s, true),
        feldZeile(u"dbedBuland"_s, u"buland"_s, zoll,
                  u"Herkunftsregion der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s, Feldart::Edit,
                  true),
        E{.steuerelement = u"cbBesMassEinheit"_s, .feld = u"BesMassEinheit"_s, .kasten = zoll,
          .art = kontrollkaestchen(u"True"_s, u"False"_s), .quelle = zeile, .beschriftung = u"Besondere Masseinheit"_s},
    };
    QList<Zuordnung> warentexte{{u"dbedWaren"_s, {u"waren"_s}}};
    for (int n = 1; n <= 8; ++n)
        warentexte << Zuordnung{u"dbedWabe%1"_s.arg(n), {u"bez%1"_s.arg(n)}};
    return {.name = u"frmPositionen"_s,
            .titel = u"Artikelpositionen"_s,
            .felder = felder,
            .auswahlen = {Auswahlbindung{.knopf = u"sbWaren"_s, .auswahl = u"AuswahlWarennummer"_s,
                                         .nebenSteuerelement = u"dbedWaren"_s, .zuordnungen = warentexte},
                          Auswahlbindung{.knopf = u"sbVerpackung"_s, .auswahl = u"AuswahlPackstueck"_s,
                                         .nebenSteuerelement = u"dbedVerpackung"_s,
                                         .zuordnungen = {{u"dbedVerpackung"_s, {u"bez"_s}}}}},
            .hilfebreite = 550};
}

Belegart::Positionsform AuftragPackform()
{
    const QString art = u"Packart"_s;
    const QString menge = u"Menge und Gewicht"_s;
    return {.name = u"frmAuftr_pk"_s,
            .titel = u"Packstücke"_s,
            .felder = {beschriftet(u"lblPackart"_s, art, u"Packart"_s),
                       E{.steuerelement = u"dbedPackart"_s, .feld = u"Packart"_s, .kasten = art,
                         .hilfe = mitUebernahme(u"Packart"_s), .auswahl = u"sbPackart"_s, .quelle = zeile,
                         .nebenVorigem = true},
                       beschriftet(u"lblBez"_s, art, u"Bezeichnung"_s),
                       feldZeile(u"dbedBez"_s, u"Bez"_s, art, u"Bezeichnung"_s, Feldart::Edit, true),
                       beschriftet(u"lblLaenge"_s, art, u"Länge"_s),
                       feldZeile(u"dbedLaenge"_s, u"Laenge"_s, art, u"Länge in cm"_s, Feldart::Edit, true),
                       beschriftet(u"lblBreite"_s, art, u"Breite"_s),
                       feldZeile(u"dbedBreite"_s, u"Breite"_s, art, u"Breite in cm"_s, Feldart::Edit, true),
                       beschriftet(u"lblHoehe"_s, art, u"Höhe"_s),
                       feldZeile(u"dbedHoehe"_s, u"Hoehe"_s, art, u"Höhe in cm"_s, Feldart::Edit, true),
                       beschriftet(u"lblM3"_s, menge, u"m³"_s),
                       // One package's volume in cubic metres from its centimetres.
                       feldZeile(u"dbedM3"_s, u"M3"_s, menge, u"m³"_s,
                                 produkt({u"Laenge"_s, u"Breite"_s, u"Hoehe"_s}, 1000000), true),
                       beschriftet(u"lblAnzahl"_s, menge, u"Anzahl"_s),
                       feldZeile(u"dbedAnzahl"_s, u"Anzahl"_s, menge, u"Anzahl"_s, Feldart::Edit, true),
                       beschriftet(u"lblNetto"_s, menge, u"Netto"_s),
                       feldZeile(u"dbedNetto"_s, u"Netto"_s, menge, u"Netto"_s, Feldart::Edit, true),
                       beschriftet(u"lblBrutto"_s, menge, u"Brutto"_s),
                       feldZeile(u"dbedBrutto"_s, u"Brutto"_s, menge, u"Brutto"_s, Feldart::Edit, true)},
            .auswahlen = {Auswahlbindung{.knopf = u"sbPackart"_s, .auswahl = u"AuswahlPackart"_s,
                                         .nebenSteuerelement = u"dbedPackart"_s,
                                         .zuordnungen = {{u"dbedPackart"_s, {u"packart"_s}},
                                                         {u"dbedBez"_s, {u"bez"_s}},
                                                         {u"dbedLaenge"_s, {u"laenge"_s}},
                                                         {u"dbedBreite"_s, {u"breite"_s}},
                                                         {u"dbedHoehe"_s, {u"hoehe"_s}}}}},
            .hilfebreite = 550};
}
