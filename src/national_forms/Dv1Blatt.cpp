/*
 * Builds the input fields for the item sheet of a D.V.1 as one flat list whose order is the order
 * on the form. A table of Blattzeile rows is turned by zeileBauen into a caption, a side cell and
 * two goods columns each; a later pass gives the totals their computing rules, finding them by
 * field name. The column alignment is then applied, and only after it are the foreign currency
 * lines and the additional entries appended. Control names are made as "DBEdit" plus the field
 * name, and the conversion rules read and write by those names, so both must change together.
 */
#include "national_forms/Dv1Felder.h"

#include "national_forms/Dv1Werte.h"

#include "common/eingabe/Feldbezeichnung.h"
#include "common/eingabe/Feldreihen.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// One row of the back: its caption, the field beside it (a currency, a
// rate, a place) and the two goods columns, each with its help text.
struct Blattzeile
{
    // The order of the members matters: kastenzeile and several rows of the table fill them by
    // position. The last two have defaults, so an ordinary amount row can stop at hilfe.
    QString kasten;
    QString name;             // the caption's component name
    QString beschriftung;
    QString seitenfeld;       // empty: none
    QString seitenhilfe;
    QString seiteninhalt;     // what the field beside holds
    QString spalte1;
    QString spalte2;
    QString hilfe;
    bool summe = false;       // a total: red, computed
    // The row's name in messages where its caption does not say it alone
    // (the rate stands between its parentheses, its text stands above it).
    QString zeilenname = {};
};

// Each box of a row goes by what it holds, the currency or the goods of
// its column, on the row's name.
void benennen(Eingabefeld &edit, const Blattzeile &zeile, const QString &inhalt)
{
    // Exactly one of the two is set: inhalt alone for an ordinary row, or a complete bezeichnung
    // made from the content and zeilenname. zeilenname must therefore be filled before the row's
    // boxes are built.
    if (zeile.zeilenname.isEmpty())
        edit.inhalt = inhalt;
    else
        edit.bezeichnung = inhaltsbezeichnung(inhalt, ui::captionFromLabel(zeile.zeilenname));
}

Eingabefeld blattEdit(const Blattzeile &zeile, const QString &feld, const QString &hilfe, bool neben)
{
    // Every box of the rows reads from Positionen and pages by ScrollDelta unless the caller
    // changes it afterwards, as zeileBauen does for the rates. art is left at its default here,
    // which lets the totals receive theirs later.
    Eingabefeld edit{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = zeile.kasten, .hilfe = hilfe,
                     .quelle = Datenquelle::Positionen, .nebenVorigem = neben, .blaettern = Blaettern::ScrollDelta};
    if (zeile.summe)
        edit.stil = Stil{.farbe = Qt::red};
    return edit;
}

// Leaving a rate divides the invoice amounts of box 11 (a) by it into the
// rate's row, column 2 first, and posts the sheet; a quotient that is not
// above 0 leaves its box as it is.
Verlassensregel umrechnung(const Blattzeile &zeile)
{
    // The names are copied into the rule as strings, since it runs long after the row it was made
    // from is gone. They must match the control names given by blattEdit.
    const QString kurs = u"DBEdit"_s + zeile.seitenfeld;
    const QString ziel1 = u"DBEdit"_s + zeile.spalte1;
    const QString ziel2 = u"DBEdit"_s + zeile.spalte2;
    // For the row lbl11b, leaving DBEditDV11b_1 reads DBEditDV11a_2 for DBEditDV11b_3 and then
    // DBEditDV11a_1 for DBEditDV11b_2. The row lbl11c does the same with its own rate and boxes,
    // from the same two invoice amounts.
    return {.rechnen = [kurs, ziel1, ziel2](const Formtexte &texte) -> std::optional<Regelergebnis> {
                Regelergebnis folgen;
                if (const auto wert = dv1werte::umgerechnet(texte(u"DBEditDV11a_2"_s), texte(kurs)))
                    folgen.texte << std::pair{ziel2, *wert};
                if (const auto wert = dv1werte::umgerechnet(texte(u"DBEditDV11a_1"_s), texte(kurs)))
                    folgen.texte << std::pair{ziel1, *wert};
                // A result is returned even when neither quotient came out, with texte then empty;
                // the rule never answers with nullopt.
                return folgen;
            },
            .buchen = true};
}

