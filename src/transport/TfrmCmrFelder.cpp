/*
 * Describes the CMR entry form as data: which control edits which field, where its box lies, what
 * the pickers fill in and which boxes must not stay empty. TfrmCmr passes CmrFelder and
 * CmrAuswahlen to its base class and uses CmrPruefung in its check. The lists are tied together by
 * strings alone: a picker finds its button and boxes by the control names given in CmrFelder, so a
 * name changed in one list has to change in the other. gefahrgutzeile and kasten27 build the two
 * parts whose boxes stand under heads.
 */
#include "transport/Cmr.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// The dangerous-goods row: no title, each box under a label of its own,
// which its messages name it by.
QList<Eingabefeld> gefahrgutzeile()
{
    struct Spalte
    {
        QString steuerelement;
        QString feld;
        QString beschriftung;
    };
    // The order here is the order of the columns; the control numbers do not rise with it,
    // DBEdit36 coming before DBEdit34.
    const Spalte spalten[] = {
        {u"DBEdit36"_s, u"CBUC"_s, u"UN- Nummer"_s},
        {u"DBEdit34"_s, u"CKLA"_s, u"Bez.  s.Nr.9"_s},
        {u"DBEdit35"_s, u"CZIF"_s, u"Gefahrzettelmuster-Nr."_s},
        {u"DBEdit37"_s, u"CADR"_s, u"Verp.-Gruppe"_s},
        {u"DBEdit46"_s, u"TUCode"_s, u"Tunnelbe- schränkungscode"_s},
    };
    const QString kasten = u"Gefahrgut"_s;
    QList<Eingabefeld> koepfe;
    QList<Eingabefeld> boxen;
    for (const Spalte &spalte : spalten) {
        // Head and box are added in the same pass, so entry n of koepfe belongs to entry n of
        // boxen. The label's name comes from the field: CBUC gives lblCBUC.
        koepfe << beschriftet(u"lbl"_s + spalte.feld, kasten, spalte.beschriftung);
        boxen << Eingabefeld{.steuerelement = spalte.steuerelement, .feld = spalte.feld, .kasten = kasten};
    }
    QList<Eingabefeld> felder = feldreihen::unterKoepfen(koepfe, {boxen}, {170, 1610, 1090, 1730});
    // The empty title on the first entry leaves the row untitled, while kasten still holds its
    // entries together. front() needs a list that is not empty, which the five columns provide.
    felder.front().kastentitel = QString();
    return felder;
}

// Box 27: the registrations and payloads of the vehicle and the trailer in
// a table, a line for each, under the heads of the registration and the
// payload; each box goes by its head and its line. Tab runs down the
// registrations first, then down the payloads.
QList<Eingabefeld> kasten27()
{
    using feldreihen::mitZeile;
    const QString kasten = u"27.  Amtl. Kennzeichen (Kfz, Anhänger), Nutzlast in kg (Kfz, Anhänger)"_s;
    const QString kennzeichen = u"Amtl. Kennzeichen"_s;
    const QString nutzlast = u"Nutzlast in kg"_s;
    const QString kfz = u"Kfz"_s;
    const QString anhaenger = u"Anhänger"_s;
    // Builds one box of the table. Its messages name it by head and line together, since either
    // alone fits two boxes.
    const auto edit = [&](const QString &name, const QString &feld, const QString &hilfe, const QString &kopf,
                          const QString &zeile, const QString &tabNach = {}) {
        return Eingabefeld{.steuerelement = name, .feld = feld, .kasten = kasten, .hilfe = hilfe,
                           .tabNach = tabNach, .bezeichnung = mitZeile(kopf, zeile)};
    };
    // The heads as wide as the boxes under them (their fields' sizes), so
    // that a head breaks over two lines rather than widening its boxes.
    const QList<Eingabefeld> koepfe{beschriftet(u"lbl27"_s, kasten, QString()),
                                    feldreihen::breit(beschriftet(u"lblKennzeichen27"_s, kasten, kennzeichen), 14),
                                    feldreihen::breit(beschriftet(u"lblNutzlast27"_s, kasten, nutzlast), 8)};
    const QString hKennzeichen = u"27. Amtliches Kennzeichen - "_s;
    const QString hNutzlast = u"27. Nutzlast in Kilogramm - "_s;
    // The first column holds the line captions, which is why koepfe starts with an empty head. The
    // boxes are listed line by line, 108, 110, 109, 111, and tabNach turns this into the order
    // 108, 109, 110, 111: 109 follows 108, 110 follows 109 and 111 follows 110.
    return feldreihen::unterKoepfen(
        koepfe,
        {{beschriftet(u"lblKfz27"_s, kasten, kfz),
          edit(u"DBEdit108"_s, u"C27_1"_s, hKennzeichen + u"(KFZ)"_s, kennzeichen, kfz),
          edit(u"DBEdit110"_s, u"C27_2"_s, hNutzlast + u"(KFZ)"_s, nutzlast, kfz, u"DBEdit109"_s)},
         {beschriftet(u"lblAnhaenger27"_s, kasten, anhaenger),
          edit(u"DBEdit109"_s, u"C27_3"_s, hKennzeichen + u"(Anhänger)"_s, kennzeichen, anhaenger, u"DBEdit108"_s),
          edit(u"DBEdit111"_s, u"C27_4"_s, hNutzlast + u"(Anhänger)"_s, nutzlast, anhaenger, u"DBEdit110"_s)}},
        {170, 2710, 880, 2840});
}

} // namespace

