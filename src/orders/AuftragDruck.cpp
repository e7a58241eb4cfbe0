/*
 * Describes the order's print as data and supplies the values that data alone cannot give.
 * AuftragDruck joins the dialog, the page head from seitenkopf, the body from koerper and the
 * caption columns by language. Before a run AuftragDruckhaken reads the firm's texts into a cache;
 * during it, wert answers positions by name and zeichnen adds the payment terms to the head. The
 * two sides meet only through names such as "Seite" or "Praeferenz1", so a name changed in the
 * layout has to change in wert too. Text heights are given in millimetres, while the x and y
 * positions use the layout's own finer units.
 */
#include "orders/Auftrag.h"

#include "common/dienste/Datensatzwerte.h"
#include "common/druck/Drucklauf.h"
#include "common/druck/Druckhaken.h"
#include "common/belegart/Druckpositionen.h"
#include "common/dienste/Tabelle_S_SP.h"
#include "common/dienste/Util.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"
#include "platform/print/Canvas.h"

#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

using P = Druckposition;
using B = Bedingung;
const QString arial = u"Arial"_s;
// The dialog's choice, the conditions below and the hook's wahlIndex call all use this name, so
// they stay in step.
const QString artWahl = u"rgAuswahl"_s;
const QString warenHaekchen = u"cbWarennummern"_s;
constexpr auto fett = print::FontStyle::Bold;
const print::FontStyles fettUnterstrichen = print::FontStyle::Bold | print::FontStyle::Underline;

// The kinds of the dialog's choice.
enum Art { Rechnung = 0, Bestaetigung = 1, Lieferschein = 2, Gutschrift = 3 };

// Conditions compare text, so the kind goes in as its number: the delivery note is "2". The enum's
// values therefore have to follow the order of the entries in AuftragDruck.
B beiArt(Art art)
{
    return {.art = B::Art::Gleich, .quelle = Quelle::Wert, .feld = artWahl, .wert = QString::number(art)};
}
B ohneLieferschein()
{
    return {.art = B::Art::Ungleich, .quelle = Quelle::Wert, .feld = artWahl, .wert = QString::number(Lieferschein)};
}
// "Filled" is expressed as unequal to the empty text.
B gefuellt(Quelle quelle, const QString &feld)
{
    return {.art = B::Art::Ungleich, .quelle = quelle, .feld = feld, .wert = QString()};
}

// The base of the small builders: the ones that follow take this item and change only where its
// text comes from.
P fest(const QString &text, int x, int y, double hoehe, print::FontStyles stil = fett)
{
    return {.quelle = Quelle::Text, .feld = text, .x = x, .y = y, .hoehe = hoehe, .schrift = arial, .stil = stil};
}
// The caption's rank travels as text in feld and counts from 1, so rank 5 is the fifth caption of
// the list.
P beschriftung(int rang, int x, int y, double hoehe, print::FontStyles stil = fett)
{
    P p = fest(QString::number(rang), x, y, hoehe, stil);
    p.quelle = Quelle::Beschriftung;
    return p;
}
// Here feld is a name that the hook's wert resolves, not the text to print.
P parameter(const QString &feld, int x, int y, double hoehe)
{
    P p = fest(feld, x, y, hoehe);
    p.quelle = Quelle::Wert;
    return p;
}
P linie(int x, int y, int x2, int y2)
{
    return {.x = x, .y = y, .eintrag = Eintrag::Linie, .x2 = x2, .y2 = y2};
}

// A row of an information box: the label, ": " and the value in the print
// font's face and style.
QList<P> kastenzeile(const P &label, const QString &feld, int y, Format format = Format::Text)
{
    // Place and height of the label are overwritten, so callers may pass zeros for them. The colon
    // stands at a fixed 1440, which lines up the values of both boxes whatever the width of the
    // label. The result is always label, colon, value in this order; the Ust-ID row relies on it
    // when it changes entry 2.
    P marke = label;
    marke.x = 1200;
    marke.y = y;
    marke.hoehe = 2.7;
    P doppelpunkt{.quelle = Quelle::Text, .feld = u": "_s, .x = 1440, .y = y, .hoehe = 2.7};
    P wert{.feld = feld, .x = 0, .y = y, .hoehe = 2.7, .format = format, .folgt = true};
    return {marke, doppelpunkt, wert};
}