QList<Eingabefeld> zeileBauen(const Blattzeile &zeile)
{
    // The caption cell is made even when its text is empty, as for lbl14d, so that each row has
    // the same four cells: caption, side cell, column 1, column 2.
    Eingabefeld beschriftung{.steuerelement = zeile.name, .kasten = zeile.kasten, .art = Feldart::Beschriftung,
                             .beschriftung = zeile.beschriftung, .maxZeichen = 60};
    if (zeile.summe)
        beschriftung.stil = Stil{.farbe = Qt::red};
    QList<Eingabefeld> felder{beschriftung};
    if (zeile.seitenfeld.isEmpty()) {
        // An empty caption takes the place of the missing side field; without it the two goods
        // columns would move one cell to the left. Its name is derived from the row's, for example
        // lbl12Frei, and so stays distinct from row to row.
        felder << Eingabefeld{.steuerelement = zeile.name + u"Frei"_s, .kasten = zeile.kasten,
                              .art = Feldart::Beschriftung, .nebenVorigem = true, .maxZeichen = 11};
    } else {
        Eingabefeld seite = blattEdit(zeile, zeile.seitenfeld, zeile.seitenhilfe, true);
        benennen(seite, zeile, zeile.seiteninhalt);
        // The rates convert when left; they keep the form where it is.
        if (zeile.seitenfeld.startsWith(u"DV11"_s)) {
            // Of the side fields in the table, DV11b_1 and DV11c_1 begin with DV11. The currency
            // field DVNeu1 and the places DVneu2 to DVneu5 do not, so they keep ScrollDelta and
            // get no conversion.
            seite.blaettern = Blaettern::Keins;
            seite.art.verlassen = umrechnung(zeile);
        }
        felder << seite;
    }
    // The columns come last and in this order, whatever their field names end in: in the rate rows
    // "Ware 1" is the _2 field and "Ware 2" the _3 field.
    for (const auto &[feld, ware] : {std::pair{zeile.spalte1, u"Ware 1"_s}, std::pair{zeile.spalte2, u"Ware 2"_s}}) {
        felder << blattEdit(zeile, feld, zeile.hilfe, true);
        benennen(felder.last(), zeile, ware);
    }
    return felder;
}

// A row of both columns of one box ("DV13a" gives DV13a_1 and DV13a_2).
Blattzeile kastenzeile(const QString &kasten, const QString &name, const QString &text, const QString &feld,
                       const QString &hilfe, const QString &seitenfeld = {}, const QString &seitenhilfe = {},
                       const QString &seiteninhalt = {})
{
    // Filled by position, with summe left false and zeilenname empty. "DV17" with side field
    // "DVneu2" gives DVneu2 beside the caption, then DV17_1 and DV17_2. Rows whose columns do not
    // end in _1 and _2 cannot be made here.
    return {kasten, name, text, seitenfeld, seitenhilfe, seiteninhalt, feld + u"_1"_s, feld + u"_2"_s, hilfe};
}

} // namespace

QStringList dv1Betragsfelder()
{
    // Boxes 11b and 11c have three fields because their _1 is the rate; it is listed along with
    // the amounts. These eight names do not fit the pattern of the loop below.
    QStringList felder{u"DV11a_1"_s, u"DV11a_2"_s, u"DV11b_1"_s, u"DV11b_2"_s, u"DV11b_3"_s,
                       u"DV11c_1"_s, u"DV11c_2"_s, u"DV11c_3"_s};
    // Each of these 21 names gives both columns, 42 fields, which with the eight above makes 50.
    // The totals DV12, DV18, DV23 and DV24 are among them. A box added to the table of rows does
    // not appear here by itself.
    for (const QString &kasten : {u"DV12"_s, u"DV13a"_s, u"DV13b"_s, u"DV13c"_s, u"DV14a"_s, u"DV14b"_s,
                                  u"DV14c"_s, u"DV14d"_s, u"DV15"_s, u"DV16"_s, u"DV17"_s, u"DV17a"_s, u"DV17b"_s,
                                  u"DV17c"_s, u"DV18"_s, u"DV19"_s, u"DV20"_s, u"DV21"_s, u"DV22"_s, u"DV23"_s,
                                  u"DV24"_s})
        felder << kasten + u"_1"_s << kasten + u"_2"_s;
    return felder;
}