// The boxes of the CMR entry form in tab order, each at its ruling rectangle
// on the blank-paper form; the CMR number in the head, under the ellipse.
// The control names are stored in Memo_10 (the fixed fields), so they stay
// as they are.
QList<Eingabefeld> CmrFelder()
{
    using E = Eingabefeld;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    const QString k1 = u"1. Absender (Name, Anschrift, Land)"_s;
    const QString k2 = u"2. Empfänger (Name, Anschrift, Land)"_s;
    const QString k16 = u"16. Frachtführer (Name, Anschrift, Land)"_s;
    const QString k3 = u"3. Auslieferungsort des Gutes  (Ort, Land)"_s;
    const QString k4 = u"4. Ort und Tag des Übernahme des Gutes  (Ort, Land, Datum)"_s;
    const QString h3 = u"3. Auslieferungsort des Gutes - "_s;
    const QString h4 = u"4. Ort und Tag der Übernahme des Gutes - "_s;
    const QString k15 = u"15. Frachtanweisungen  (Frei, Unfrei)"_s;
    const QString k21 = u"21. Ausgefertigt  (in, am)"_s;
    const QString k24 = u"24. Gut empfangen  (am; Unterschrift und Stempel des Empfängers)"_s;
    const QString kGen = u"Benutzte Gen.-Nr."_s;
    // A tick box beside the previous entry: number 1 gives DBCheckBox1. The tick boxes share the
    // box kGen with the permit number, whose entry has to come first because it brings the
    // rectangle.
    auto genehmigung = [&](int nummer, const QString &feld, const QString &titel) {
        return E{.steuerelement = QStringLiteral("DBCheckBox%1").arg(nummer), .feld = feld, .kasten = kGen,
                 .art = jaNein(), .nebenVorigem = true, .beschriftung = titel};
    };

    QList<Eingabefeld> felder;
    // The rectangle gives left, top, right and bottom: box 1 ends at 370, where box 2 below it
    // starts, and at 1090, where the title lines of cmrKopfBauen start. The names run from DBEdit1
    // to DBEdit5 for C1_1 to C1_5, and the picker sbKunde1 fills them.
    felder << zeilen(reihe(1, u"C1_%1"_s, 1, 5), k1, {170, 120, 1090, 370}, mitUebernahme(k1), u"sbKunde1"_s,
                     Blaettern::NachOben);
    // Fits under the ellipse, whose rectangle in cmrKopfBauen has the same sides, 1540 and 2020,
    // and ends at 245.
    felder << E{.steuerelement = u"DBEdit45"_s, .feld = u"Nummer"_s,
                .kasten = u"CMR-Nummer  (nur für Druck auf weißem Papier)"_s, .platz = {1540, 245, 2020, 370},
                .hilfe = u"21. Ausgefertigt in"_s};
    felder << zeilen(reihe(6, u"C2_%1"_s, 1, 5), k2, {170, 370, 1090, 620}, mitUebernahme(k2), u"sbKunde2"_s);
    felder << zeilen(reihe(11, u"C16_%1"_s, 1, 5), k16, {1090, 370, 2020, 620}, mitUebernahme(k16),
                     u"sbSpedit16"_s);
    // Only the first entry of a box carries a rectangle; the next ones with the same kasten share
    // it. Box 4 uses the numbers 23 to 25 and box 17 after it 18 to 22, so the numbers say nothing
    // about the tab order.
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit16"_s, .feld = u"C3_1"_s, .kasten = k3, .platz = {170, 620, 1090, 790},
          .hilfe = h3 + u"ORT"_s},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"C3_2"_s, .kasten = k3, .hilfe = h3 + u"LAND"_s},
        E{.steuerelement = u"DBEdit23"_s, .feld = u"C4_1"_s, .kasten = k4, .platz = {170, 790, 1090, 960},
          .hilfe = h4 + u"ORT"_s},
        E{.steuerelement = u"DBEdit24"_s, .feld = u"C4_2"_s, .kasten = k4, .hilfe = h4 + u"LAND"_s},
        E{.steuerelement = u"DBEdit25"_s, .feld = u"C4_3"_s, .kasten = k4, .hilfe = h4 + u"DATUM"_s},
    };
    felder << zeilen(reihe(18, u"C17_%1"_s, 1, 5), u"17. Nachfolgende Frachtführer"_s, {1090, 620, 2020, 880},
                     u"17. Nachfolgende - (hier besteht eine Übernahmemöglichkeit"_s, u"sbSpedit17"_s);
    felder << zeilen(reihe(26, u"C5_%1"_s, 1, 3), u"5. Beigefügte Dokumente"_s, {170, 960, 1090, 1110},
                     u"5. Beigefügte Dokumente"_s);
    felder << zeilen(reihe(29, u"C18_%1"_s, 1, 5), u"18. Vorbehalte und Bemerkungen der Frachtführer"_s,
                     {1090, 880, 2020, 1110}, u"18. Vorbehalte und Bemerkungen der Frachtführer"_s);
    // The list shows several fields of the line table, so it has no field of its own. Its
    // rectangle is the one the four boxes of CmrPositionFelder fill together, from 170 to 2020.
    felder << E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"6. - 12.  Positionen"_s,
                .platz = {170, 1110, 2020, 1610}, .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen};
    felder << gefahrgutzeile();
    const QString k13 = u"13. Anweisungen des Absenders"_s;
    felder << zeilen(reihe(94, u"C13_%1"_s, 1, 4), k13, {170, 1730, 1090, 1950}, k13);
    const QString k20 = u"20. Besondere Vereinbarungen"_s;
    const QString k22 = u"22. Unterschrift und Stempel des Absenders"_s;
    const QString k23 = u"23. Unterschrift und Stempel des Frachtführers"_s;
    // In box 21 the rectangle belongs to the label lblIn21, as the first entry; what follows is
    // put in the same line by nebenVorigem or the matching argument of beschriftet.
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit101"_s, .feld = u"C15_1"_s, .kasten = k15, .platz = {170, 1990, 1090, 2120},
          .hilfe = u"15. Frachtzahlungsanweisungen - (Frei)"_s},
        E{.steuerelement = u"DBEdit102"_s, .feld = u"C15_2"_s, .kasten = k15,
          .hilfe = u"15. Frachtzahlungsanweisungen - (Unfrei)"_s},
        E{.steuerelement = u"DBEdit103"_s, .feld = u"C20_1"_s, .kasten = k20, .platz = {1090, 1990, 2020, 2120},
          .hilfe = k20},
        E{.steuerelement = u"DBEdit104"_s, .feld = u"C20_2"_s, .kasten = k20, .hilfe = k20},
        // Place and date each behind its label, which its messages name it by.
        beschriftet(u"lblIn21"_s, k21, u"in"_s, false, {170, 2120, 1440, 2205}),
        E{.steuerelement = u"DBEdit105"_s, .feld = u"C21_1"_s, .kasten = k21, .hilfe = u"21. Ausgefertigt in"_s,
          .nebenVorigem = true},
        beschriftet(u"lblAm21"_s, k21, u"am"_s, true),
        E{.steuerelement = u"DBEdit106"_s, .feld = u"C21_2"_s, .kasten = k21, .hilfe = u"21. Ausgefertigt am"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit38"_s, .feld = u"C22_1"_s, .kasten = u"22."_s, .platz = {170, 2205, 750, 2370},
          .hilfe = k22},
        E{.steuerelement = u"DBEdit39"_s, .feld = u"C22_2"_s, .kasten = u"22."_s, .hilfe = k22},
        E{.steuerelement = u"DBEdit40"_s, .feld = u"C23_1"_s, .kasten = u"23."_s, .platz = {750, 2205, 1440, 2370},
          .hilfe = k23},
        E{.steuerelement = u"DBEdit41"_s, .feld = u"C23_2"_s, .kasten = u"23."_s, .hilfe = k23},
        E{.steuerelement = u"DBEdit42"_s, .feld = u"C24_1"_s, .kasten = k24, .platz = {1440, 2120, 2020, 2370},
          .hilfe = u"24. Gut empfangen - Datum"_s},
        E{.steuerelement = u"DBEdit43"_s, .feld = u"C24_2"_s, .kasten = k24,
          .hilfe = u"24. Unterschrift und Stempel des Empfängers"_s},
        E{.steuerelement = u"DBEdit44"_s, .feld = u"C24_3"_s, .kasten = k24,
          .hilfe = u"24. Unterschrift und Stempel des Empfängers"_s},
    };
    felder << kasten27();
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit112"_s, .feld = u"GENNR"_s, .kasten = kGen, .platz = {170, 2840, 2020, 2900},
          .hilfe = u"Benutze Gen.-Nr."_s},
        genehmigung(1, u"NAT"_s, u"National"_s),
        genehmigung(2, u"BILAT"_s, u"Bilateral"_s),
        genehmigung(3, u"EG"_s, u"EG"_s),
        genehmigung(4, u"CEMT"_s, u"CEMT"_s),
    };
    return felder;
}