// The head of every page: pictures, the firm, the recipient, the two
// information boxes, the shipping address, the title, the frame, payment
// terms, preference clause, the firm's footer and the page number.
QList<P> seitenkopf()
{
    QList<P> p;
    p << P{.quelle = Quelle::Text, .feld = u"Logo.Bmp"_s, .x = 230, .y = 150, .eintrag = Eintrag::Bild, .x2 = 430,
           .y2 = 350};
    // Marked optional, unlike the logo above. Its left edge at 1700 is the reason for the shorter
    // footer rule further down.
    p << P{.quelle = Quelle::Text, .feld = u"Bild.bmp"_s, .x = 1700, .y = 2650, .eintrag = Eintrag::Bild, .x2 = 1950,
           .y2 = 2900, .bildOptional = true};
    for (int n = 1; n <= 3; ++n)
        p << parameter(u"Kopf%1"_s.arg(n), 500, 150 + 70 * (n - 1), 5);
    p << parameter(u"Kopf4"_s, 230, 520, 2) << parameter(u"Kopf5"_s, 230, 540, 2);
    // Kopf5 moves the recipient down.
    for (int n = 1; n <= 6; ++n) {
        // Each recipient line is entered twice with opposite conditions, so that one of the two
        // prints. kunde2 stands at 610 when Kopf5 is empty and at 630 when it is filled.
        for (const bool mitKopf5 : {false, true}) {
            p << P{.feld = u"kunde%1"_s.arg(n), .x = 230, .y = 570 + 40 * (n - 1) + (mitKopf5 ? 20 : 0), .hoehe = 4,
                   .bedingung = {.art = mitKopf5 ? B::Art::Ungleich : B::Art::Gleich, .quelle = Quelle::Wert,
                                 .feld = u"Kopf5"_s, .wert = QString()},
                   .stil = fett};
        }
    }
    p << P{.x = 1180, .y = 560, .eintrag = Eintrag::Rechteck, .x2 = 1900, .y2 = 820};
    // The zeros are placeholders that kastenzeile replaces.
    const auto rang = [](int r) { return beschriftung(r, 0, 0, 2.7); };
    p << kastenzeile(rang(5), u"Belegnr"_s, 570);
    QList<P> ust = kastenzeile(fest(u"Ust-ID"_s, 0, 0, 2.7), u"Ustnr"_s, 605);
    // The tax number belongs to the firm and not to the order, so the value is taken from the hook
    // instead of the header.
    ust[2].quelle = Quelle::Wert;
    p << ust;
    p << kastenzeile(rang(3), u"aufnr"_s, 640) << kastenzeile(rang(9), u"Redatum"_s, 675, Format::Datum)
      << kastenzeile(rang(27), u"uz"_s, 710) << kastenzeile(rang(25), u"sbearb"_s, 745)
      << kastenzeile(rang(10), u"sbtel"_s, 780);
    // The shipping address where there is one.
    P versand = beschriftung(29, 230, 860, 2.5, fettUnterstrichen);
    // The caption and all five address lines depend on vean1 alone; with vean1 empty, the others
    // do not print even if filled.
    versand.bedingung = gefuellt(Quelle::Kopf, u"vean1"_s);
    p << versand;
    for (int n = 1; n <= 5; ++n)
        p << P{.feld = u"vean%1"_s.arg(n), .x = 230, .y = 900 + 40 * (n - 1), .hoehe = 4,
               .bedingung = gefuellt(Quelle::Kopf, u"vean1"_s)};
    p << P{.x = 1180, .y = 850, .eintrag = Eintrag::Rechteck, .x2 = 1900, .y2 = 1085};
    p << kastenzeile(rang(18), u"bnr"_s, 860) << kastenzeile(rang(32), u"bnrvom"_s, 895)
      << kastenzeile(rang(17), u"bnrabt"_s, 930) << kastenzeile(rang(31), u"vedatum"_s, 965)
      << kastenzeile(rang(30), u"veart"_s, 1000) << kastenzeile(rang(13), u"frankatur"_s, 1035);
    // The title by the kind; an invoice by its pro-forma mark.
    P proforma = fest(u"PROFORMA - RECHNUNG / PROFORMA - INVOICE"_s, 230, 1140, 5, fettUnterstrichen);
    proforma.bedingung = beiArt(Rechnung);
    // Both conditions must hold: the kind is an invoice and the mark is "J". The plain title asks
    // for "N", so the two never print over each other at their common place.
    proforma.zudem = {.art = B::Art::Gleich, .feld = u"proforma"_s, .wert = u"J"_s};
    P rechnung = beschriftung(24, 230, 1140, 5, fettUnterstrichen);
    rechnung.bedingung = beiArt(Rechnung);
    rechnung.zudem = {.art = B::Art::Gleich, .feld = u"proforma"_s, .wert = u"N"_s};
    p << proforma << rechnung;
    // The other three kinds need no second condition. Each pair gives the kind and the rank of its
    // title caption.
    for (const auto &[art, r] : {std::pair{Bestaetigung, 2}, std::pair{Lieferschein, 20}, std::pair{Gutschrift, 15}}) {
        P titel = beschriftung(r, 230, 1140, 5, fettUnterstrichen);
        titel.bedingung = beiArt(art);
        p << titel;
    }
    // The body's frame with its columns.
    p << P{.x = 230, .y = 1250, .eintrag = Eintrag::Rechteck, .x2 = 1900, .y2 = 2510};
    // These four lines divide the frame. The columns of positionskopf, packkopf and koerper are
    // placed by hand between them, so moving a line means moving the texts as well.
    for (const int x : {300, 1300, 1440, 1640})
        p << linie(x, 1250, x, 2510);
    // Payment terms (not on a delivery note) and the preference clause.
    P zahlung = beschriftung(33, 230, 2520, 2.5);
    zahlung.bedingung = gefuellt(Quelle::Kopf, u"zabed1"_s);
    zahlung.zudem = ohneLieferschein();
    p << zahlung;
    for (int n = 1; n <= 3; ++n) {
        // The hook builds each of the three lines from two header fields, but all of them depend
        // on praef1 being filled.
        P praef = parameter(u"Praeferenz%1"_s.arg(n), 230, 2600 + 30 * (n - 1), 2.5);
        praef.bedingung = gefuellt(Quelle::Kopf, u"praef1"_s);
        p << praef;
    }
    // The footer rule makes room for the second picture.
    P kurz = linie(230, 2700, 1600, 2700);
    // The hook answers "1" when the second picture could be read. The rule then ends at 1600,
    // short of the picture at 1700; otherwise it runs to the frame's edge at 1900.
    kurz.bedingung = {.art = B::Art::Gleich, .quelle = Quelle::Wert, .feld = u"Bild"_s, .wert = u"1"_s};
    P lang = linie(230, 2700, 1900, 2700);
    lang.bedingung = {.art = B::Art::Ungleich, .quelle = Quelle::Wert, .feld = u"Bild"_s, .wert = u"1"_s};
    p << kurz << lang;
    // Sixteen texts fill four columns row by row. Fuss6 falls in the second column of the second
    // row, at x 650 and y 2740.
    for (int n = 1; n <= 16; ++n)
        p << parameter(u"Fuss%1"_s.arg(n), 230 + 420 * ((n - 1) % 4), 2710 + 30 * ((n - 1) / 4), 2.5);
    p << P{.quelle = Quelle::Wert, .feld = u"Seite"_s, .x = 930, .y = 2870, .bedingung = {.art = B::Art::FolgeBlatt}};
    return p;
}

