/*
 * Describes how the supplementary customs declaration is printed: main sheets on form 0512 or 0514
 * and continuation sheets on form 0516. Small helpers make print items, which are gathered into
 * the head, position block and foot of a sheet, then into passes that add prompts, running totals
 * and the dialog choices they depend on. Totals and carry-overs travel by name: a pass declares
 * them and the items ask for the same names. The hooks prepare the dialog and wrap the lookup of
 * values, so that composed texts print like any other.
 */
#include "national_forms/Zollanmeldung0512Druck.h"

#include "common/druck/Druckhaken.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/dienste/Zahlworte.h"
#include "national_forms/Zolldruck.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"

#include <QCheckBox>
#include <QRadioButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Both names identify stored settings as well: the hooks look up the record of the main sheets by
// this text, so a changed name would no longer find the saved one.
const QString hauptseite = u"0512-0514"_s;
const QString ergaenzungsblatt = u"0516"_s;
// These names tie three places together: the dialog that offers the choice, the passes that depend
// on it, and the hooks that fetch its widget.
const QString formularWahl = u"RadioGroupFormular"_s;
const QString verlagWahl = u"RadioGroupVerlag"_s;
const QString formatWahl = u"RadioGroupFormat"_s;
const QString eustHaekchen = u"CheckBoxEUSt"_s;

const auto kopfQuelle = Quelle::Kopf;
const auto positionsQuelle = Quelle::Position;
// The carry-overs stand on the sheets after the first.
const Bedingung folgeblatt{.art = Bedingung::Art::FolgeBlatt};

Druckposition druckfeld(Quelle quelle, const QString &name, int x, int y, double hoehe)
{
    return {.quelle = quelle, .feld = name, .x = x, .y = y, .hoehe = hoehe};
}

// Comb boxes: the first character one step right of x.
Druckposition druckkamm(Quelle quelle, const QString &name, int x, int y, int schritt = 50)
{
    // With the default step of 50, a field placed at x 540 has its first character at 590 and its
    // second at 640.
    return {.quelle = quelle,
            .feld = name,
            .x = x,
            .y = y,
            .hoehe = 4,
            .ausrichtung = Ausrichtung::GesperrtNachSchritt,
            .schritt = schritt};
}

// An amount with thousands separators and two decimals, only above 0.
Druckposition druckbetrag(Quelle quelle, const QString &name, int x, int y,
                          Ausrichtung ausrichtung = Ausrichtung::Rechts)
{
    return {.quelle = quelle,
            .feld = name,
            .x = x,
            .y = y,
            .hoehe = 3,
            .ausrichtung = ausrichtung,
            .format = Format::Betrag,
            .unterdrueckt = Unterdrueckt::NullUndNegativ};
}

Druckposition druckkreuz(const QString &flagge, int x, int y)
{
    // The flag is compared as text, so the cross appears when the header field reads "True".
    return kreuz({.art = Bedingung::Art::Gleich, .quelle = kopfQuelle, .feld = flagge, .wert = u"True"_s}, x, y, 4);
}

// The head of a main sheet; the procedure marks on form 0514 alone, the
// carry-over of the statistical values on the sheets after the first.
QList<Druckposition> hauptKopf(bool formular0514)
{
    QList<Druckposition> p;
    for (int zeile = 0; zeile < 3; ++zeile) {
        p << druckfeld(kopfQuelle, u"S1_%1"_s.arg(zeile + 1), 1370, 140 + 40 * zeile, 3)
          << druckfeld(kopfQuelle, u"S1_%1"_s.arg(zeile + 4), 1820, 140 + 40 * zeile, 3);
    }
    if (formular0514)
        p << druckkreuz(u"S0_1"_s, 5, 220) << druckkreuz(u"S0_2"_s, 335, 220)
          << druckfeld(kopfQuelle, u"S0_3"_s, 670, 220, 4);
    p << druckfeld(kopfQuelle, u"S2_1"_s, 70, 300, 4) << druckfeld(kopfQuelle, u"S3_1"_s, 480, 300, 4)
      << druckkamm(kopfQuelle, u"S4_1"_s, 810, 300, 80) << druckfeld(kopfQuelle, u"S5_1"_s, 1200, 300, 4)
      << druckfeld(kopfQuelle, u"Register"_s, 1370, 300, 4);
    // The name must equal the carry-over declared in hauptformulare(), which is where its value
    // comes from.
    Druckposition uebertrag = druckkamm(Quelle::Wert, u"UebertragStat"_s, 2280, 300);
    uebertrag.format = Format::Betrag;
    // On the first sheet there is nothing to carry over, so the item is tied to the later ones.
    uebertrag.bedingung = folgeblatt;
    return p << uebertrag;
}

