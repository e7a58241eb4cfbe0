/*
 * Describes the entry form of one logistics position as data: which fields it has, in which box
 * and place they stand, and which selection lists fill them. Small helpers build the fields,
 * LogistikPositionFelder lays them out from top to bottom, and LogistikPositionAuswahlen says what
 * a chosen row writes and where the focus goes next. The two lists are tied by the button names
 * (sbWare, sbArt and so on) and by the control names made in posEdit, so a rename has to be made
 * on both sides.
 */
#include "orders/Logistik.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// Edits are named after their column: F31_1 becomes DBEditF31_1. Fields and selections both go
// through this helper, which keeps their control names equal.
QString posEdit(const QString &feld)
{
    return u"DBEdit"_s + feld;
}

// This text is the key of box 44 as well as its caption. LogistikPosition44Kasten hands it out so
// that code elsewhere can name the same box without repeating the wording; the longer-lived help
// text h44 is a separate string.
const QString logPos44 = u"Besondere Vermerke / Vorgelegte Unterlagen/ Bescheinugungen und Genehmigungen"_s;

Eingabefeld posFeld(const QString &name, const QString &kasten, const QString &hilfe, const QString &auswahl = {},
                 bool neben = false)
{
    return {.steuerelement = posEdit(name), .feld = name, .kasten = kasten, .hilfe = hilfe, .auswahl = auswahl,
            .quelle = Datenquelle::Positionen, .nebenVorigem = neben};
}

// A box of one line: its caption, then its edits.
QList<Eingabefeld> posKasten(const QString &titel, const QStringList &felder, const QString &hilfe,
                          const QString &auswahl = {})
{
    QList<Eingabefeld> f;
    // The first edit finds the list empty and starts the box; the following ones are placed beside
    // it.
    for (const QString &name : felder)
        f << posFeld(name, titel, hilfe, auswahl, !f.isEmpty());
    return f;
}

// `neben` defaults to true here, unlike in posFeld, so the first tick of a box has to pass false,
// as RET and F44_10 do.
Eingabefeld posHaken(const QString &name, const QString &kasten, const QString &titel, const Feldtyp &art,
                  bool neben = true)
{
    return {.steuerelement = u"DBCheckBox"_s + name, .feld = name, .kasten = kasten, .art = art,
            .quelle = Datenquelle::Positionen, .nebenVorigem = neben, .beschriftung = titel};
}

} // namespace

QString LogistikPosition44Kasten()
{
    return logPos44;
}