QList<Eingabefeld> Dv1BlattFelder()
{
    // These texts are what ties fields to a box: each field carries one as its kasten. Keeping
    // them in one place makes sure that all rows of a box carry exactly the same text.
    const QString kopf = u"Ware (Pos.)"_s;
    const QString a = u"A. Grundlage der Berech- nung"_s;
    const QString b = u"B. Hinzu- Rech- nungen :"_s;
    const QString c = u"C. Abzüge: Kosten in nationaler Währung, die in A enthalten sind"_s;
    const QString fremd = u"*) wenn Beträge in Ausländischer Währung zu zahlen sind"_s;
    const QString angaben = u"Zusätzliche Angaben"_s;

    QList<Eingabefeld> f;
    // The heading row follows the same pattern as the rows below, caption, empty cell and two
    // columns, with the same widths of 60 and 11 for its first two cells. A fifth cell for the
    // customs office stands at its end.
    f << Eingabefeld{.steuerelement = u"lblWare"_s, .kasten = kopf, .art = Feldart::Beschriftung,
                     .beschriftung = u"Ware (Pos.) "_s, .maxZeichen = 60, .kastentitel = QString()};
    f << Eingabefeld{.steuerelement = u"lblWareFrei"_s, .kasten = kopf, .art = Feldart::Beschriftung,
                     .nebenVorigem = true, .maxZeichen = 11};
    // The last character of the field name becomes the number in the label: DV10_2 is called "Ware
    // 2 (Pos.)".
    for (const QString &feld : {u"DV10_1"_s, u"DV10_2"_s})
        f << Eingabefeld{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = kopf,
                         .hilfe = u"Ware (Position)"_s, .quelle = Datenquelle::Positionen, .nebenVorigem = true,
                         .blaettern = Blaettern::ScrollDelta, .maxZeichen = 11,
                         .bezeichnung = u"Ware %1 (Pos.)"_s.arg(feld.back())};
    f << Eingabefeld{.steuerelement = u"lblZollstelle"_s, .kasten = kopf, .art = Feldart::Beschriftung,
                     .nebenVorigem = true, .beschriftung = u"Vermerke der Zollstelle"_s};

    // The order here is the order on the form. The rows lbl11b and lbl11c are written out because
    // their _1 field is the rate, which puts the goods columns on _2 and _3; they also need a
    // zeilenname, as the caption ends in the words for the rate.
    const QList<Blattzeile> zeilen{
        {a, u"lbl11a"_s, u"11 (a) Nettopreis in der Rechnungswährung "_s, u"DVNeu1"_s, u"A) Währung"_s,
         u"Währung"_s, u"DV11a_1"_s, u"DV11a_2"_s, u"A) Netto-Preis in der Rechnungswährung"_s},
        {a, u"lbl11b"_s, u"Nettopreis in Nationaler Währung (Umrechnungskurs )"_s, u"DV11b_1"_s,
         u"A) Umrechnungskurs"_s, u"Umrechnungskurs"_s, u"DV11b_2"_s, u"DV11b_3"_s,
         u"A) Netto-Preis in nationaler Währung"_s, false, u"Nettopreis in Nationaler Währung"_s},
        {a, u"lbl11c"_s, u"(b) Mittelbare Zahlungen (siehe Feld 8b) (Umrechnungskurs )"_s, u"DV11c_1"_s,
         u"A) Umrechnungskurs"_s, u"Umrechnungskurs"_s, u"DV11c_2"_s, u"DV11c_3"_s, u"A) Mittelbare Zahlungen"_s,
         false, u"(b) Mittelbare Zahlungen (siehe Feld 8b)"_s},
        {.kasten = a, .name = u"lbl12"_s, .beschriftung = u"12 Summe A in Nationaler Währung "_s,
         .spalte1 = u"DV12_1"_s, .spalte2 = u"DV12_2"_s,
         .hilfe = u"A) Summe A - Netto-Preis(National) zzgl. Mittelbare Zahlungen)"_s, .summe = true},
        kastenzeile(b, u"lbl13a"_s, u"(a) Provisionen (ausgenommen Einkaufsprovisionen)"_s, u"DV13a"_s,
                    u"B) Provisionen"_s),
        kastenzeile(b, u"lbl13b"_s, u"(b) Maklerlöhne"_s, u"DV13b"_s, u"B) Maklerlöhne"_s),
        kastenzeile(b, u"lbl13c"_s, u"(c) Umschließungen und Verpackung"_s, u"DV13c"_s,
                    u"B) Umschließungen und Verpackung"_s),
        kastenzeile(b, u"lbl14a"_s, u"(a) In den eingeführten Waren enthaltene Materialien, Bestandteile und dergleichen"_s,
                    u"DV14a"_s, u"B) in den eingeführten Waren enthaltene Meteralien ..."_s),
        kastenzeile(b, u"lbl14b"_s,
                    u"(b) Bei der Herstellung der eingeführten Waren verwendete Werkzeuge, Matrizen, Gußformen "
                    u"und dergleichen"_s,
                    u"DV14b"_s, u"B) ´Bei der Herstellung der eingeführten Waren verwendete Werkzeuge ..."_s),
        kastenzeile(b, u"lbl14c"_s, u"(c) Bei der Herstellung der eingeführten Waren verbrauchte Materialien"_s,
                    u"DV14c"_s, u"B) Bei der Herstellung der eingeführten Waren verbrauchte Materialien"_s),
        kastenzeile(b, u"lbl14d"_s, {}, u"DV14d"_s, u"B) Für die Herstellung der eingeführten Waren notwendige Techniken ..."_s),
        kastenzeile(b, u"lbl15"_s, u"15 Lizenzgebühren (siehe Feld 9a)"_s, u"DV15"_s,
                    u"B) Lizenzgebühren (siehe Feld 9a)"_s),
        kastenzeile(b, u"lbl16"_s,
                    u"16 Erlöse aus Weiterverkäufen, sonstigen Überlassungen oder Verwendungen, die dem "
                    u"Verkäufer zugute kommen (siehe Feld 9b)"_s,
                    u"DV16"_s, u"B) Erlöse aus Weiterverkäufen, sonstige Überlassungen oder Verwendungen ..."_s),
        kastenzeile(b, u"lbl17"_s, u"17 Lieferungskosten bis (Ort des Verbringens)"_s, u"DV17"_s,
                    u"B) Lieferungskosten"_s, u"DVneu2"_s, u"B) Ort des Verbringens"_s, u"Ort des Verbringens"_s),
        kastenzeile(b, u"lbl17a"_s, u"(a) Beförderung"_s, u"DV17a"_s, u"B) Kosten der Beförderung"_s,
                    u"DVneu3"_s, u"B) Beförderung"_s, u"Angaben"_s),
        kastenzeile(b, u"lbl17b"_s, u"(b) Ladekosten und Behandlungskosten"_s, u"DV17b"_s,
                    u"B) Ladekosten und Behandlungskosten"_s),
        kastenzeile(b, u"lbl17c"_s, u"(c) Versicherung"_s, u"DV17c"_s, u"B) Kosten der Versicherung"_s,
                    u"DVneu4"_s, u"B) Versicherung"_s, u"Angaben"_s),
        {.kasten = b, .name = u"lbl18"_s, .beschriftung = u"18 Summe B"_s, .spalte1 = u"DV18_1"_s,
         .spalte2 = u"DV18_2"_s, .hilfe = u"B) Summe B - Summe aus den Feldern 14 - 17"_s, .summe = true},
        kastenzeile(c, u"lbl19"_s, u"19 Beförderungskosten nach Auskunft am Ort des Verbringens"_s, u"DV19"_s,
                    u"C) Beförderungskosten"_s, u"DVneu5"_s, u"C) Ort des Verbringens"_s, u"Ort des Verbringens"_s),
        kastenzeile(c, u"lbl20"_s,
                    u"20 Zahlungen für den Bau, die Errichtung, Montage, Instandhaltung oder technische "
                    u"Unterstützung nach der Einfuhr"_s,
                    u"DV20"_s, u"C) Zahlungen für den Bau, die Einrichtung, Montage ... nach der Einfuhr"_s),
        kastenzeile(c, u"lbl21"_s, u"21 Andere Zahlungen (Art)"_s, u"DV21"_s, u"C) Andere Zahlungen"_s),
        kastenzeile(c, u"lbl22"_s,
                    u"22 Zölle und Steuern, die in der Gemeinschaft wegen der Einfuhr oder des Verkaufs der "
                    u"Waren zu zahlen sind"_s,
                    u"DV22"_s,
                    u"C) Zölle und Steuern, die in der Gemeinschaft wegen der Einfuhr oder des Verkaufs ..."_s),
        {.kasten = c, .name = u"lbl23"_s, .beschriftung = u"23 Summe C"_s, .spalte1 = u"DV23_1"_s,
         .spalte2 = u"DV23_2"_s, .hilfe = u"C) Summe C - Summe aus den Feldern 19 - 22"_s, .summe = true},
        {.kasten = c, .name = u"lbl24"_s, .beschriftung = u"24 Angemeldeter Wert (A + B - C)"_s,
         .spalte1 = u"DV24_1"_s, .spalte2 = u"DV24_2"_s,
         .hilfe = u"Angemeldeter Wert - (Summe A + Summe B - Summe C)"_s, .summe = true},
    };
    // Long box texts stand on lines of their own above their rows.
    const QHash<QString, std::pair<QString, QString>> davor{
        {u"lbl13a"_s, {u"lbl13"_s, u"13 Kosten die für den Käufer entstanden sind"_s}},
        {u"lbl14a"_s,
         {u"lbl14"_s, u"14 Gegenstände und Leistungen, die vom Käufer unentgeltlich oder zu ermäßigten Preisen zur "
                      u"Verwendung im Zusammenhang mit der Herstellung und dem Verkauf zur Ausfuhr der eingeführten "
                      u"Waren geliefert werden. Die aufgeführten Werte sind ggf. entsprechend aufgeteilt."_s}},
        {u"lbl14d"_s,
         {u"lbl14dText"_s, u"(d) Für die Herstellung der eingeführten Waren notwendige Techniken, Entwicklungen, "
                           u"Entwürfe, Pläne und Skizzen, die außerhalb der Gemeinschaft erarbeitet wurden"_s}},
    };
    // Collects the name of the first cell of every row that has columns, starting with the heading
    // row. The long texts from davor are not entered, since they stand alone on their lines.
    QStringList zeilennamen{u"lblWare"_s};
    // Each row is copied because zeilenname may be filled in below, while zeilen itself is const.
    for (Blattzeile zeile : zeilen) {
        // The text must go into the list before its row to stand above it. Of the three rows found
        // here only lbl14d has no caption, so only it takes the text as its name; lbl13a and
        // lbl14a keep their own.
        if (const auto text = davor.constFind(zeile.name); text != davor.constEnd()) {
            f << Eingabefeld{.steuerelement = text->first, .kasten = zeile.kasten, .art = Feldart::Beschriftung,
                             .beschriftung = text->second, .maxZeichen = 90};
            // A row without a caption of its own goes by the text above it.
            if (zeile.beschriftung.isEmpty())
                zeile.zeilenname = text->second;
        }
        // Comes after the naming step, as zeileBauen reads zeilenname while it builds the boxes.
        f << zeileBauen(zeile);
        zeilennamen << zeile.name;
    }

    // The totals follow the amounts as they are typed.
    for (const QString &spalte : {u"_1"_s, u"_2"_s}) {
        // regelA takes the column as a number, while the other rules work with the suffix.
        // quellenA is the same for both columns, so this number is what tells DV12_1 from DV12_2.
        const int nummer = spalte == u"_1"_s ? 1 : 2;
        // Runs once all rows are in f, because it looks the totals up by field name and replaces
        // their art. DV24_1 draws on DV12_1, DV18_1 and DV23_1, which are totals themselves; the
        // order of these names is the order of w[0], w[1] and w[2].
        for (Eingabefeld &feld : f) {
            if (feld.feld == u"DV12"_s + spalte)
                feld.art = berechnet(dv1werte::quellenA(), dv1werte::regelA(nummer));
            else if (feld.feld == u"DV18"_s + spalte)
                feld.art = summe(dv1werte::hinzurechnungen(spalte));
            else if (feld.feld == u"DV23"_s + spalte)
                feld.art = summe(dv1werte::abzuege(spalte));
            else if (feld.feld == u"DV24"_s + spalte)
                feld.art = berechnet({u"DV12"_s + spalte, u"DV18"_s + spalte, u"DV23"_s + spalte},
                                     [](const QStringList &w) { return dv1werte::angemeldeterWert(w[0], w[1], w[2]); });
        }
    }

    // The amounts in foreign currency: three lines under their heads, each
    // box going by its column's.
    const QList<Eingabefeld> fremdkoepfe{
        Eingabefeld{.steuerelement = u"lblFremd"_s, .kasten = fremd, .art = Feldart::Beschriftung,
                    .beschriftung = u"Bezug"_s, .maxZeichen = 35},
        Eingabefeld{.steuerelement = u"lblBetrag"_s, .kasten = fremd, .art = Feldart::Beschriftung,
                    .beschriftung = u"Betrag"_s, .maxZeichen = 11},
        Eingabefeld{.steuerelement = u"lblKurs"_s, .kasten = fremd, .art = Feldart::Beschriftung,
                    .beschriftung = u"Umrechnungskurs"_s, .maxZeichen = 15},
    };
    QList<QList<Eingabefeld>> fremdzeilen;
    // One pass gives one line across the three columns: n = 2 makes DV25_2, DV26_2 and DV27_2.
    for (int n = 1; n <= 3; ++n) {
        const auto edit = [&](const QString &feld, const QString &hilfe) {
            return Eingabefeld{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = fremd, .hilfe = hilfe,
                               .quelle = Datenquelle::Positionen, .blaettern = Blaettern::ScrollDelta};
        };
        // The order must be that of fremdkoepfe, reference, amount, rate, since the boxes carry no
        // heading of their own.
        fremdzeilen << QList<Eingabefeld>{edit(u"DV25_%1"_s.arg(n), u"Bezug"_s),
                                          edit(u"DV26_%1"_s.arg(n), u"Betrag"_s),
                                          edit(u"DV27_%1"_s.arg(n), u"Umrechnungskurs"_s)};
    }
    // Done before the next two additions, so the foreign currency lines and the DV28 fields stay
    // outside this step. It relies on zeilennamen being complete, hence its place after the loop
    // over the rows.
    f = mitGleichenSpalten(f, zeilennamen);
    f << feldreihen::unterKoepfen(fremdkoepfe, fremdzeilen, {});
    // Unlike the goods columns these two do not set nebenVorigem, and both share one help text and
    // one box.
    for (const QString &feld : {u"DV28_1"_s, u"DV28_2"_s})
        f << Eingabefeld{.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = angaben,
                         .hilfe = u"Zusätzliche Angaben"_s, .quelle = Datenquelle::Positionen,
                         .blaettern = Blaettern::ScrollDelta};
    return f;
}