// One position's block on a main sheet (the first of four, 340 apart).
QList<Druckposition> hauptPosten()
{
    // The y values are those of the first block. At a distance of 340, the row at 380 comes to
    // 720, 1060 and 1400 for the other three, and the lowest row at 640 ends up at 1660, still
    // above the foot at 1740.
    QList<Druckposition> p{
        druckfeld(positionsQuelle, u"Pos_Edit"_s, 70, 380, 4), druckfeld(positionsQuelle, u"S8_1"_s, 170, 380, 3),
        druckfeld(positionsQuelle, u"S9_1"_s, 340, 380, 4),    druckfeld(positionsQuelle, u"S10_1"_s, 600, 380, 4),
        druckfeld(positionsQuelle, u"S11_1"_s, 915, 380, 4),   druckfeld(positionsQuelle, u"S13_1"_s, 70, 470, 4),
        druckkamm(positionsQuelle, u"S14_1"_s, 540, 470),      druckfeld(positionsQuelle, u"S14_2"_s, 750, 470, 4),
        druckfeld(positionsQuelle, u"S15_1"_s, 1150, 470, 4)};
    for (int zeile = 0; zeile < 3; ++zeile)
        p << druckfeld(positionsQuelle, u"S16_%1"_s.arg(zeile + 1), 70, 550 + 40 * zeile, 4);
    // Each entry is one printed row: its y, the field names, and the x of each field. Names and x
    // values pair up by index, so both lists of a row must have the same length; a missing x would
    // be read past the end of its list.
    const QList<std::tuple<int, QStringList, QList<int>>> kaemme{
        {390,
         {u"S17_1"_s, u"S18_1"_s, u"S19_1"_s, u"S20_1"_s, u"S20_2"_s, u"S21_1"_s},
         {1510, 1760, 1920, 2030, 2180, 2680}},
        {470,
         {u"S22_1"_s, u"S22_2"_s, u"S23_1"_s, u"S24_1"_s, u"S25_1"_s, u"S26_1"_s},
         {1310, 1710, 1920, 2230, 2470, 2580}},
        {550,
         {u"S27_1"_s, u"S27_2"_s, u"S27_3"_s, u"S27_4"_s, u"S27_5"_s, u"S28_1"_s, u"S29_1"_s},
         {1310, 1710, 1810, 2020, 2220, 2280, 2630}},
        {640, {u"S30_1"_s, u"S31_1"_s, u"S32_1"_s}, {1310, 1820, 2280}},
    };
    for (const auto &[y, felder, xe] : kaemme) {
        for (int i = 0; i < felder.size(); ++i)
            p << druckkamm(positionsQuelle, felder[i], xe[i], y);
    }
    return p;
}