// The goods boxes 31 to 46 of one position and its statistical details.
QList<Eingabefeld> LogistikPositionFelder()
{
    const QString k31 = u"Packstücke und Warenbezeichnung"_s;
    const QString h31 = mitUebernahme(k31);
    const QString wert = u"Statistischer Wert in vollen DEM"_s;
    QList<Eingabefeld> f;
    Eingabefeld pos = posFeld(u"POS"_s, u"Positionsnr."_s, {});
    pos.nurLesen = true;
    pos.maxZeichen = 2;
    // The four numbers are left, top, right and bottom. A place is given to the first field of a
    // box; the later fields of that box carry none.
    pos.platz = {0, 0, 700, 100};
    f << pos;
    f << posFeld(u"F31_1"_s, k31, h31, u"sbPackstueck"_s);
    f.last().platz = {0, 100, 2100, 700};
    for (int n = 2; n <= 11; ++n)
        f << posFeld(u"F31_%1"_s.arg(n), k31, h31, u"sbWare"_s);
    f << posKasten(u"Warennummer"_s, {u"F33_1"_s},
                   u"Statistische Warennummer - (Übernahmemöglichkeit über Feld 31)"_s);
    f.last().platz = {700, 0, 1400, 100};
    f << posKasten(u"Ursprungsland - Code"_s, {u"F34_1"_s}, mitUebernahme(u"Ursprungsländer-Code"_s), u"sbLand34"_s);
    // Set before F34_2 is appended, because f.last() would then be the second edit of this box.
    f.last().platz = {1400, 0, 2100, 100};
    f << posFeld(u"F34_2"_s, u"Ursprungsland - Code"_s,
              u"Ursprungs-Bundesland - (hier besteht eine Übernahmemöglichkeit"_s, u"sbBundesland"_s, true);
    const QList<std::tuple<QString, QString, QString, QString>> zahlen{
        {u"F35_1"_s, u"Rohmasse"_s, u"Rohmasse der Ware"_s, {}},
        {u"F37_1"_s, u"Verfahren"_s, mitUebernahme(u"Verfahren"_s), u"sbVerfahren"_s},
        {u"F38"_s, u"Eigenmasse"_s, u"Eigenmasse der Ware"_s, {}},
        {u"F41_1"_s, u"Besondere Maßeinheit"_s, u"Besondere Masseinheit"_s, {}},
        {u"Bestland"_s, u"Best.-Land - Code"_s, mitUebernahme(u"Bestimmungsland-Code"_s), u"sbBestland"_s},
        {u"Rechnung"_s, u"Rechnungsbetrag"_s, wert, {}},
        {u"F46"_s, u"Statistischer Wert"_s, wert, {}},
    };
    int spalte = 0;
    for (const auto &[name, titel, hilfe, auswahl] : zahlen) {
        f << posFeld(name, titel, hilfe, auswahl);
        // Four columns of 525 fill the width of 2100. Rechnung has index 5, so x = (5 % 4) * 525 =
        // 525 and y = 700 + (5 / 4) * 100 = 800.
        const int x = (spalte % 4) * 525;
        const int y = 700 + (spalte / 4) * 100;
        f.last().platz = {x, y, x + 525, y + 100};
        // The procedure code has two edits in one box. The second is added after the place has
        // been set, and `spalte` counts boxes rather than fields, so it uses up no cell of the
        // grid.
        if (name == u"F37_1"_s)
            f << posFeld(u"F37_2"_s, titel, hilfe, auswahl, true);
        ++spalte;
    }
    const QString merkmale = u"RET-EXP / Währung"_s;
    f << posHaken(u"RET"_s, merkmale, u"RET-EXP"_s, kontrollkaestchen(u"True"_s, u"False"_s), false);
    // The seven boxes above leave the eighth cell free, at x = 3 * 525 = 1575 and y = 800. The
    // ticks occupy it, so a further entry in `zahlen` would land on top of them.
    f.last().platz = {1575, 800, 2100, 900};
    f << posHaken(u"DM"_s, merkmale, u"DM"_s, kontrollkaestchen(u"True"_s, u"False"_s))
      << posHaken(u"EURO"_s, merkmale, u"EURO"_s, kontrollkaestchen(u"True"_s, u"False"_s));
    f << posKasten(u"Art d. Gesch."_s, {u"Art"_s}, mitUebernahme(u"Art des Geschäfts"_s), u"sbArt"_s);
    // This row is divided into three boxes of 700 instead of four of 525.
    f.last().platz = {0, 900, 700, 1000};
    f << posKasten(u"VKZweig"_s, {u"Verkehr"_s}, mitUebernahme(u"Verkehrszweig"_s), u"sbVerkehr"_s);
    f.last().platz = {700, 900, 1400, 1000};
    f << posKasten(u"Einladehafen"_s, {u"Hafen"_s}, mitUebernahme(u"Einladehafen bzw. Entladehafen"_s), u"sbHafen"_s);
    f.last().platz = {1400, 900, 2100, 1000};

    // Box 44 of a further position; each declaration ticked takes a pair of
    // its lines (the family's hook).
    const QString h44 = u"Besondere Vermerke / Vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
    // The two declarations use "i" and "n" where RET, DM and EURO use "True" and "False". F44_10
    // opens the box and holds the place for F44_11 and the five edits that follow.
    f << posHaken(u"F44_10"_s, logPos44,
               u"Ich habe keine Kenntnis über eine rüstungstechnische Verwendung im Sinne von §5c AWV."_s,
               kontrollkaestchen(u"i"_s, u"n"_s), false);
    f.last().platz = {0, 1000, 2100, 1500};
    f << posHaken(u"F44_11"_s, logPos44,
                  u"Ich habe keine Kenntnis einer kerntechnischen Verwendug im Sinne von §5d AWV."_s,
               kontrollkaestchen(u"i"_s, u"n"_s), false);
    for (int n = 1; n <= 5; ++n)
        f << posFeld(u"F44_%1"_s.arg(n), logPos44, h44);
    return f;
}

