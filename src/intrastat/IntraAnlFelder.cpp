/*
 * Describes one goods line of the form as data: its input boxes, the lookups that fill them, some
 * decoration and the check for gaps. The parts are joined by strings alone. A box names its lookup
 * button in auswahl, a lookup writes to boxes by their steuerelement, and the check goes by the
 * names in feld, so a renamed control or field has to be changed in each of these places. Only the
 * boxes depend on the direction; lookups, decoration and check are the same for arrivals and
 * dispatches.
 */
#include "intrastat/Intrastat.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// The red mark of the boxes only the file needs.
Eingabefeld sternchen(const QString &name, const QString &kasten)
{
    return mitStil(beschriftet(name, kasten, u"*"_s, true),
                   {.schrift = u"MS Sans Serif"_s, .fett = true, .farbe = Qt::red});
}

} // namespace

// Boxes 6 to 19 of one line as they stand side by side on the paper form;
// what boxes 8 and 12 hold, and whether box 14 is asked, follow the
// direction.
QList<Eingabefeld> IntraAnlFelder(Intrastatrichtung richtung)
{
    using E = Eingabefeld;
    const auto P = Datenquelle::Positionen;
    const bool versendung = richtung == Intrastatrichtung::Versendung;
    const QString k6 = u"6 Warenbezeichnung"_s;
    const QString k8 = versendung ? u"8 Best.-Land/Urspr.-Reg."_s : u"8 Vers.-Land/Best.-Reg."_s;
    const QString k12 = versendung ? u"12 Einladehafen"_s : u"12 Entladehafen"_s;
    const QString kVerbund = u"Verbundenheit der Unternehmen"_s;
    const QString hilfe6 = mitUebernahme(k6);
    // Shorthand for an input box on the line's own data; without the last argument the box has no
    // lookup button. Place and flags are set afterwards on the entries that need them.
    auto zeile = [&](const QString &edit, const QString &feld, const QString &kasten, const QString &hilfe,
                     const QString &auswahl = {}) {
        return E{.steuerelement = edit, .feld = feld, .kasten = kasten, .hilfe = hilfe, .auswahl = auswahl,
                 .quelle = P};
    };
    QList<Eingabefeld> felder;
    const QStringList edits6{u"DBEdit1"_s,  u"DBEdit2"_s,  u"DBEdit3"_s,  u"DBEdit4"_s,
                             u"DBEdit5"_s,  u"DBEdit6"_s,  u"DBEdit20"_s, u"DBEdit21"_s,
                             u"DBEdit22"_s, u"DBEdit23"_s, u"DBEdit24"_s};
    // The control numbers have a gap while the field numbers run on: i = 5 pairs DBEdit6 with
    // int6_6, i = 6 pairs DBEdit20 with int6_7, and i = 10 ends with DBEdit24 on int6_11. The
    // names in the list must keep this order, or texts move to other lines of the box.
    for (int i = 0; i < edits6.size(); ++i) {
        E feld = zeile(edits6[i], u"int6_%1"_s.arg(i + 1), k6, hilfe6, u"sbWare"_s);
        // The first line alone carries the rectangle of box 6; the ten others share its title and
        // have no place of their own.
        if (i == 0)
            feld.platz = {170, 0, 1100, 620};
        felder << feld;
    }
    E land = zeile(u"DBEdit8"_s, u"int8_1"_s, k8,
                   mitUebernahme(versendung ? u"8 Bestimmungsland"_s : u"8 Versendungsland"_s), u"sbLand8"_s);
    // A place is left, top, right and bottom. Neighbours share their edges: box 7 ends at 1300
    // where this one starts, and the empty box 9 of IntraAnlSchmuck starts at 1750. Moving an edge
    // means moving the neighbour's too.
    land.platz = {1300, 0, 1750, 130};
    E region = zeile(u"DBEdit9"_s, u"int8_2"_s, k8,
                     mitUebernahme(versendung ? u"8 Ursprungsregion"_s : u"8 Bestimmungsregion"_s), u"sbRegion"_s);
    // Set beside the entry before it instead of having a place, so it has to follow the country
    // directly in the list below.
    region.nebenVorigem = true;
    E art = zeile(u"DBEdit10"_s, u"int10_1"_s, u"10 Art"_s, mitUebernahme(u"10 Art des Geschäfts"_s),
                  u"sbGeschaeft"_s);
    art.platz = {1100, 130, 1400, 260};
    E verkehr = zeile(u"DBEdit11"_s, u"int11_1"_s, u"11 V"_s, mitUebernahme(u"11 Verkehrszweig"_s), u"sbVerkehr"_s);
    verkehr.platz = {1400, 130, 1650, 260};
    // The port's help keeps its own wording.
    E hafen = zeile(u"DBEdit12"_s, u"int12_1"_s, k12,
                    versendung ? u"12 Einladehafen - (hier besteht eine Übernahmhemöglichkeit)"_s
                               : u"12 Entladehafen - (hier besteht eine Übernahmhemöglichkeit)"_s,
                    u"sbHafen"_s);
    hafen.platz = {1650, 130, 2020, 260};
    // This Int20_1 is read from the line, unlike the int20_1 of box 20 in IntraFelder, which does
    // not name the lines as its source.
    E verbund{.steuerelement = u"DBComboBox1"_s, .feld = u"Int20_1"_s, .kasten = kVerbund,
              .platz = {1100, 260, 2020, 370}, .art = festeListe({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}),
              .quelle = P};
    E ware = zeile(u"DBEdit13"_s, u"int13_1"_s, u"13 Warennummer"_s, u"13 Statistische Warennummer"_s);
    ware.platz = {1100, 370, 1500, 500};
    E ursprung = zeile(u"DBEdit14"_s, u"int14_1"_s, u"14 Urspr.-L"_s, mitUebernahme(u"14 Ursprungsland"_s),
                       u"sbLand14"_s);
    ursprung.platz = {1500, 370, 1750, 500};
    // The entry is hidden rather than left out, because the goods number lookup writes to DBEdit14
    // in both directions.
    ursprung.verborgen = versendung;
    E verfahren = zeile(u"DBEdit15"_s, u"int15_1"_s, u"15 Verfahren"_s, {});
    verfahren.platz = {1750, 370, 2020, 500};
    // Hidden in both directions, yet the field stays known to the form, and IntraAnlPruefung still
    // lists it.
    verfahren.verborgen = true;
    E masse = zeile(u"DBEdit16"_s, u"int16_1"_s, u"16 Eigenmasse in kg"_s, u"16 Eigenmasse in Kg"_s);
    masse.platz = {1100, 500, 1560, 620};
    E einheit = zeile(u"DBEdit17"_s, u"int17_1"_s, u"17 Besondere Maßeinheit"_s, u"17 Besondere Maßeinheit"_s);
    einheit.platz = {1560, 500, 2020, 620};
    E rechnung = zeile(u"DBEdit18"_s, u"int18_1"_s, u"18 Rechnungsbeitrag in vollen EUR"_s, u"18 Rechnungsbetrag"_s);
    rechnung.platz = {170, 620, 1100, 740};
    E wert = zeile(u"DBEdit19"_s, u"int19_1"_s, u"19 Stat. Wert in vollen EUR"_s, u"19 Statistischer Wert"_s);
    wert.platz = {1100, 620, 2020, 740};
    // The number is shown but cannot be typed over. Its place is in the top row although it comes
    // last in the list.
    E pos{.steuerelement = u"DBEdit7"_s, .feld = u"Pos"_s, .kasten = u"7 Positionsnr."_s,
          .platz = {1100, 0, 1300, 130}, .quelle = P, .nurLesen = true};

    // Each red mark comes right after the box it belongs to and repeats that box's title; for the
    // port both use k12, so they change together with the direction.
    felder << land << region << art << verkehr << sternchen(u"lblStern11"_s, u"11 V"_s) << hafen
           << sternchen(u"lblStern12"_s, k12) << verbund << sternchen(u"lblSternVerbund"_s, kVerbund) << ware
           << ursprung << verfahren << sternchen(u"lblStern15"_s, u"15 Verfahren"_s) << masse << einheit << rechnung
           << wert << pos;
    return felder;
}