// The foot of every main sheet; the import VAT on the last one when ticked.
QList<Druckposition> hauptFuss()
{
    // Carries no condition, so every main sheet shows the total reached so far. The hooks read the
    // same value as the base of the import VAT.
    Druckposition summe = druckkamm(Quelle::Wert, u"SummeStat"_s, 2180, 1740);
    summe.format = Format::Betrag;
    QList<Druckposition> p{summe, druckkreuz(u"S6_1"_s, 50, 1745), druckkreuz(u"S6_2"_s, 885, 1875),
                           druckfeld(Quelle::Wert, u"Unterschrift1"_s, 875, 1945, 3),
                           druckfeld(Quelle::Wert, u"Unterschrift2"_s, 875, 1985, 3)};
    const Bedingung letztes{.art = Bedingung::Art::LetztesBlatt};
    // The tick is read as a value that is "1" when set. Its name does not begin with "EUSt", so
    // the hooks pass the query on instead of answering it as a tax text.
    const Bedingung angekreuzt{
        .art = Bedingung::Art::Gleich, .quelle = Quelle::Wert, .feld = eustHaekchen, .wert = u"1"_s};
    for (const auto &[name, y] :
         {std::pair{u"EUSt"_s, 1800}, std::pair{u"EUStWorte"_s, 1840}, std::pair{u"EUStCent"_s, 1880}}) {
        Druckposition zeile = druckfeld(Quelle::Wert, name, 50, y, 4);
        // Both conditions are needed: on an earlier sheet the total is still incomplete, and
        // without the tick the tax must not print. The three names are answered by
        // einfuhrumsatzsteuer().
        zeile.bedingung = letztes;
        zeile.zudem = angekreuzt;
        p << zeile;
    }
    return p;
}

// Both main forms share one layout; only the job name and the procedure marks in the head depend
// on the form number.
Blattart hauptblatt(const QString &formular)
{
    return {.seitenart = hauptseite,
            .auftrag = {.name = u"Ergänzende Zollanmeldung - "_s + formular, .praefix = false},
            .kopf = hauptKopf(formular == u"0514"_s),
            .posten = hauptPosten(),
            .fuss = hauptFuss(),
            .abstand = 340};
}

// The second argument is the index of the form in the dialog's list, 0 for 0512 and 1 for 0514.
// Reordering that list means changing the calls too.
Durchgang hauptformulare(const QString &formular, int wahl)
{
    // The form number is joined to the prompt instead of being put in with arg(), so %1 stays free
    // for the number of sheets. The running total adds up S32_1 under the two names that head and
    // foot print.
    return {
        .blattarten = {hauptblatt(formular)},
        .aufforderungen = {{.text = u"Bitte legen Sie %1 Formular(e) "_s + formular + u" in den Drucker ein!"_s,
                            .abbruchSchliesst = false,
                            .blattzahl = true}},
        .summen = {{.feld = u"S32_1"_s,
                    .uebertrag = u"UebertragStat"_s,
                    .summe = u"SummeStat"_s,
                    .fehlermeldung = u"In der %1. Position ist in Feld 31 ein ungültiger Betrag eingetragen !"_s}},
        .nurBeiWahl = {{formularWahl, {wahl}}, {verlagWahl, zolldruck::mitHauptseiten}},
    };
}

// The suffixes complete the names "Uebertrag1" to "Uebertrag3" and "Summe1" to "Summe3". Printing
// and adding up both build them from this list, so they cannot drift apart.
const QStringList abgabenSpalten{u"1"_s, u"2"_s, u"3"_s};
// One x for each suffix, the same positions as the duty columns in ergaenzungPosten(), so that
// carry-over, amounts and total stand below one another.
const QList<int> abgabenX{2450, 2680, 2900};

QList<Druckposition> ergaenzungKopf()
{
    QList<Druckposition> p;
    for (int zeile = 0; zeile < 3; ++zeile)
        p << druckfeld(kopfQuelle, u"S1_%1"_s.arg(zeile + 1), 500, 110 + 40 * zeile, 4);
    p << druckfeld(kopfQuelle, u"S2_1"_s, 330, 1650, 4);
    // Each duty column gets its own carry-over at the top, on the sheets after the first.
    for (int k = 0; k < 3; ++k) {
        Druckposition uebertrag = druckbetrag(Quelle::Wert, u"Uebertrag"_s + abgabenSpalten[k], abgabenX[k], 200);
        uebertrag.bedingung = folgeblatt;
        p << uebertrag;
    }
    // The headings of the sheet's first position.
    p << druckfeld(positionsQuelle, u"Hinzu_a"_s, 1410, 250, 3)
      << druckfeld(positionsQuelle, u"Abzugs_a"_s, 1690, 250, 3)
      << druckfeld(positionsQuelle, u"Hinzu_b"_s, 1410, 380, 3)
      << druckfeld(positionsQuelle, u"Abzugs_b"_s, 1690, 380, 3);
    return p;
}