// The table headings of the two parts at y 0, with their rule.
QList<P> positionskopf()
{
    // The two price headings drop out on a delivery note, as do the values below them in koerper.
    P preis = parameter(u"Einzelpreiskopf"_s, 1445, 0, 3);
    preis.bedingung = ohneLieferschein();
    P gesamt = parameter(u"Gesamtpreiskopf"_s, 1650, 0, 3);
    gesamt.bedingung = ohneLieferschein();
    return {beschriftung(23, 240, 0, 3), beschriftung(14, 350, 0, 3), beschriftung(12, 1100, 0, 3),
            beschriftung(21, 1310, 0, 3), preis, gesamt, linie(230, 35, 1900, 35)};
}
QList<P> packkopf()
{
    // Packkopf is one long text for several columns, put together in the hook; the other headings
    // stand by themselves.
    return {beschriftung(23, 240, 0, 3), parameter(u"Packkopf"_s, 350, 0, 3), beschriftung(8, 1310, 0, 3),
            beschriftung(7, 1445, 0, 3), beschriftung(22, 1650, 0, 3), linie(230, 35, 1900, 35)};
}

// The body's lines at y 0, in the print font bold 3.3 mm.
P zeilenwert(const QString &name, int x, Ausrichtung ausrichtung = Ausrichtung::Links, Format format = Format::Text)
{
    return {.quelle = Quelle::Wert, .feld = name, .x = x, .y = 0, .hoehe = 3.3, .ausrichtung = ausrichtung,
            .format = format, .stil = fett};
}
P zahl(const QString &name, int x, int nachkomma)
{
    // Right aligned, so x is the right edge of the number and the decimals line up.
    P p = zeilenwert(name, x, Ausrichtung::Rechts, Format::Gerundet);
    p.nachkomma = nachkomma;
    return p;
}
B ken(const QString &wert)
{
    return {.art = B::Art::Genau, .quelle = Quelle::Wert, .feld = u"ken"_s, .wert = wert};
}

