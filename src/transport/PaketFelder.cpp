#include "transport/Paket.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::unterKoepfen;
using feldreihen::zahlenfeld;

namespace {

// Leaving a box keeps the next one in the upper three quarters of the form.
constexpr Blaettern paketWeiter = Blaettern::ScrollDelta;

Eingabefeld paketEdit(int nummer, const QString &feld, const QString &kasten, const QString &hilfe,
                      const Papierplatz &platz = {}, bool neben = false)
{
    return {.steuerelement = u"DBEdit%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz,
            .hilfe = hilfe, .nebenVorigem = neben, .blaettern = paketWeiter};
}

Eingabefeld paketKaestchen(int nummer, const QString &feld, const QString &kasten, const QString &titel,
                           const QString &hilfe, const Papierplatz &platz = {}, bool neben = true)
{
    return {.steuerelement = u"DBCheckBox%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz,
            .hilfe = hilfe, .art = Feldart::Kontrollkaestchen, .nebenVorigem = neben, .blaettern = paketWeiter,
            .beschriftung = titel};
}

// The currency beside an amount in figures: "D" for "DEM", "E" for "EUR".
Eingabefeld paketWaehrung(int nummer, const QString &feld, const QString &kasten)
{
    return {.steuerelement = u"DBRadioGroup%1"_s.arg(nummer), .feld = feld, .kasten = kasten,
            .art = optionsgruppe({{u"DEM"_s, u"D"_s}, {u"EUR"_s, u"E"_s}}, 2), .nebenVorigem = true};
}

} // namespace