// One position's lines on the continuation sheet (the first of four, 300
// apart).
QList<Druckposition> ergaenzungPosten()
{
    const auto links = Ausrichtung::Links;
    // For right-aligned fields that print as stored. Unlike druckbetrag() it neither formats the
    // text as an amount nor leaves out zero and negative values.
    const auto rechts = [](const QString &name, int x, int y) {
        Druckposition p = druckfeld(positionsQuelle, name, x, y, 3);
        p.ausrichtung = Ausrichtung::Rechts;
        return p;
    };
    // Takes Pos as a whole number, whereas the main sheet prints the text of Pos_Edit.
    Druckposition nummer = druckfeld(positionsQuelle, u"Pos"_s, 120, 470, 3);
    nummer.format = Format::Ganzzahl;
    const Druckposition verbunden = kreuz(
        {.art = Bedingung::Art::Gleich, .quelle = positionsQuelle, .feld = u"KuVKVerb"_s, .wert = u"True"_s}, 390, 700, 4);
    // Again the coordinates of the first block: with 300 between blocks, the line at 470 stands at
    // 1370 for the fourth position. Amounts go through druckbetrag(), so a zero leaves its box
    // blank; the other fields print as text.
    return {
        nummer,
        druckfeld(positionsQuelle, u"Vertrag"_s, 160, 470, 3),
        druckfeld(positionsQuelle, u"Verkaeufer"_s, 390, 470, 3),
        druckfeld(positionsQuelle, u"NettoPreisFW"_s, 850, 470, 3),
        druckbetrag(positionsQuelle, u"NettoPreisDM"_s, 1130, 470, links),
        druckbetrag(positionsQuelle, u"HinzuRech_1"_s, 1380, 470, links),
        druckbetrag(positionsQuelle, u"Abzugs_1"_s, 1660, 470, links),
        druckbetrag(positionsQuelle, u"ZollwertDM"_s, 2220, 470),
        druckbetrag(positionsQuelle, u"AbgabensatzZE"_s, 2450, 470),
        druckbetrag(positionsQuelle, u"AbgabensatzZE_1"_s, 2680, 470),
        druckbetrag(positionsQuelle, u"AbgabensatzZE_2"_s, 2900, 470),
        druckfeld(positionsQuelle, u"Verkaeufer2"_s, 390, 500, 3),
        druckfeld(positionsQuelle, u"UmrechKurs1"_s, 850, 550, 3),
        druckfeld(positionsQuelle, u"AndereBG1"_s, 1130, 550, 3),
        druckfeld(positionsQuelle, u"HinzuRech_21"_s, 1380, 550, 3),
        druckfeld(positionsQuelle, u"Abzugs_21"_s, 1660, 550, 3),
        rechts(u"AndereBerechArt1"_s, 2220, 550),
        rechts(u"AbgabensatzZEDM1"_s, 2450, 550),
        rechts(u"AbgabensatzZE_1DM1"_s, 2680, 550),
        rechts(u"AbganebsatzZE_2DM1"_s, 2900, 550),
        druckfeld(positionsQuelle, u"RechDatum"_s, 160, 600, 3),
        druckfeld(positionsQuelle, u"OrtVerb"_s, 390, 600, 3),
        druckfeld(positionsQuelle, u"UmrechKurs"_s, 850, 600, 3),
        druckfeld(positionsQuelle, u"AndereBG"_s, 1130, 600, 3),
        druckbetrag(positionsQuelle, u"HinzuRech_2"_s, 1380, 600, links),
        druckbetrag(positionsQuelle, u"Abzugs_2"_s, 1660, 600, links),
        rechts(u"AndereBerechArt"_s, 2220, 600),
        druckbetrag(positionsQuelle, u"AbgabensatzZEDM"_s, 2450, 600),
        druckbetrag(positionsQuelle, u"AbgabensatzZE_1DM"_s, 2680, 600),
        druckbetrag(positionsQuelle, u"AbgabensatzZE_2DM"_s, 2900, 600),
        druckfeld(positionsQuelle, u"RechNr"_s, 160, 630, 3),
        verbunden,
    };
}