// Each lookup posts the line whatever the clerk chose and, a row taken,
// moves on to the next box; the goods number also fills the description and the origin
// (hidden but kept in a dispatch).
QList<Auswahlbindung> IntraAnlAuswahlen()
{
    using A = Auswahlbindung;
    QList<Zuordnung> ware;
    const QStringList edits6{u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s,
                             u"DBEdit6"_s, u"DBEdit20"_s, u"DBEdit21"_s, u"DBEdit22"_s};
    // Nine of the eleven description lines are filled, bez1 to bez9. The list skips from DBEdit6
    // to DBEdit20, so bez7 goes to DBEdit20; DBEdit23 and DBEdit24 are not among the targets.
    for (int i = 0; i < edits6.size(); ++i)
        ware << Zuordnung{edits6[i], {u"bez%1"_s.arg(i + 1)}};
    ware << Zuordnung{u"DBEdit13"_s, {u"waren"_s}} << Zuordnung{u"DBEdit14"_s, {u"Land"_s}};
    // The focus targets form a chain: goods number to DBEdit8, then 9, 10, 11, 12 and 13. The
    // origin lookup is the exception and leaves the focus alone. A box added between two of these
    // needs the target of its predecessor changed.
    return {
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = u"DBEdit1"_s,
          .zuordnungen = ware, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit8"_s},
        A{.knopf = u"sbLand8"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit8"_s,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .startSteuerelement = u"DBEdit8"_s,
          .zuordnungen = {{u"DBEdit8"_s, {u"Lkz"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit9"_s},
        A{.knopf = u"sbRegion"_s, .auswahl = u"AuswahlBundesland"_s, .nebenSteuerelement = u"DBEdit9"_s,
          .index = u"Ulandi"_s, .startSteuerelement = u"DBEdit9"_s, .zuordnungen = {{u"DBEdit9"_s, {u"Ulandi"_s}}},
          .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit10"_s},
        A{.knopf = u"sbGeschaeft"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = u"DBEdit10"_s,
          .index = u"Geart"_s, .zuordnungen = {{u"DBEdit10"_s, {u"Geart"_s}}}, .fokus = FokusDanach::Ziel,
          .fokusZiel = u"DBEdit11"_s},
        A{.knopf = u"sbVerkehr"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit11"_s,
          .index = u"Vkzweig"_s, .zuordnungen = {{u"DBEdit11"_s, {u"Vkzweig"_s}}}, .fokus = FokusDanach::Ziel,
          .fokusZiel = u"DBEdit12"_s},
        A{.knopf = u"sbHafen"_s, .auswahl = u"AuswahlHafen"_s, .nebenSteuerelement = u"DBEdit12"_s,
          .index = u"Nummer"_s, .zuordnungen = {{u"DBEdit12"_s, {u"Nummer"_s}}}, .fokus = FokusDanach::Ziel,
          .fokusZiel = u"DBEdit13"_s},
        A{.knopf = u"sbLand14"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit14"_s,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .zuordnungen = {{u"DBEdit14"_s, {u"Lkz"_s}}},
          .fokus = FokusDanach::Unveraendert},
    };
}

// Box 9, which no line fills, and the note on the red marks.
QList<Formschmuck> IntraAnlSchmuck()
{
    // The empty box closes the top row between box 8 and the right edge at 2020. The note starts
    // at 740, where boxes 18 and 19 end.
    return {
        {.name = u"pnlKasten9"_s, .platz = {1750, 0, 2020, 130}, .art = Schmuckart::Leerkasten,
         .kasten = u"9 L.-bed."_s},
        {.name = u"pnlHinweis"_s,
         .platz = {170, 740, 2020, 800},
         .zeilen = {{u"* Nur bei Dateimeldung notwendig"_s,
                     {.schrift = u"MS Sans Serif"_s, .fett = true, .farbe = Qt::red}, u"lblHinweis"_s}}},
    };
}

// The empty check of a line; box 15, which the form does not show, is
// ticked but stops nothing, and box 8 sends the clerk to its country.
Pruefung IntraAnlPruefung()
{
    // Covers the plain case of one field that must not be empty; points with two fields or special
    // treatment are written out below.
    auto punkt = [](const QString &titel, const QString &feld) { return Pruefpunkt{titel, leer(feld)}; };
    // Box 6 is a gap only when its first two lines are both empty, so text in int6_3 alone does
    // not count. Box 8 is a gap as soon as either half is missing: a country without a region is
    // reported. Boxes 14 and the relationship of the companies have no point here, and the titles
    // do not follow the direction.
    return {.gruppe = u"Positionen"_s,
            .punkte = {{u"6 Warenbez."_s, alleLeer({u"int6_1"_s, u"int6_2"_s})},
                       {.beschriftung = u"8 Best.-Ursp.-Land"_s, .regel = einesLeer({u"int8_1"_s, u"int8_2"_s}),
                        .fokus = u"int8_1"_s},
                       punkt(u"10 Art des Gesch."_s, u"int10_1"_s),
                       punkt(u"11 Verkehrszweig"_s, u"int11_1"_s),
                       punkt(u"12 Einladehafen"_s, u"int12_1"_s),
                       punkt(u"13 Stat. Warennummer"_s, u"int13_1"_s),
                       {.beschriftung = u"15 Verfahren"_s, .regel = leer(u"int15_1"_s), .keineLuecke = true},
                       punkt(u"16 Eigenmasse"_s, u"int16_1"_s),
                       punkt(u"17 Bes. Maßeinheit"_s, u"int17_1"_s),
                       punkt(u"18 Rechnungsbetrag"_s, u"int18_1"_s),
                       punkt(u"19 Stat. Wert"_s, u"int19_1"_s)}};
}