// The boxes of the card in tab order, laid out as the card has them:
// sender, addressee and the contents lines on the left, value, cash on
// delivery and bank on the right, the options and the posting boxes below.
// The control names are stored in Memo15_ (the fixed fields), so they stay
// as they are.
QList<Eingabefeld> PaketFelder()
{
    const QString absender = u"Name und Anschrift des Absenders"_s;
    const QString empfaenger = u"Name und Anschrift des Empfängers"_s;
    const QString wertZiffern = u"Wertangabe in Ziffern"_s;
    const QString nachnahmeZiffern = u"Nachnahmebetrag in Ziffern"_s;
    const QString inhalt = u"Inhalt"_s;
    const QString unzustellbar = u"Bei Unzustellbarkeit "_s;
    const QString einlieferung = u"Einlieferungsstelle / Einlieferungsdatum"_s;

    QList<Eingabefeld> felder;
    for (int zeile = 1; zeile <= 4; ++zeile) {
        felder << paketEdit(zeile, u"Von_%1"_s.arg(zeile), absender,
                            u"Name und Anschrift des Absenders - hier besteht eine Übernahmenöglichkeit"_s,
                            zeile == 1 ? Papierplatz{100, 100, 1100, 360} : Papierplatz{});
        felder.last().auswahl = u"sbKunde1"_s;
    }
    for (int zeile = 1; zeile <= 4; ++zeile) {
        felder << paketEdit(5 + zeile, u"An_%1"_s.arg(zeile), empfaenger, mitUebernahme(empfaenger),
                            zeile == 1 ? Papierplatz{100, 360, 1100, 570} : Papierplatz{});
        felder.last().auswahl = u"sbKunde2"_s;
    }

    felder << paketEdit(5, u"Wert_11"_s, u"Wertangabe (in Buchstaben)"_s, u"Wertangabe (in Buchstaben)"_s,
                        {1100, 100, 1650, 230})
           << mitKastentitel(zahlenfeld(paketEdit(10, u"Wert_21"_s, wertZiffern, wertZiffern, {1650, 100, 2100, 230})),
                            u"in Ziffern"_s)
           << paketWaehrung(1, u"DMEUR1"_s, wertZiffern)
           << paketEdit(11, u"Nachname_1"_s, u"Nachnamebetrag (in Buchstaben)"_s, u"Nachnahmebetrag in Buchstaben"_s,
                        {1100, 230, 1650, 360})
           << mitKastentitel(zahlenfeld(paketEdit(12, u"Nachname_2"_s, nachnahmeZiffern, nachnahmeZiffern,
                                                {1650, 230, 2100, 360})),
                            u"in Ziffern"_s)
           << paketWaehrung(2, u"DMEUR2"_s, nachnahmeZiffern)
           << paketEdit(13, u"Ktonr"_s, u"Postbankkonto Nr."_s, u"Postbank Konto-Nr"_s, {1100, 360, 1600, 465})
           << paketEdit(14, u"Blz"_s, u"Bankleitzahl"_s, u"Bankleitzahl"_s, {1600, 360, 2100, 465})
           << paketEdit(15, u"Kontoin"_s, u"Kontoinhaber"_s, u"Kontoinhaber"_s, {1100, 465, 1600, 570})
           << paketEdit(16, u"Postbank"_s, u"Postbank"_s, u"Postbank"_s, {1600, 465, 2100, 570});

    // The contents lines under their column titles, each line's five boxes
    // side by side (DBEdit17 to DBEdit21 the first line, and so on).
    const struct
    {
        const char16_t *feld;
        const char16_t *titel;
        const char16_t *hilfe;
        bool zahl;
    } spalten[] = {
        {u"Bez_", u"Bezeichnungs des inhalts / Anzahl der Gegenstände",
         u"Bezeichnung des Inhalts / Anzahl der Gegenstände - (hier besteht eine Übernahmemöglichkeit)", false},
        {u"Ur_", u"Ursprungsland d. Waren", u"Ursprungsland der Waren", false},
        {u"Zoll_", u"Zolltarifnr. (falls bekannt)", u"Zolltarif-Nr. der Waren (falls bekannt)", false},
        {u"Netto_", u"Nettogewicht", u"Nettogewicht", true},
        {u"Wert_", u"(Zoll)wert", u"Wert / Zollwert", true},
    };
    const int breiten[] = {30, 10, 10, 12, 12};
    QList<Eingabefeld> koepfe;
    for (int spalte = 0; spalte < 5; ++spalte) {
        koepfe << beschriftet(u"Label%1"_s.arg(spalte + 1), inhalt, QString::fromUtf16(spalten[spalte].titel));
        koepfe.last().maxZeichen = breiten[spalte];
    }
    koepfe.front().kastentitel = QString();
    QList<QList<Eingabefeld>> zeilen;
    for (int zeile = 1; zeile <= 6; ++zeile) {
        QList<Eingabefeld> boxen;
        for (int spalte = 0; spalte < 5; ++spalte) {
            Eingabefeld feld = paketEdit(12 + 5 * zeile + spalte,
                                         QString::fromUtf16(spalten[spalte].feld) + QString::number(zeile), inhalt,
                                         QString::fromUtf16(spalten[spalte].hilfe));
            if (spalten[spalte].zahl)
                feld = zahlenfeld(feld);
            if (spalte == 0)
                feld.auswahl = paketWarenKnopf;
            boxen << feld;
        }
        zeilen << boxen;
    }
    felder << unterKoepfen(koepfe, zeilen, {100, 570, 2100, 900});

    // The kind of contents and the service: their check boxes say it all.
    felder << mitKastentitel(paketKaestchen(1, u"W"_s, u"Art"_s, u"Warenmuster"_s, u"Warenmuster"_s,
                                           {100, 900, 1100, 980}, false),
                            QString())
           << paketKaestchen(2, u"Sc"_s, u"Art"_s, u"Schriftstücke"_s, u"Schriftstücke"_s)
           << paketKaestchen(3, u"G"_s, u"Art"_s, u"Geschenk"_s, u"Geschenk"_s)
           << mitKastentitel(paketKaestchen(4, u"P"_s, u"Dienst"_s, u"Premium"_s, u"Premium"_s,
                                           {100, 980, 1100, 1060}, false),
                            QString())
           << paketKaestchen(5, u"E"_s, u"Dienst"_s, u"Economy"_s, u"Economy"_s)
           << paketKaestchen(6, u"S"_s, u"Dienst"_s, u"See"_s, u"See"_s);

    felder << paketKaestchen(7, u"1"_s, unzustellbar, u"Unzustellbarkeitsanzeige an den Absender"_s,
                             u"Bei Unzustellabrkeit Unzustellbarkeitsanzeige an den Absender"_s,
                             {100, 1060, 1100, 1420}, false)
           << paketKaestchen(8, u"3"_s, unzustellbar, u"Rücksenden an den Absender"_s,
                             u"Bei Unzustellbarkeit an den Absender zurücksenden"_s, {}, false)
           << paketKaestchen(9, u"6"_s, unzustellbar, u"Nachsenden an den o. g. Empfänger"_s,
                             u"Bei Unzustellbarkeit an den oben genannten Empfänger nachsenden"_s, {}, false)
           << paketKaestchen(10, u"2"_s, unzustellbar, u"Preisgabe"_s, u"Preisangabe"_s, {}, false);
    // When to send back: "Sofort" leaves the days off, keeping them for a
    // change of mind. The groups write
    // their help themselves (PaketHaken).
    Feldtyp wann = optionsgruppe({{u"Sofort"_s, u"S"_s}, {u"Nach            Tagen"_s, u"N"_s}});
    wann.abhaengige = {u"DBEdit54"_s};
    wann.sperrtBei = {u"S"_s};
    wann.abhaengigeLeeren = false;
    // The days box stands in the gap of "Nach            Tagen", inside its
    // group, as on the paper card.
    Eingabefeld tage = paketEdit(54, u"Nach"_s, unzustellbar, u"Zurücksenden nach X Tagen"_s, {}, true);
    tage.inLuecke = std::pair{u"DBRadioGroup3"_s, 1};
    felder << Eingabefeld{.steuerelement = u"DBRadioGroup3"_s, .feld = u"4"_s, .kasten = unzustellbar, .art = wann,
                          .blaettern = paketWeiter}
           << tage
           << Eingabefeld{.steuerelement = u"DBRadioGroup4"_s, .feld = u"5"_s, .kasten = unzustellbar,
                          .art = optionsgruppe({{u"auf dem preiswertesten Weg"_s, u"P"_s},
                                                {u"auf dem Luftweg"_s, u"L"_s}}),
                          .nebenVorigem = true, .blaettern = paketWeiter};

    felder << paketEdit(47, u"Angabe"_s, u"Wertangabe in SZR"_s, u"Wertangabe in SZR"_s, {1100, 900, 1600, 1000})
           << paketEdit(55, u"Entspricht1"_s, u"Gesamtentgeld entspricht"_s, u"Wertangabe in SZR"_s,
                        {1600, 900, 2100, 1000})
           << paketEdit(48, u"Gewicht"_s, u"Bruttogewicht"_s, u"Bruttogewicht"_s, {1100, 1000, 1600, 1100})
           << paketEdit(49, u"Ent"_s, u"Entgelte"_s, u"Entgelte"_s, {1600, 1000, 2100, 1100})
           << paketEdit(50, u"Datum"_s, u"Datum "_s, u"Datum"_s, {1100, 1100, 2100, 1200})
           << paketEdit(51, u"Ein1"_s, einlieferung, einlieferung, {1100, 1200, 2100, 1420})
           << paketEdit(53, u"Ein2"_s, einlieferung, einlieferung)
           << paketEdit(52, u"Ein3"_s, einlieferung, einlieferung);
    return felder;
}