// The running totals of the duty columns; the summaries of the document on
// its last sheet.
QList<Druckposition> ergaenzungFuss()
{
    // The totals stay in a list of their own because they print on every continuation sheet,
    // unlike the summaries collected next.
    QList<Druckposition> p;
    for (int k = 0; k < 3; ++k)
        p << druckbetrag(Quelle::Wert, u"Summe"_s + abgabenSpalten[k], abgabenX[k], 1670);
    QList<Druckposition> letztes{
        druckfeld(kopfQuelle, u"BetragInBuchstaben"_s, 2240, 1850, 4),
        druckfeld(kopfQuelle, u"BetragInBuchstaben2"_s, 2240, 1910, 4),
        druckfeld(kopfQuelle, u"EUSt_1"_s, 840, 1810, 3),
        druckfeld(kopfQuelle, u"EUSt_2"_s, 840, 1850, 3),
        druckfeld(kopfQuelle, u"AbgabenZus_1"_s, 1350, 1770, 3),
        druckfeld(kopfQuelle, u"AbgabenZus_2"_s, 1350, 1810, 3),
        druckfeld(kopfQuelle, u"AbgabenZusSchl_1"_s, 1600, 1770, 3),
        druckfeld(kopfQuelle, u"AbgabenZusSchl_2"_s, 1600, 1810, 3),
    };
    const QList<int> zeilen{1730, 1770, 1810, 1850, 1940};
    // The first two numbers of each group are texts placed above, so the amounts start at 3: index
    // 0 prints EUSt_3 and AbgabenZus_3 at y 1730, index 4 prints EUSt_7 and AbgabenZus_7 at 1940.
    for (int i = 0; i < zeilen.size(); ++i) {
        letztes << druckbetrag(kopfQuelle, u"EUSt_%1"_s.arg(i + 3), 1270, zeilen[i])
                << druckbetrag(kopfQuelle, u"AbgabenZus_%1"_s.arg(i + 3), 2160, zeilen[i]);
    }
    // Set in one loop before the lists are joined, so that each summary gets the condition and the
    // column totals remain free of it.
    for (Druckposition &eintrag : letztes)
        eintrag.bedingung = {.art = Bedingung::Art::LetztesBlatt};
    return p << letztes;
}

Blattart ergaenzungsblattart()
{
    return {.seitenart = ergaenzungsblatt,
            .auftrag = {.name = u"Ergänzende Zollanmeldung - 0516"_s, .praefix = false},
            .kopf = ergaenzungKopf(),
            .posten = ergaenzungPosten(),
            .fuss = ergaenzungFuss(),
            .abstand = 300};
}

Durchgang ergaenzungsblaetter()
{
    // Adds up the unprefixed duty amounts of the positions, one running total a column. Field,
    // carry-over and total are given by position, so their order matters.
    QList<Laufsumme> summen;
    const QStringList felder{u"AbgabensatzZEDM"_s, u"AbgabensatzZE_1DM"_s, u"AbgabensatzZE_2DM"_s};
    for (int k = 0; k < 3; ++k)
        summen << Laufsumme{felder[k], u"Uebertrag"_s + abgabenSpalten[k], u"Summe"_s + abgabenSpalten[k]};
    return {
        .blattarten = {ergaenzungsblattart()},
        .aufforderungen = {{.text = u"Bitte Legen Sie %1 Formular(e) 0516 in den Drucker ein!"_s,
                            .abbruchSchliesst = false,
                            .blattzahl = true}},
        .summen = summen,
        .nurBeiWahl = {{verlagWahl, zolldruck::mitErgaenzungsblaettern}},
    };
}