// The body: 33 units a line from y 1300, a line below 2470 beginning the
// next page under the heading of the table it belongs to. Each position with
// its description lines and, ticked, its goods number; the calculation
// lines with their rules, which stay under the line above; the package
// table, beginning on a page of its own when it would start at 2420 or
// lower, else under its heading where the lines above end; the marks and
// clauses without a heading.
Zeilenbereich koerper()
{
    // The limit is given as the lower edge of the last line, 2470 + 33 = 2503, which stays inside
    // the frame's bottom at 2510. With plain lines from 1300 the last one on a page starts at
    // 2455, the 36th; the next would start at 2488 and goes to a new page.
    constexpr int zeilenabstand = 33;
    constexpr int letzteZeile = 2470;
    constexpr auto rechts = Ausrichtung::Rechts;
    P einzel = zeilenwert(u"einzpreis"_s, 1620, rechts, Format::Betrag);
    einzel.bedingung = ohneLieferschein();
    P gesamt = zeilenwert(u"quersum"_s, 1870, rechts, Format::Betrag);
    gesamt.bedingung = ohneLieferschein();
    P anzahl = zahl(u"anzahl"_s, 1420, 0);
    // zahl sets the rounded format; a quantity is printed as a whole number instead.
    anzahl.format = Format::Ganzzahl;
    Zeilentabelle positionen{
        .tabelle = u"ARTIKE"_s,
        .zeilen = {{.posten = {zeilenwert(u"Zeile"_s, 280, rechts), zeilenwert(u"bez1"_s, 310),
                               zeilenwert(u"Verpackung"_s, 1100), anzahl, einzel, gesamt}}},
        .kopf = positionskopf(),
    };
    // The descriptions bez2 to bez16 get a row each, and an empty one takes no space, so a
    // position is only as tall as its text.
    for (int n = 2; n <= 16; ++n)
        positionen.zeilen << Tabellenzeile{.posten = {zeilenwert(u"bez%1"_s.arg(n), 310)}, .leerAuslassen = true};
    // The tick is compared as text, "1" standing for ticked. The row's content comes from the
    // hook, which joins two fields of the position.
    positionen.zeilen << Tabellenzeile{
        .posten = {zeilenwert(u"Warennummer"_s, 310)},
        .bedingung = {.art = B::Art::Gleich, .quelle = Quelle::Wert, .feld = warenHaekchen, .wert = u"1"_s}};
    // Exactly one kind of row fits each calculation line: a single rule, a double rule, or for any
    // other ken the text with its amount. The amount is printed as the stored text, since the
    // calculation has already formatted it. On a delivery note the whole table is left out.
    const Zeilentabelle berechnung{
        .tabelle = u"TEXTE"_s,
        .zeilen = {{.posten = {linie(1660, 16, 1880, 16)}, .bedingung = ken(u"Strich1"_s), .haengt = true},
                   {.posten = {linie(1660, 10, 1880, 10), linie(1660, 20, 1880, 20)},
                    .bedingung = ken(u"Strich2"_s),
                    .haengt = true},
                   {.posten = {zeilenwert(u"bez1"_s, 1260, rechts), zeilenwert(u"quersum"_s, 1870, rechts)},
                    .sonst = true}},
        .kopf = positionskopf(),
        .abstandDanach = 44,
        .bedingung = ohneLieferschein(),
    };
    // Volume shows three decimals and the weights one.
    const Zeilentabelle packstuecke{
        .tabelle = u"PACK"_s,
        .zeilen = {{.posten = {zeilenwert(u"Pos"_s, 280, rechts), zeilenwert(u"Anzahl"_s, 380, rechts),
                               zeilenwert(u"Bez"_s, 430), zeilenwert(u"Laenge"_s, 1000, rechts),
                               zeilenwert(u"Breite"_s, 1130, rechts), zeilenwert(u"Hoehe"_s, 1260, rechts),
                               zahl(u"M3"_s, 1420, 3), zahl(u"Brutto"_s, 1620, 1), zahl(u"Netto"_s, 1870, 1)}}},
        .kopf = packkopf(),
        .kopfhoehe = 50,
        .kopfgrenze = 2420,
        .abstand = 30,
    };
    // This table names no database table, because its rows are fields of the header: ten marks,
    // then fourteen clauses, in the order they are added. Empty ones close up.
    Zeilentabelle texte{.abstand = 30};
    QStringList felder;
    for (int n = 1; n <= 10; ++n)
        felder << u"mark%1"_s.arg(n);
    for (int n = 1; n <= 10; ++n)
        felder << u"reklau%1"_s.arg(n);
    for (int n = 11; n <= 14; ++n)
        felder << u"Reklau%1"_s.arg(n);
    for (const QString &feld : std::as_const(felder))
        texte.zeilen << Tabellenzeile{.posten = {zeilenwert(feld, 310)}, .leerAuslassen = true};
    return {.y = 1300,
            .hoehe = zeilenabstand,
            .tabellen = {positionen, berechnung, packstuecke, texte},
            .kopfY = 1255,
            .bis = letzteZeile + zeilenabstand};
}