// The customer's three name lines and street into the sender's or the
// addressee's four lines (the town stays out); after a choice the focus
// goes on to the addressee or to the value in words. The goods number's
// lookup writes into the line the clerk is in (PaketHaken).
QList<Auswahlbindung> PaketAuswahlen()
{
    const QStringList kunde{u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s};
    return {
        Auswahlbindung{.knopf = u"sbKunde1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit1"_s,
                       .zuordnungen = zeilenweise(kunde, {u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit6"_s},
        Auswahlbindung{.knopf = u"sbKunde2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit6"_s,
                       .zuordnungen = zeilenweise(kunde, {u"DBEdit6"_s, u"DBEdit7"_s, u"DBEdit8"_s, u"DBEdit9"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit5"_s},
        Auswahlbindung{.knopf = paketWarenKnopf, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = u"DBEdit21"_s,
                       .fokus = FokusDanach::Unveraendert, .nurNachWahl = true},
    };
}

// Each point ticks its caption in the check dialog; a missing date is a
// gap without a caption. The focus then goes to the first empty box in the
// card's own order, which is not the order of the captions.
Pruefung PaketPruefung()
{
    Pruefung pruefung{
        .punkte = {
            {u"Name und Anschrift"_s, alleLeer({u"Von_1"_s, u"Von_2"_s})},
            {u"Empfänger"_s, alleLeer({u"An_1"_s, u"An_2"_s})},
            {u"Wertangabe"_s, einesLeer({u"Wert_11"_s, u"Wert_21"_s})},
            {u"Nachnamebetrag"_s, einesLeer({u"Nachname_1"_s, u"Nachname_2"_s})},
            {u"Konto-Nr."_s, leer(u"Ktonr"_s)},
            {u"Bankleitzahl"_s, leer(u"Blz"_s)},
            {u"Kontoinhaber"_s, leer(u"Kontoin"_s)},
            {u"Postbank"_s, leer(u"Postbank"_s)},
            {u"Wertangabe in SZR"_s, leer(u"Angabe"_s)},
            {u"Bruttogewicht"_s, leer(u"Gewicht"_s)},
            {u"Entgelte "_s, leer(u"Ent"_s)},
            {u"Unterschrift"_s, leer(u"Ein1"_s)},
            {u"Bezeichnung des Inhaltes"_s, leer(u"Bez_1"_s)},
            {u"Ursprungsland der Waren"_s, leer(u"Ur_1"_s)},
            {u"Nettogewicht"_s, leer(u"Netto_1"_s)},
            {u"Zollwert"_s, leer(u"Wert_1"_s)},
            {QString(), leer(u"Datum"_s)},
        },
    };
    for (const QString &feld : {u"Von_1"_s, u"An_1"_s, u"Wert_11"_s, u"Wert_21"_s, u"Nachname_1"_s, u"Nachname_2"_s,
                                u"Ktonr"_s, u"Blz"_s, u"Kontoin"_s, u"Postbank"_s, u"Bez_1"_s, u"Ur_1"_s,
                                u"Netto_1"_s, u"Wert_1"_s, u"Angabe"_s, u"Gewicht"_s, u"Ent"_s, u"Datum"_s,
                                u"Ein1"_s})
        pruefung.fokusfolge << leer(feld);
    return pruefung;
}
