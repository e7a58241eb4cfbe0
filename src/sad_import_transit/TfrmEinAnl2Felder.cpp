#include "sad_import_transit/Einfuhranmeldung.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;

QString EinAnl2Kasten47()
{
    return u"47 Abgabenberechnung"_s;
}

QString EinAnl2Zusammenfassung()
{
    return u"Zusammenfassung"_s;
}

QString EinAnl2Steuerfeld(int spalte, int zeile)
{
    return u"DBEdit47_%1_%2"_s.arg(spalte).arg(zeile);
}

QString EinAnl2Zusammenfassungsfeld(int spalte, int zeile)
{
    return u"DBEdit48_%1_%2"_s.arg(spalte).arg(zeile);
}

namespace {

// Column heads over the edits of a box, each as wide as the edits below it
// (so many characters); the first on a line of its own.
QList<Eingabefeld> spaltenkoepfe(const QString &kasten, const QString &praefix,
                                 const QList<std::pair<QString, int>> &koepfe, const Papierplatz &platz = {})
{
    QList<Eingabefeld> zeile;
    for (int i = 0; i < koepfe.size(); ++i) {
        Eingabefeld kopf = beschriftet(praefix + QString::number(i + 1), kasten, koepfe[i].first, i > 0,
                                       i == 0 ? platz : Papierplatz{});
        kopf.maxZeichen = koepfe[i].second;
        zeile << kopf;
    }
    return zeile;
}

} // namespace