// The firm's texts from the parameter record, the values made of captions
// and the position's goods number.
class AuftragDruckhaken : public Druckhaken
{
public:
    // Reads the firm's texts once for each run, so that the many calls of wert need no table. The
    // cache is cleared first, or a second run could print texts that have since gone from the
    // record. With an empty parameter table the cache stays empty and those texts print as
    // nothing. It answers true in each case, so nothing here stops the run.
    bool vorLauf(Drucklauf &lauf) override
    {
        parameter_.clear();
        db::Database &datenbank = *lauf.kopf().database();
        db::Table parameter(datenbank, u"S_PARAME"_s);
        parameter.setReadOnly(true);
        parameter.open();
        if (!parameter.isEmpty()) {
            for (int n = 1; n <= 16; ++n) {
                // One loop serves both groups: Kopf has five fields, Fuss sixteen.
                if (n <= 5)
                    parameterLesen(parameter, u"Kopf%1"_s.arg(n));
                parameterLesen(parameter, u"Fuss%1"_s.arg(n));
            }
            parameterLesen(parameter, u"Ustnr"_s);
        }
        // The picture is really decoded, so a damaged file counts as absent just like a missing
        // one. The name is appended without a separator, so the program directory has to end with
        // one.
        bild_ = !QImageReader(ProgrammVerzeichnis() + u"Bild.bmp"_s).read().isNull();
        return true;
    }

    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &k) override
    {
        // The firm's texts come first, so a computed name below must not be the same as a field
        // read in vorLauf. A name known to neither gives an empty text.
        if (const auto p = parameter_.constFind(name); p != parameter_.constEnd())
            return *p;
        if (name == u"Seite")
            return u"- %1 -"_s.arg(k.blatt);
        if (name == u"Bild")
            return bild_ ? u"1"_s : u"0"_s;
        db::Table &kopf = lauf.kopf();
        const auto feld = [&kopf](const QString &f) { return kopf.fieldByName(f).asString().trimmed(); };
        // Ranks count from 1 and the list from 0. A rank beyond the list gives an empty text.
        const auto rang = [&k](int r) { return k.beschriftungen.value(r - 1); };
        if (name.startsWith(u"Praeferenz")) {
            // The number follows the ten letters of the name. Praeferenz2 gives n = 2 and so joins
            // praef3 and praef4.
            const int n = name.mid(10).toInt();
            return feld(u"praef%1"_s.arg(2 * n - 1)) + u"  "_s + feld(u"praef%1"_s.arg(2 * n));
        }
        if (name == u"Einzelpreiskopf")
            return rang(11) + u" ("_s + feld(u"Waehrung"_s) + u')';
        if (name == u"Gesamtpreiskopf")
            return rang(26) + u" ("_s + feld(u"Waehrung"_s) + u')';
        if (name == u"Warennummer") {
            // Reads the row the positions table stands on, so this name only makes sense in the
            // lines of ARTIKE.
            db::Table &position = *lauf.positionen();
            const auto text = [&position](const QString &f) { return position.fieldByName(f).asString().trimmed(); };
            return u"(Stat. Waren-Nr.: "_s + text(u"waren"_s) + u"  Uspr.-Land: "_s + text(u"urland"_s) + u')';
        }
        if (name == u"Packkopf") {
            const QString trenner = u"      *      "_s;
            // Spaces alone set the distances in this text, so the headings shift when the font,
            // its size or the length of a caption changes.
            return rang(1) + u"   "_s + rang(6) + QString(43, u' ') + rang(19) + trenner + rang(4) + trenner + rang(16);
        }
        return {};
    }

    // Called for parts of the page; only the head needs something that the layout cannot express.
    void zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &k, Teil teil) override
    {
        if (teil == Teil::Kopf)
            zahlungDrucken(lauf, canvas, k);
    }