// What the print of the supplementary customs declaration does of its own:
// the old page kind "0514" renamed, the tick that chooses the main forms, the
// paper form preset from the document, and the composed texts of the main
// sheet's foot.
class Zollanmeldung0512Druckhaken : public Druckhaken
{
public:
    void dialogGebaut(TfrmBelegdruck &dialog) override
    {
        db::Table &zeilen = dialog.einstellungen().tabelle();
        // Renames only if no record has the new name yet, which keeps the key unique and makes
        // later runs do nothing. The search for "0514" must come last, as it leaves the table on
        // the record that edit() then changes.
        if (!zeilen.findKey({hauptseite}) && zeilen.findKey({u"0514"_s})) {
            zeilen.edit();
            zeilen.fieldByName(u"name"_s).setAsString(hauptseite);
            zeilen.post();
        }
        // The import VAT prints on the main sheets: ticking it chooses them.
        QCheckBox *eust = dialog.haekchen(eustHaekchen);
        RadioGroup *verlag = dialog.wahl(verlagWahl);
        // Without either widget there is nothing to link.
        if (!eust || !verlag)
            return;
        // Reacts to clicks by the clerk; removing the tick leaves the choice as it is. Passing
        // verlag as the context object ends the connection when that widget is destroyed.
        QObject::connect(eust, &QCheckBox::clicked, verlag, [verlag](bool an) {
            if (an)
                verlag->button(0)->click();
        });
        // A tick already set when the dialog is built sends no click, so the rule is applied here
        // once by hand.
        if (eust->isChecked())
            verlag->button(0)->click();
    }

    // The document's paper form is chosen, and kept, as a click would.
    void auswahlAngewandt(TfrmBelegdruck &dialog) override
    {
        // Lets the first call through and no later one, so a form the clerk picks afterwards is
        // not overwritten from the document.
        if (std::exchange(voreingestellt_, true))
            return;
        // The order matches the entries of the form choice: "0514" gives 1. An empty or other text
        // gives -1, and the choice already in place stays.
        const int index =
            QStringList{u"0512"_s, u"0514"_s}.indexOf(dialog.kopf().fieldByName(u"Formular"_s).asString().trimmed());
        if (RadioGroup *formular = dialog.wahl(formularWahl); formular && index >= 0)
            formular->button(index)->click();
    }

    void kontext(Drucklauf &, Druckkontext &kontext) override
    {
        // The former lookup is copied into the lambda before the new one replaces it; going
        // through kontext.wert inside would make the function call itself without end. The header
        // is held as a pointer, so the table must outlive the context.
        kontext.wert = [innen = kontext.wert, kopf = kontext.kopf](const QString &name) -> QString {
            // Catches the three tax names by their common start. The total is asked of the former
            // lookup and the rate is read from box 5 of the header.
            if (name.startsWith(u"EUSt"_s))
                return einfuhrumsatzsteuer(name, innen(u"SummeStat"_s), kopf->fieldByName(u"S5_1"_s).asString());
            // join() keeps the separator around an empty part, so a missing date still leaves both
            // commas.
            if (name == u"Unterschrift1"_s)
                return QStringList{text(*kopf, u"S6_3"_s), text(*kopf, u"Datum"_s), text(*kopf, u"S6_4"_s)}.join(
                    u", "_s);
            if (name == u"Unterschrift2"_s) {
                // When the flag is set, the fixed wording replaces name and capacity from the
                // header, which are then not read.
                if (kopf->fieldByName(u"S6_7"_s).asBoolean())
                    return u"im Namen und für Rechnung des Anmelders/Einführers"_s;
                return text(*kopf, u"S6_5"_s) + u", "_s + text(*kopf, u"S6_6"_s);
            }
            return innen(name);
        };
    }

private:
    static QString text(db::Table &kopf, const QString &feld) { return kopf.fieldByName(feld).asString(); }