// Customers give name lines, street and town (no postcode, no country) and
// move on only when one was taken; forwarders their five name lines, moving
// on either way.
QList<Auswahlbindung> CmrAuswahlen()
{
    using A = Auswahlbindung;
    // The order matters: the picked fields go line by line into the five boxes, Name1 into the
    // first and Ort into the fifth. Both lists have five entries to match what edits returns.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    const QStringList spediteur{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Name4"_s, u"Name5"_s};
    // Names five boxes in a row: edits(6) gives DBEdit6 to DBEdit10, the lines of box 2.
    auto edits = [](int erstes) {
        QStringList namen;
        for (int i = 0; i < 5; ++i)
            namen << QStringLiteral("DBEdit%1").arg(erstes + i);
        return namen;
    };
    // The focus goes to the first line of another box: after the sender to DBEdit6 in box 2, after
    // the consignee to DBEdit11 in box 16, from there to DBEdit16 in box 3, and from box 17 to
    // DBEdit23 in box 4.
    return {
        A{.knopf = u"sbKunde1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit1"_s,
          .zuordnungen = zeilenweise(kunde, edits(1)), .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit6"_s},
        A{.knopf = u"sbKunde2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit6"_s,
          .zuordnungen = zeilenweise(kunde, edits(6)), .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit11"_s},
        A{.knopf = u"sbSpedit16"_s, .auswahl = u"AuswahlSpediteur"_s, .nebenSteuerelement = u"DBEdit11"_s,
          .zuordnungen = zeilenweise(spediteur, edits(11)), .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit16"_s,
          .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbSpedit17"_s, .auswahl = u"AuswahlSpediteur"_s, .nebenSteuerelement = u"DBEdit18"_s,
          .zuordnungen = zeilenweise(spediteur, edits(18)), .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit23"_s,
          .fokusAuchNachAbbruch = true},
    };
}

// Sender and consignee: each missing when its first two lines are empty.
Pruefung CmrPruefung()
{
    // alleLeer wants both fields empty, so a sender with C1_1 empty and C1_2 filled in passes. The
    // captions are the same as in TfrmCmr_Plausi, which ticks its entries by them.
    return {.punkte = {{u"1 Ausführer / Exporteur"_s, alleLeer({u"C1_1"_s, u"C1_2"_s})},
                       {u"2 Angaben"_s, alleLeer({u"C2_1"_s, u"C2_2"_s})}}};
}