private:
    void parameterLesen(db::Table &parameter, const QString &feld)
    {
        // A field the table lacks is left out of the cache, and wert then answers its name with an
        // empty text.
        if (db::Field *f = parameter.findField(feld))
            parameter_.insert(feld, f->asString().trimmed());
    }

    // The payment terms after their caption and ": ", measured in its font.
    void zahlungDrucken(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &k)
    {
        db::Table &kopf = lauf.kopf();
        const auto feld = [&kopf](const QString &f) { return kopf.fieldByName(f).asString().trimmed(); };
        // The same two conditions as on the caption in seitenkopf; if they differed, terms could
        // print without their caption or the other way round.
        if (feld(u"zabed1"_s).isEmpty() || lauf.wahlIndex(artWahl) == Lieferschein)
            return;
        // This item is only measured, not drawn. Index 32 is the caption of rank 33 that
        // seitenkopf prints. The font has to be set on the canvas before textWidth, or the width
        // would belong to whatever font was used last.
        P marke = fest(k.beschriftungen.value(32) + u": "_s, 230, 2520, 2.5);
        druckpositionSchrift(canvas, marke, k);
        const int x = 230 + canvas.textWidth(marke.feld);
        // Both lines start at the measured x, so the second, 30 units lower, stands under the
        // first term and not under the caption.
        positionenDrucken(canvas,
                          {fest(feld(u"zabed1"_s) + u"  "_s + feld(u"zabed2"_s), x, 2520, 2.5),
                           fest(feld(u"zabed3"_s) + u"  "_s + feld(u"zabed4"_s) + u"  "_s + feld(u"zabed5"_s), x, 2550, 2.5)},
                          k);
    }

    QHash<QString, QString> parameter_;
    bool bild_ = false;
};

// The caption column of each language letter.
QHash<QString, QString> sprachspalten()
{
    // The letters are what the header's sprache field is matched against; another language needs
    // its letter here and a caption column in S_SP.
    QHash<QString, QString> spalten;
    for (const QString &sprache : {u"D"_s, u"E"_s, u"F"_s, u"P"_s, u"S"_s})
        spalten.insert(sprache, S_SP_Spalte(sprache));
    return spalten;
}

} // namespace

// Answers a new description by value with each call and builds the whole layout again; the order's
// constant calls it once.
Belegart::Druck AuftragDruck()
{
    // The entries of the choice stand in the order of the enum Art, because the conditions compare
    // their index. With no choice made, the index is -1, which is none of the four kinds, and a
    // message is set for that case. The hooks are made by a lambda, since their cache belongs to a
    // run and not to this description.
    return {
        .seitenarten = {Seitenart{u"RECHNUNG"_s}},
        .dialogName = u"frmAuftr_d"_s,
        .dialogTitel = u"Auftrag - DRUCK"_s,
        .wahlen = {{.name = artWahl,
                    .titel = u"Auswahl"_s,
                    .eintraege = {u"Rechnung"_s, u"Auftragsbestätigung"_s, u"Lieferschein"_s, u"Gutschrift"_s},
                    .iniSchluessel = u"DruckAuftrag"_s,
                    .ohneWahl = -1,
                    .ohneWahlMeldung = u"Sie haben keine Auswahl getroffen, was gedruckt werden soll!"_s}},
        .haekchen = {{.name = warenHaekchen, .titel = u"Stat.-Warennummer und Ursp.-Land andrucken"_s}},
        .blattarten = {Blattart{.auftrag = {u"Auftragsdaten"_s},
                                .kopf = seitenkopf(),
                                .zeilen = koerper(),
                                .fortschritt = {20, 30, 100}}},
        .kopienfolge = Kopienfolge::JeBlatt,
        .haken = [] { return std::make_unique<AuftragDruckhaken>(); },
        .beschriftungen = {.tabelle = u"S_SP"_s,
                           .ordnung = u"Bezeichnung"_s,
                           .sprachfeld = u"sprache"_s,
                           .spalten = sprachspalten()},
        .einstellungsMuster = {u"RECHNUNG*"_s},
    };
}