// The boxes of one import item in tab order, at their ruling rectangles in
// the item part of sheet 1 (form 0737): boxes 31 to 46, the eight tax lines
// of box 47 with their total, and the continuation sheet's summary.
QList<Eingabefeld> EinAnl2Felder()
{
    using E = Eingabefeld;
    const auto P = Datenquelle::Positionen;
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    const QString h31 = mitUebernahme(k31);
    const QString k33 = u"33 Warennummer"_s;
    const QString h33 = u"33 Statistische Warennummer - (Übernahmemöglichkeit über Feld 31)"_s;
    const QString k37 = u"37 Verfahren"_s;
    const QString h37 = mitUebernahme(u"37 Verfahren"_s);
    const QString k44 = u"44 Bes. Verm. / Vorg. Unterl./Besch. u. Genehm."_s;
    const QString h44 = u"44 Besondere Vermerke / Vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
    const QString k47 = EinAnl2Kasten47();
    const QString kZ = EinAnl2Zusammenfassung();

    QList<Eingabefeld> felder{
        E{.steuerelement = u"DBEdit2"_s, .feld = u"F31_1"_s, .kasten = k31, .platz = {220, 1110, 1230, 1450},
          .hilfe = h31, .auswahl = u"sbPackst"_s, .quelle = P},
    };
    for (int zeile = 2; zeile <= 9; ++zeile)
        felder << E{.steuerelement = u"DBEdit%1"_s.arg(zeile + 1), .feld = u"F31_%1"_s.arg(zeile), .kasten = k31,
                    .hilfe = h31, .auswahl = u"sbWare"_s, .quelle = P};
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit1"_s, .feld = u"POS"_s, .kasten = u"32 Positionsnr."_s,
          .platz = {1230, 1110, 1360, 1200}, .quelle = P, .nurLesen = true, .maxZeichen = 3},
        E{.steuerelement = u"DBEdit11"_s, .feld = u"F33_1"_s, .kasten = k33, .platz = {1360, 1110, 2040, 1200},
          .hilfe = h33, .quelle = P},
        E{.steuerelement = u"DBEdit12"_s, .feld = u"F33_2"_s, .kasten = k33, .hilfe = h33, .quelle = P,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit13"_s, .feld = u"F33_5"_s, .kasten = k33, .hilfe = h33, .quelle = P,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit14"_s, .feld = u"F33_4"_s, .kasten = k33, .hilfe = h33, .quelle = P,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit15"_s, .feld = u"F33_3"_s, .kasten = k33, .hilfe = h33, .quelle = P,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit16"_s, .feld = u"F34_1"_s, .kasten = u"34 Urspr.L.-Code"_s,
          .platz = {1360, 1200, 1580, 1285}, .hilfe = mitUebernahme(u"34 Ursprungsland-Code"_s),
          .auswahl = u"sbLand34"_s, .quelle = P},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"F35_1"_s, .kasten = u"35 Rohmasse"_s,
          .platz = {1580, 1200, 1880, 1285}, .hilfe = u"35 Rohmasse"_s, .quelle = P},
        E{.steuerelement = u"DBEdit18"_s, .feld = u"F36_1"_s, .kasten = u"36 Präferenz"_s,
          .platz = {1880, 1200, 2040, 1285}, .hilfe = mitUebernahme(u"36 Präferenz"_s), .auswahl = u"sbPraef"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit19"_s, .feld = u"F37_1"_s, .kasten = k37, .platz = {1360, 1285, 1580, 1370},
          .hilfe = h37, .auswahl = Verfahren2Knopf, .quelle = P},
        E{.steuerelement = u"DBEdit20"_s, .feld = u"F37_2"_s, .kasten = k37, .hilfe = h37, .auswahl = Verfahren2Knopf,
          .quelle = P, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit21"_s, .feld = u"F38"_s, .kasten = u"38 Eigenmasse"_s,
          .platz = {1580, 1285, 1880, 1370}, .hilfe = u"38 Eigenmasse"_s, .quelle = P},
        E{.steuerelement = u"DBEdit22"_s, .feld = u"F39_1"_s, .kasten = u"39 Kontingent"_s,
          .platz = {1880, 1285, 2040, 1370}, .hilfe = u"39 Kontingent"_s, .quelle = P},
        E{.steuerelement = u"DBEdit23"_s, .feld = u"F40_1"_s, .kasten = u"40 Summarische Anmeldung  / Vorpapier"_s,
          .platz = {1360, 1370, 2040, 1450}, .hilfe = u"40 Summarische Anmeldung / Vorpapier"_s, .quelle = P},
        E{.steuerelement = u"DBEdit24"_s, .feld = u"F41_1"_s, .kasten = u"41 Bes. Maßeinh."_s,
          .platz = {1360, 1450, 1650, 1530}, .hilfe = u"41 Besondere Maßeinheit"_s, .quelle = P},
        // Box 42 has the help text of box 41.
        E{.steuerelement = u"DBEdit25"_s, .feld = u"F42"_s, .kasten = u"42 Artikelpreis"_s,
          .platz = {1650, 1450, 2040, 1530}, .hilfe = u"41 Besondere Maßeinheit"_s, .quelle = P},
        E{.steuerelement = u"DBEdit26"_s, .feld = u"F44_1"_s, .kasten = k44, .platz = {220, 1450, 1360, 1705},
          .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit27"_s, .feld = u"F44_2"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit28"_s, .feld = u"F44_3"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit29"_s, .feld = u"F44_4"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit30"_s, .feld = u"F44_5"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit31"_s, .feld = u"F46"_s, .kasten = u"46 Statischer Wert"_s,
          .platz = {1650, 1620, 2040, 1705}, .hilfe = u"46 Statistischer Wert"_s, .quelle = P},
    };

    // Box 47: type, base, rate, amount and method of payment on eight lines,
    // the total under the amounts; the picture beside the heads brings the
    // lines into view. Each box goes by its column's head.
    // The base's head breaks at its soft hyphen to stay over its column.
    QList<Eingabefeld> koepfe47 = spaltenkoepfe(
        k47, u"lbl47_"_s,
        {{u"Art"_s, 5}, {u"Bemessungs\u00ADgrundlage"_s, 10}, {u"Satz"_s, 10}, {u"Betrag"_s, 11}, {u"ZA"_s, 2}},
        {220, 1705, 1130, 2140});
    koepfe47[0] = mitKastentitel(koepfe47[0], u"<span style=\"font-size: 10pt; font-weight: bold\">47 Abgaben-<br>"
                                              u"berechnung</span>"_s);
    felder << koepfe47;
    felder << E{.steuerelement = u"imgFeld47"_s, .feld = {}, .kasten = k47, .art = bild(), .nebenVorigem = true,
                .blaettern = Blaettern::KlickAuf, .blaetternAuf = 1000};
    const QList<std::pair<int, int>> steuerspalten{{1, 5}, {2, 10}, {3, 10}, {4, 11}, {5, 2}};
    for (int zeile = 1; zeile <= 8; ++zeile) {
        for (const auto &[spalte, zeichen] : steuerspalten) {
            E feld{.steuerelement = EinAnl2Steuerfeld(spalte, zeile), .feld = u"F47_%1_%2"_s.arg(spalte).arg(zeile),
                   .kasten = k47, .quelle = P, .nebenVorigem = spalte > 1};
            if (spalte == 2 || spalte == 3)
                feld.art.verlassen = EinAnl2Steuerregel(zeile, spalte == 3);
            // Lines 3 to 8 and the total take at most ten characters as
            // typed; a computed amount keeps what its field holds.
            if (spalte == 4 && zeile >= 3)
                feld.art.tippLaenge = 10;
            felder << feldreihen::benannt(feld, koepfe47[spalte - 1].beschriftung);
        }
    }
    felder << spaltenkoepfe(k47, u"lbl47Summe_"_s, {{QString(), 5}, {QString(), 10}, {u"Summe :"_s, 10}});
    felder << E{.steuerelement = u"DBEdit47_summ"_s, .feld = u"F47_summ"_s, .kasten = k47, .quelle = P,
                .nebenVorigem = true};
    felder.last().art.tippLaenge = 10;

    // The summary of the continuation sheet, entered on its first item, each
    // box going by its column's head. The summary panel goes without a title.
    QList<Eingabefeld> koepfeZ =
        spaltenkoepfe(kZ, u"lbl48_"_s, {{u"Art"_s, 5}, {u"Betrag"_s, 11}, {u"ZA"_s, 2}}, {1130, 1705, 2040, 2140});
    koepfeZ[0] = mitKastentitel(koepfeZ[0], QString());
    felder << koepfeZ;
    for (int zeile = 1; zeile <= 8; ++zeile) {
        for (int spalte = 1; spalte <= 3; ++spalte) {
            felder << feldreihen::benannt(E{.steuerelement = EinAnl2Zusammenfassungsfeld(spalte, zeile),
                                            .feld = u"F48_%1_%2"_s.arg(spalte).arg(zeile), .kasten = kZ,
                                            .quelle = P, .nebenVorigem = spalte > 1},
                                          koepfeZ[spalte - 1].beschriftung);
            if (spalte == 2)
                felder.last().art.verlassen = EinAnl2Zusammenfassungsregel(zeile - 1);
        }
    }
    felder << spaltenkoepfe(kZ, u"lbl48Summe_"_s, {{u"Summe:"_s, 5}});
    felder << E{.steuerelement = u"DBEditGSumme"_s, .feld = u"G_summe"_s, .kasten = kZ, .quelle = P,
                .nebenVorigem = true};
    felder.last().art.verlassen = EinAnl2Zusammenfassungsregel(8);
    return felder;
}