QList<Auswahlbindung> LogistikPositionAuswahlen()
{
    using A = Auswahlbindung;
    const auto ziel = FokusDanach::Ziel;
    auto nach = [](const QString &name, const QString &spalte) { return Zuordnung{posEdit(name), {spalte}}; };
    // Origin and destination country use the same list and differ in button, edit and next focus.
    // The lambda captures `nach` and `ziel` by reference, which is fine as long as it is called
    // inside this function.
    auto land = [&](const QString &knopf, const QString &name, const QString &danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = posEdit(name), .index = u"Land"_s,
                 .listenordnung = u"Bez"_s, .zuordnungen = {nach(name, u"Land"_s)}, .fokus = ziel,
                 .fokusZiel = posEdit(danach)};
    };
    QList<Zuordnung> ware;
    // Shifted by one because F31_1 holds the packages: bez1 goes to F31_2 and bez8 to F31_9, while
    // F31_10 and F31_11 are not written.
    for (int n = 1; n <= 8; ++n)
        ware << nach(u"F31_%1"_s.arg(n + 1), u"bez%1"_s.arg(n));
    // The goods choice also writes code number, both masses, origin and unit, so it reaches beyond
    // box 31.
    ware << nach(u"F33_1"_s, u"waren"_s) << nach(u"F35_1"_s, u"Brutto"_s) << nach(u"F38"_s, u"Netto"_s)
         << nach(u"F34_1"_s, u"Land"_s) << nach(u"F41_1"_s, u"Einheit"_s);
    // The package choice joins count and kind with a blank, "10" and "Kartons" to "10 Kartons",
    // and AtaZahl later cuts at that blank. The procedure code is spread over two columns, so its
    // start row names both Verfnr1 and Verfnr2.
    return {
        A{.knopf = u"sbPackstueck"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = posEdit(u"F31_1"_s),
          .zuordnungen = {{.steuerelement = posEdit(u"F31_1"_s),
                           .spalten = {u"Anzahl"_s, u"bez"_s},
                           .muster = u"%1 %2"_s}}},
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = posEdit(u"F31_2"_s),
          .zuordnungen = ware, .fokus = ziel, .fokusZiel = posEdit(u"F34_1"_s)},
        land(u"sbLand34"_s, u"F34_1"_s, u"Hafen"_s),
        A{.knopf = u"sbBundesland"_s, .auswahl = u"AuswahlBundesland"_s, .nebenSteuerelement = posEdit(u"F34_2"_s),
          .index = u"Ulandi"_s, .zuordnungen = {nach(u"F34_2"_s, u"Ulandi"_s)}, .fokus = ziel,
          .fokusZiel = posEdit(u"F35_1"_s)},
        A{.knopf = u"sbVerfahren"_s, .auswahl = u"AuswahlVerfahrenscode"_s, .nebenSteuerelement = posEdit(u"F37_2"_s),
          .listenordnung = u"Einh37"_s,
          .zuordnungen = {nach(u"F37_1"_s, u"Verfnr1"_s), nach(u"F37_2"_s, u"Verfnr2"_s)}, .fokus = ziel,
          .fokusZiel = posEdit(u"F38"_s),
          .startZeile = {{u"Verfnr1"_s, posEdit(u"F37_1"_s)}, {u"Verfnr2"_s, posEdit(u"F37_2"_s)}},
          .aufDemBildschirm = QPoint(102, 180)},
        land(u"sbBestland"_s, u"Bestland"_s, u"Rechnung"_s),
        A{.knopf = u"sbArt"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = posEdit(u"Art"_s),
          .index = u"Geart"_s, .zuordnungen = {nach(u"Art"_s, u"Geart"_s)}, .fokus = ziel,
          .fokusZiel = posEdit(u"Verkehr"_s)},
        A{.knopf = u"sbVerkehr"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = posEdit(u"Verkehr"_s),
          .index = u"Vkzweig"_s, .zuordnungen = {nach(u"Verkehr"_s, u"Vkzweig"_s)}, .fokus = ziel,
          .fokusZiel = posEdit(u"Hafen"_s)},
        A{.knopf = u"sbHafen"_s, .auswahl = u"AuswahlHafen"_s, .nebenSteuerelement = posEdit(u"Hafen"_s),
          .index = u"Nummer"_s, .zuordnungen = {nach(u"Hafen"_s, u"Nummer"_s)}, .fokus = FokusDanach::Unveraendert},
    };
}