    // The import VAT on the running total at the rate of box 5, rounded half
    // up to the cent: in figures, the whole euros digit by digit, the cents.
    static QString einfuhrumsatzsteuer(const QString &name, const QString &summe, const QString &satzText)
    {
        // A rate that is no number gives a tax of 0, and a total that is no number counts as 0, so
        // the lines still print with zeros.
        const std::optional<double> satz = sys::german::parseNumber(satzText);
        const double gesamt = sys::german::parseNumber(summe).value_or(0);
        // Percent times euros is already cents, hence no division: rate 19 on 1234 gives 23446
        // cents. That prints as "EuSt = 234,46 EUR", the digits of 234 in words, and "46/100".
        const qint64 cent = satz ? qint64(std::trunc(*satz * gesamt + 0.5)) : 0;
        if (name == u"EUSt"_s)
            return u"EuSt = "_s + sys::german::formatNumber(double(cent) / 100.0, 2, true) + u" EUR"_s;
        if (name == u"EUStWorte"_s)
            return ziffernInWorten(cent / 100);
        // Padded to two digits, so 5 cents read "05/100".
        if (name == u"EUStCent"_s)
            return u"%1/100"_s.arg(cent % 100, 2, 10, QLatin1Char('0'));
        return {};
    }

    // Belongs to this hooks object, so each new object presets the form once again.
    bool voreingestellt_ = false;
};

} // namespace

// Joins sheets, dialog choices and passes into the print description. The passes for 0512 and 0514
// hang on different entries of the form choice, and the continuation sheets on the choice made
// through verlagWahl.
Belegart::Druck Zollanmeldung0512Druck()
{
    const QString ohneWahl = u"Sie haben keine Auswahl, \n"_s;
    // Both page kinds take four positions a sheet, which the block distances of 340 and 300 are
    // laid out for; nine positions therefore need three sheets. The settings pattern "05*" covers
    // both page names and also the old "0514" that the hooks rename. Form and format start without
    // a preset entry and each brings its own message for a missing choice.
    return {
        .seitenarten = {Seitenart{hauptseite}, Seitenart{ergaenzungsblatt}},
        .zeilenAnlegen = false,
        .einDrucker = true,
        .ohneDruckerFuerAlle = true,
        .dialogName = u"frmszoll_d"_s,
        .dialogTitel = u"Druck Ergänzende Zollanmeldung"_s,
        .wahlen = {{.name = formularWahl,
                    .titel = u"Formular-Auswahl"_s,
                    .eintraege = {u"Formular 0512"_s, u"Formular 0514"_s},
                    .iniSchluessel = u"0512_0514Formular"_s,
                    .ohneWahl = -1,
                    .ohneWahlMeldung = ohneWahl + u"welches Formular bedruckt werden soll, angewählt"_s},
                   zolldruck::formularDruck(verlagWahl, u"0512_0514Verlag"_s),
                   {.name = formatWahl,
                    .titel = u"Druckformat"_s,
                    .eintraege = {u"Hoch-Format"_s, u"Quer-Format"_s},
                    .iniSchluessel = u"0512_0514Format"_s,
                    .ohneWahl = -1,
                    .ohneWahlMeldung = ohneWahl + u"wie das Formular bedruckt werden soll, angewählt"_s}},
        .ausrichtung = formatWahl,
        .haekchen = {{.name = eustHaekchen,
                      .titel = u"EUST-Wert auf Hauptseite andrucken?"_s,
                      .iniSchluessel = u"0512_0514Check"_s}},
        .aufteilung = {4, 4},
        .kopienfolge = Kopienfolge::JeBlatt,
        .ohnePositionenKeinBlatt = true,
        .durchgaenge = {hauptformulare(u"0512"_s, 0), hauptformulare(u"0514"_s, 1), ergaenzungsblaetter()},
        .haken = [] { return std::make_unique<Zollanmeldung0512Druckhaken>(); },
        .einstellungsMuster = {u"05*"_s},
    };
}