// The item's lookups, all on F9's release: packages and goods number into
// box 31 (the goods number fills boxes 33, 35 and 38 as well), the country
// of box 34, the preference clause (the line touched only when one is
// chosen), and the shared buttons of boxes 37, 40 and 44.
QList<Auswahlbindung> EinAnl2Auswahlen()
{
    using A = Auswahlbindung;
    const auto ziel = FokusDanach::Ziel;
    return QList<Auswahlbindung>{
        A{.knopf = u"sbPackst"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = u"DBEdit2"_s,
          .zuordnungen = {{u"DBEdit2"_s, {u"Anzahl"_s, u"packart"_s}, u"%1 %2"_s}}, .fokus = ziel,
          .fokusZiel = u"DBEdit3"_s},
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = u"DBEdit3"_s,
          .zuordnungen = zeilenweise({u"bez1"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"bez5"_s, u"bez6"_s, u"bez7"_s,
                                      u"bez8"_s, u"waren"_s, u"Waren2"_s, u"Waren3"_s, u"Waren4"_s, u"Waren5"_s,
                                      u"Brutto"_s, u"Netto"_s},
                                     {u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBEdit7"_s,
                                      u"DBEdit8"_s, u"DBEdit9"_s, u"DBEdit10"_s, u"DBEdit11"_s, u"DBEdit12"_s,
                                      u"DBEdit13"_s, u"DBEdit14"_s, u"DBEdit15"_s, u"DBEdit17"_s, u"DBEdit21"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit16"_s},
        A{.knopf = u"sbLand34"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit16"_s, .index = u"LKZ"_s,
          .zuordnungen = {{u"DBEdit16"_s, {u"LKZ"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit17"_s},
        A{.knopf = u"sbPraef"_s, .auswahl = u"AuswahlPraeferenz"_s, .nebenSteuerelement = u"DBEdit18"_s,
          .zuordnungen = {{u"DBEdit18"_s, {u"praefz"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit19"_s,
          .nurNachWahl = true},
        feld40Auswahl(u"DBEdit23"_s),
        feld44Information(u"DBEdit26"_s),
    } + feld37Auswahlen(u"DBEdit19"_s, u"DBEdit20"_s, u"DBEdit21"_s, false);
}
