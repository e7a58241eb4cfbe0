/*
 * Checks how positions on a form are printed, at two levels: druckText turns one entry and a
 * Druckkontext into the string to print, and positionenDrucken draws a list of entries on a
 * canvas. The drawing tests go through Probedruck, whose canvas feeds a recording and a PDF at
 * once. Recorded positions and lines are mostly compared exactly in 0.1 mm, while words read back
 * from the PDF get a tolerance. Reading back ends the print job, so drawing and measuring have to
 * come before it. When the PDF cannot be read, a test skips after its checks on the recording. The
 * last two tests take their values from a database table instead of a lambda.
 */
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/TempFolder.h"
#include "support/Testspeicher.h"

#include "common/belegart/Druckpositionen.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/RecordingBackend.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Art = Bedingung::Art;
using Text = print::RecordingBackend::Text;

// A print onto the recording and, at the same time, into a PDF the test
// reads back, in Arial 4 mm.
struct Probedruck
{
    // Built from the back end forwards: the PDF needs its file name from the folder, the forwarder
    // takes the recording and the PDF, and the canvas draws on the forwarder. The job begun here
    // stays open until zuruecklesen ends it.
    Probedruck()
    {
        pdf = std::make_unique<print::PdfBackend>(datei());
        weitergabe = std::make_unique<PdfWeitergabe>(aufnahme, *pdf);
        canvas = std::make_unique<print::Canvas>(*weitergabe);
        canvas->beginJob(QStringLiteral("Probe"));
        kontext.schriftName = QStringLiteral("Arial");
    }
    QString datei() const { return ordner.file(QStringLiteral("probe.pdf")); }
    // Returns the point where the last entry ended, which the test on chained entries checks.
    // Calls add to the same recording, so a test that prints twice sees the texts and lines of
    // both unless it clears the recording in between.
    QPoint drucken(const QList<Druckposition> &positionen) { return positionenDrucken(*canvas, positionen, kontext); }
    // Call this once, after the last drucken and breite: it ends the job and finishes the file
    // before reading it. The recording can still be examined afterwards. A failed read shows in
    // the error text of the result, which callers check before they look at the words.
    PdfWords zuruecklesen()
    {
        canvas->endJob();
        pdf->finish();
        return PdfWords::read(datei());
    }
    // Finds the first recorded text that equals inhalt as a whole, or nullptr when none was drawn.
    // The pointer leads into the recorded list, so do not keep it across another drucken or a
    // clear.
    const Text *text(const QString &inhalt) const
    {
        for (const Text &t : aufnahme.texts())
            if (t.text == inhalt)
                return &t;
        return nullptr;
    }
    // Measures on the same canvas that prints, so the expected widths come from the same font
    // metrics as the drawn ones. The height is in mm and the result in 0.1 mm. The font set here
    // stays on the canvas.
    int breite(const QString &text, const QString &schrift, double hoehe)
    {
        canvas->setFont(schrift, hoehe);
        return canvas->textWidth(text);
    }

    // Members are destroyed from the bottom up: the canvas goes before the forwarder it draws on,
    // the forwarder before the PDF and the recording, and the folder with the file last. Keep this
    // order when adding members.
    TempFolder ordner;
    print::RecordingBackend aufnahme;
    std::unique_ptr<print::PdfBackend> pdf;
    std::unique_ptr<PdfWeitergabe> weitergabe;
    std::unique_ptr<print::Canvas> canvas;
    Druckkontext kontext;
};

// PDF words stand within this many 0.1 mm of where they were drawn.
constexpr double pdfToleranz = 3;

// The words drawn at about this top on the page, left to right.
QList<PdfWord> woerterAuf(const PdfWords &woerter, double oben)
{
    QList<PdfWord> zeile;
    // The window of 1.5 mm is wider than pdfToleranz because the top of a word may differ from the
    // top it was drawn at. Rows asked for here must lie further apart than that, as 300 and 600
    // do.
    for (const PdfWord &wort : woerter.words)
        if (std::abs(wort.yMin - oben) < 15)
            zeile << wort;
    // The order of the words in the PDF is not relied on; sorting by left edge lets callers index
    // the row as it is read.
    std::sort(zeile.begin(), zeile.end(), [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
    return zeile;
}

// With Quelle::Text the feld member holds the text to print itself, not the name of a field. It is
// read as UTF-8 because some captions contain umlauts.
Druckposition literal(const char *text, int x, int y)
{
    return {.quelle = Quelle::Text, .feld = QString::fromUtf8(text), .x = x, .y = y};
}

// With Quelle::Wert feld is a name that is handed to the context's wert function. The place stays
// at its default, which is enough for druckText; tests that draw set x and y themselves.
Druckposition wert(const char *name, Format format)
{
    return {.quelle = Quelle::Wert, .feld = QString::fromLatin1(name), .format = format};
}

// Amounts, whole numbers, general numbers and date parts as a box prints
// them, with the choices a family makes per field.
TEST(Druckpositionen, NumberFormatsAndDateParts)
{
    // One case: the value as stored, the entry that formats it, and the text expected in the box.
    struct Fall
    {
        const char *wert;
        Druckposition position;
        const char *gedruckt;
    };
    // Takes the entry by value and returns the changed copy, so betrag, ganz, zahl and datum stay
    // as they are for the other cases. Calls can be nested to combine two choices.
    auto mit = [](Druckposition p, auto aendern) {
        aendern(p);
        return p;
    };
    const Druckposition betrag = wert("v", Format::Betrag);
    const Druckposition ganz = wert("v", Format::Ganzzahl);
    const Druckposition zahl = wert("v", Format::Zahl);
    const Druckposition datum = wert("v", Format::Datum);
    // The three choices differ on empty, zero and negative values: leerNull turns an empty value
    // into zero, ohneNull drops zero but keeps -5,00, and nurPositiv drops -5 as well while 0,01
    // still prints.
    auto leerNull = [](Druckposition &p) { p.leerAlsNull = true; };
    auto ohneNull = [](Druckposition &p) { p.unterdrueckt = Unterdrueckt::Null; };
    auto nurPositiv = [](Druckposition &p) { p.unterdrueckt = Unterdrueckt::NullUndNegativ; };
    // Returns a function that sets the pattern. It captures just the pointer, which is enough
    // because the patterns passed in are string literals.
    auto muster = [](const char *m) { return [m](Druckposition &p) { p.muster = QString::fromLatin1(m); }; };
    // Input is in German notation, so the dot in "1.234,5" groups thousands and "1.234" as a whole
    // number is 1234. The half in -7,125 rounds away from zero to -7,13. Text that is no number,
    // such as "Zollwert", passes unchanged, but an impossible date prints nothing. An empty value
    // with leerNull and ohneNull first becomes 0 and is then suppressed. For "ABCDEF", von = 4
    // counts from zero and so starts at E; anzahl = 5 reaches past the end and yields the
    // remaining "EF".
    const Fall faelle[] = {
        {"1234,5", betrag, "1.234,50"},
        {"1234567", betrag, "1.234.567,00"},
        {"1.234,5", betrag, "1.234,50"},
        {"-7,125", betrag, "-7,13"},
        {"", betrag, ""},
        {"", mit(betrag, leerNull), "0,00"},
        {"0", betrag, "0,00"},
        {"0,00", mit(betrag, ohneNull), ""},
        {"-5", mit(betrag, ohneNull), "-5,00"},
        {"-5", mit(betrag, nurPositiv), ""},
        {"0,01", mit(betrag, nurPositiv), "0,01"},
        {"1234,5", wert("v", Format::BetragOhneTausender), "1234,50"},
        {"Zollwert", betrag, "Zollwert"},
        {"0", ganz, "0"},
        {"0", mit(ganz, ohneNull), ""},
        {"", mit(ganz, leerNull), "0"},
        {"", mit(mit(ganz, leerNull), ohneNull), ""},
        {"1.234", ganz, "1234"},
        {"7", ganz, "7"},
        {"1234,5", zahl, "1234,5"},
        {"", mit(zahl, leerNull), "0"},
        {"5.3.2024", datum, "05.03.2024"},
        {"05.03.2024", mit(datum, muster("dd")), "05"},
        {"5.3.2024", mit(datum, muster("mm")), "03"},
        {"5.3.2024", mit(datum, muster("yyyy")), "2024"},
        {"5.3.2024", mit(datum, muster("yy")), "24"},
        {"3.12.2026", mit(datum, muster("mm'/'dd'/'yy")), "12/03/26"},
        {"05.03.2024 14:30:00", mit(datum, muster("dd")), "05"},
        {"", mit(datum, muster("dd")), ""},
        {"32.13.2024", mit(datum, muster("dd")), ""},
        {"ABCDEF", mit(wert("v", Format::Zeichen), [](Druckposition &p) { p.von = 4, p.anzahl = 5; }), "EF"},
        // A weight split at its decimal comma into two boxes.
        {"12,5", wert("v", Format::VorKomma), "12"},
        {"12,5", wert("v", Format::NachKomma), "5"},
        {"1.234,75", wert("v", Format::VorKomma), "1234"},
        {"1.234,75", wert("v", Format::NachKomma), "75"},
        {"12", wert("v", Format::VorKomma), "12"},
        {"12", wert("v", Format::NachKomma), ""},
        {"", mit(wert("v", Format::VorKomma), leerNull), "0"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.wert) + " -> " + fall.gedruckt);
        Druckkontext k;
        const QString gespeichert = QString::fromUtf8(fall.wert);
        // Answers with the stored value whatever name is asked for. The reference to gespeichert
        // is good for this pass of the loop, and the context does not outlive it.
        k.wert = [&](const QString &) { return gespeichert; };
        EXPECT_EQ(druckText(fall.position, k), QString::fromUtf8(fall.gedruckt));
    }
}

// The copies of a set that carry a box: copies 1 and 6 only, all but 4 and
// 5, or every copy.
TEST(Druckpositionen, EachEntryNamesTheCopiesThatCarryIt)
{
    // An entry whose kopien list names copies prints on those alone; one that leaves the list
    // empty, like jede below, prints on each copy tested.
    Druckposition nurErsteUndSechste = literal("17", 0, 0);
    nurErsteUndSechste.kopien = {1, 6};
    Druckposition ohneRueckschein = literal("A", 0, 0);
    ohneRueckschein.kopien = {1, 2, 3, 6};
    const Druckposition jede = literal("31", 0, 0);
    struct Fall
    {
        int kopie;
        QStringList gedruckt;
    };
    // Copy 2 lacks "17" because that entry names 1 and 6, and copies 4 and 5 keep just the entry
    // without a list.
    const Fall faelle[] = {
        {1, {"17", "A", "31"}}, {2, {"A", "31"}}, {4, {"31"}}, {5, {"31"}}, {6, {"17", "A", "31"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.kopie);
        Druckkontext k;
        k.kopie = fall.kopie;
        QStringList gedruckt;
        // An entry that does not belong to the copy yields an empty text, so collecting the
        // non-empty ones gives what the copy would show, in list order.
        for (const Druckposition &p : {nurErsteUndSechste, ohneRueckschein, jede})
            if (const QString text = druckText(p, k); !text.isEmpty())
                gedruckt << text;
        EXPECT_EQ(gedruckt, fall.gedruckt);
    }

    // A caption per copy in place of the value; none beyond the list.
    Druckposition exemplar = literal("Wert", 0, 0);
    // Copy numbers start at 1, so copy 1 takes the first caption and copy 2 the second. Copy 3 has
    // none and prints nothing; it does not fall back to "Wert".
    exemplar.jeKopie = {QStringLiteral("Original"), QStringLiteral("Kopie")};
    for (const auto &[kopie, text] : {std::pair{1, "Original"}, std::pair{2, "Kopie"}, std::pair{3, ""}}) {
        Druckkontext k;
        k.kopie = kopie;
        EXPECT_EQ(druckText(exemplar, k), QString::fromUtf8(text)) << kopie;
    }

    // Lines follow their copies as texts do.
    Probedruck druck;
    Druckposition linie{.x = 100, .y = 100, .eintrag = Eintrag::Linie, .x2 = 900, .y2 = 100, .kopien = {1, 6}};
    // Copy 4 has to be printed first: the recording keeps growing, so the empty list checked here
    // is what makes the single line after copy 6 conclusive.
    druck.kontext.kopie = 4;
    druck.drucken({linie});
    EXPECT_TRUE(druck.aufnahme.lines().isEmpty());
    druck.kontext.kopie = 6;
    druck.drucken({linie});
    EXPECT_EQ(druck.aufnahme.lines().size(), 1);
}

// One mark for the first of several flags that is set: the services of a
// waybill, whichever the clerk ticked first in the list's order.
TEST(Druckpositionen, TheFirstFlagSetOfAListCarriesTheMark)
{
    const QStringList dienste{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};
    struct Fall
    {
        QStringList gesetzt;
        const char *markiert;   // empty: none
    };
    for (const Fall &fall : {Fall{{"S2", "S3"}, "S2"}, Fall{{"S1", "S3"}, "S1"}, Fall{{"S3"}, "S3"}, Fall{{}, ""}}) {
        SCOPED_TRACE(fall.gesetzt.join(u',').toStdString());
        Druckkontext k;
        // A flag counts as set when its value is "True"; an unset one is answered with an empty
        // string.
        k.wert = [&](const QString &name) { return fall.gesetzt.contains(name) ? QStringLiteral("True") : QString(); };
        QString markiert;
        for (const QString &dienst : dienste) {
            Druckposition marke = literal("X", 0, 0);
            // Each mark carries its own flag in feld and the whole list in liste, and prints if
            // its flag is the first set one of that list. With S2 and S3 set, the mark for S1
            // fails as unset, S2 prints, and S3 stays empty because S2 comes before it.
            marke.bedingung = {.art = Art::ErstesGesetzt, .quelle = Quelle::Wert, .feld = dienst, .liste = dienste};
            if (!druckText(marke, k).isEmpty())
                markiert += dienst;
        }
        // The names of all printed marks are joined, so a second mark would show up as "S2S3" and
        // fail the comparison.
        EXPECT_EQ(markiert, QString::fromUtf8(fall.markiert));
    }
}

// Lines from several fields: only the filled ones, one under the other,
// without gaps (a delivery note's description lines).
TEST(Druckpositionen, LinesFromTheFilledFieldsAlone)
{
    // The fields in felder share one entry: x and y place the first printed line, and schritt is
    // the distance to the next, here 4 mm.
    Druckposition beschreibung{.quelle = Quelle::Wert, .x = 680, .y = 0, .schritt = 40, .eintrag = Eintrag::Zeilen};
    beschreibung.felder = {QStringLiteral("L29_1"), QStringLiteral("L29_2"), QStringLiteral("L29_3")};
    Probedruck druck;
    // The middle field holds two blanks rather than nothing, so the test also shows that a value
    // of blanks counts as not filled.
    const QHash<QString, QString> werte{{QStringLiteral("L29_1"), QStringLiteral("Schrauben")},
                                       {QStringLiteral("L29_2"), QStringLiteral("  ")},
                                       {QStringLiteral("L29_3"), QStringLiteral("Muttern")}};
    druck.kontext.wert = [&](const QString &name) { return werte.value(name); };
    druck.drucken({beschreibung});
    ASSERT_EQ(druck.aufnahme.texts().size(), 2);
    EXPECT_EQ(druck.aufnahme.texts()[1].text, QStringLiteral("Muttern"));
    // "Muttern" is the third field but the second printed line, so it stands at 0 + 1 * 40 = 40
    // and not at 80.
    EXPECT_EQ(druck.aufnahme.texts()[1].position, QPoint(680, 40));
}

// An entry declared once stands where the layout chosen in the dialog has
// it; an item beyond its places takes the last.
TEST(Druckpositionen, APlacePerLayoutChosen)
{
    Druckposition kasten = literal("11", 0, 0);
    // The first part names the field that holds the choice, the second lists the places, counted
    // from zero. "1" picks (420, 2750), while "7" lies beyond the three places and takes the last,
    // (330, 2740). The place given to literal above is not used.
    kasten.jeWahl = {QStringLiteral("Verlag"), {{420, 2710}, {420, 2750}, {330, 2740}}};
    for (const auto &[gewaehlt, ort] : {std::pair{"0", QPoint(420, 2710)}, std::pair{"1", QPoint(420, 2750)},
                                        std::pair{"2", QPoint(330, 2740)}, std::pair{"7", QPoint(330, 2740)}}) {
        // A new print per choice keeps the recording at one text, so index 0 is the one just
        // drawn.
        Probedruck druck;
        druck.kontext.wert = [&](const QString &name) {
            return name == QLatin1String("Verlag") ? QString::fromLatin1(gewaehlt) : QString();
        };
        druck.drucken({kasten});
        ASSERT_EQ(druck.aufnahme.texts().size(), 1);
        EXPECT_EQ(druck.aufnahme.texts()[0].position, ort) << gewaehlt;
    }
}

// An entry with a further condition prints only while both hold: a cross
// for one box while another is not ticked.
TEST(Druckpositionen, AFurtherConditionMustHoldAsWell)
{
    Druckposition kreuz = literal("X", 0, 0);
    // The cross needs "ohne" to equal "True" and, through zudem, "mit" to differ from "True".
    kreuz.bedingung = {.art = Art::Gleich, .quelle = Quelle::Wert, .feld = QStringLiteral("ohne"),
                       .wert = QStringLiteral("True")};
    kreuz.zudem = {.art = Art::Ungleich, .quelle = Quelle::Wert, .feld = QStringLiteral("mit"),
                   .wert = QStringLiteral("True")};
    struct Fall
    {
        const char *mit;
        const char *ohne;
        bool gedruckt;
    };
    // An empty "mit" differs from "True" just as "False" does, so the first two cases print. In
    // the fourth the further condition holds but the first one fails, which shows that neither is
    // enough alone.
    for (const Fall &fall : {Fall{"", "True", true}, Fall{"False", "True", true}, Fall{"True", "True", false},
                             Fall{"False", "False", false}, Fall{"True", "", false}}) {
        SCOPED_TRACE(std::string(fall.mit) + "/" + fall.ohne);
        Druckkontext k;
        k.wert = [&fall](const QString &name) {
            return QString::fromLatin1(name == QLatin1String("mit") ? fall.mit : fall.ohne);
        };
        EXPECT_EQ(druckText(kreuz, k), fall.gedruckt ? "X" : "");
    }
}

// Comb boxes: one character every step, the first at x or one step right of
// it; read back from the PDF each digit stands in its own cell.
TEST(Druckpositionen, CombTextPutsOneCharacterInEachCell)
{
    Probedruck druck;
    druck.kontext.wert = [](const QString &) { return QStringLiteral("4711"); };
    Druckposition abX = wert("Kamm", Format::Text);
    // For spaced text schritt is the width of a cell, here 5 mm, and x belongs to the comb as a
    // whole. Gesperrt puts the first digit at 1000, GesperrtNachSchritt one cell later at 1050.
    abX.x = 1000, abX.y = 300, abX.ausrichtung = Ausrichtung::Gesperrt, abX.schritt = 50;
    Druckposition nachSchritt = abX;
    nachSchritt.y = 600, nachSchritt.ausrichtung = Ausrichtung::GesperrtNachSchritt;
    druck.drucken({abX, nachSchritt});

    struct Fall
    {
        int y;
        int erstesX;
    };
    const PdfWords woerter = druck.zuruecklesen();
    for (const Fall fall : {Fall{300, 1000}, Fall{600, 1050}}) {
        SCOPED_TRACE(fall.y);
        QList<double> zellen;
        for (const Text &t : druck.aufnahme.texts())
            if (t.position.y() == fall.y)
                zellen = t.characterX;
        EXPECT_EQ(zellen, (QList<double>{fall.erstesX + 0.0, fall.erstesX + 50.0, fall.erstesX + 100.0,
                                         fall.erstesX + 150.0}));
        // An unreadable PDF ends just this pass, so the recorded cells of the second row are still
        // checked. The skip is reported after the loop, because GTEST_SKIP leaves the test at
        // once.
        if (!woerter.error.isEmpty())
            continue;
        const QList<PdfWord> zeile = woerterAuf(woerter, fall.y);
        // The cells are far enough apart for the PDF reader to see each digit as a word of its
        // own, hence four words and not one "4711".
        ASSERT_EQ(zeile.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(zeile[i].text, QStringLiteral("4711").mid(i, 1));
            EXPECT_NEAR(zeile[i].xMin, fall.erstesX + 50 * i, pdfToleranz);
        }
    }
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
}

// A text wrapped in its box: lines break at blanks, start at the box's left,
// follow one another by the cell height, keep the words in order, and what
// does not fit above the bottom is left out.
TEST(Druckpositionen, WrappedTextStaysInsideItsBox)
{
    Probedruck druck;
    const QString text = QStringLiteral(
        "Die Waren sind Ursprungserzeugnisse der Gemeinschaft und erfüllen die Ursprungsregeln für den "
        "Präferenzverkehr mit den genannten Ländern, soweit nichts anderes vermerkt ist und keine Kumulierung "
        "angewendet wurde");
    druck.kontext.wert = [&](const QString &) { return text; };
    Druckposition kasten = wert("Buchst_1", Format::Text);
    // For wrapped text x2 and y2 are the right and bottom edges, so the box is 500 wide and 200
    // high, or 50 by 20 mm.
    kasten.x = 200, kasten.y = 1000, kasten.eintrag = Eintrag::Umbruch, kasten.x2 = 700, kasten.y2 = 1200;
    druck.drucken({kasten});

    const QList<Text> &zeilen = druck.aufnahme.texts();
    ASSERT_GE(zeilen.size(), 2);
    // The line height is taken from the recording, as it depends on the font. The expected tops
    // are whole multiples of it below 1000.
    const int zellhoehe = int(std::lround(zeilen[0].cellHeight));
    QStringList gedruckt;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(zeilen[i].text.toStdString());
        EXPECT_EQ(zeilen[i].position, QPoint(200, 1000 + int(i) * zellhoehe));
        EXPECT_LE(zeilen[i].width, 500);
        // The whole cell of a line must end above the bottom, not just its top edge; a line that
        // would cross 1200 is left out.
        EXPECT_LE(zeilen[i].position.y() + zellhoehe, 1200);
        gedruckt << zeilen[i].text.split(QLatin1Char(' '));
    }
    const QStringList alle = text.split(QLatin1Char(' '));
    // Makes sure that something was in fact cut off. Without it a text that fits would pass, and
    // the limit at the bottom would go untested.
    EXPECT_LT(gedruckt.size(), alle.size()) << "the text is longer than the box";
    // The printed words must be the beginning of the text: nothing skipped, repeated or reordered,
    // and the cut falls at the end.
    EXPECT_EQ(gedruckt, alle.mid(0, gedruckt.size()));

    const PdfWords woerter = druck.zuruecklesen();
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    // Both sides are split at blanks, so the PDF must hold as many words as were recorded.
    ASSERT_EQ(woerter.words.size(), gedruckt.size());
    for (const PdfWord &wort : woerter.words) {
        SCOPED_TRACE(wort.text.toStdString());
        EXPECT_GE(wort.xMin, 200 - pdfToleranz);
        EXPECT_LE(wort.xMax, 700 + pdfToleranz);
        EXPECT_GE(wort.yMin, 1000 - pdfToleranz);
        EXPECT_LE(wort.yMax, 1200 + pdfToleranz);
    }
}

// A text with a right end that would pass it is drawn narrower, whole and at
// its height, ending before it (also in the PDF); one that fits keeps its
// font.
TEST(Druckpositionen, ATextNarrowsToEndBeforeItsRightEnd)
{
    Probedruck druck;
    const QString lang = QStringLiteral("DE123456789012345, DE123456789012345");
    const QString kurz = QStringLiteral("DE1234");
    druck.kontext.wert = [&](const QString &name) { return name == QStringLiteral("lang") ? lang : kurz; };
    Druckposition langer = wert("lang", Format::Text);
    // For a plain text x2 is the right end it may not pass, leaving 1135 - 650 = 485 for it.
    langer.x = 650, langer.y = 610, langer.x2 = 1135, langer.hoehe = 3;
    Druckposition kurzer = langer;
    kurzer.feld = QStringLiteral("kurz"), kurzer.y = 700;
    // Guards the test's own premise: if the font made the text short enough to fit, nothing would
    // be narrowed and the checks below would prove little.
    const int natuerlich = druck.breite(lang, QStringLiteral("Arial"), 3);
    ASSERT_GT(650 + natuerlich, 1135) << "the value is wider than its room";
    druck.drucken({langer, kurzer});

    const Text *l = druck.text(lang);
    ASSERT_NE(l, nullptr);
    // Together the two checks put the end between 1085 and 1135: the text must stay inside, but
    // may give away no more than 5 mm of its room.
    EXPECT_LE(l->position.x() + l->width, 1135);
    EXPECT_GT(l->position.x() + l->width, 1135 - 50) << "no narrower than it must be";
    // A height of 3 mm is 30 in units of 0.1 mm. Shrinking the font as a whole would also make the
    // text fit, but would fail here.
    EXPECT_NEAR(l->characterHeight, 30, 0.5);
    const Text *k = druck.text(kurz);
    ASSERT_NE(k, nullptr);
    // A font width of 0 means the font's natural width, so the short text was not squeezed; its
    // drawn width must match a fresh measurement.
    EXPECT_EQ(k->font.width, 0);
    EXPECT_NEAR(k->width, druck.breite(kurz, QStringLiteral("Arial"), 3), 1);

    const PdfWords woerter = druck.zuruecklesen();
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    for (const PdfWord &wort : woerter.words)
        EXPECT_LE(wort.xMax, 1135 + pdfToleranz) << wort.text.toStdString();
}

// A service mark of 10 points is as large as the printer's resolution makes
// it: 8.3 mm at 600 dots per inch, 4.2 mm at 300.
TEST(Druckpositionen, AMarkInPointsFollowsThePrintersResolution)
{
    Probedruck druck;
    Druckposition marke = literal("X", 400, 500);
    // The height in points takes the place of the height in mm for this entry; the "Y" printed
    // after it leaves it unset.
    marke.punkte = 10;
    struct Fall
    {
        int dpi;
        int hoehe;
    };
    // The expected heights match 10 * dpi / 72, rounded and taken as 0.1 mm: 83.3 gives 83 at 600
    // dpi, and 41.7 gives 42 at 300.
    for (const Fall fall : {Fall{600, 83}, Fall{300, 42}}) {
        SCOPED_TRACE(fall.dpi);
        // The resolution has to be set before printing, since the height is worked out from it.
        // Clearing drops the texts of the pass before, so indexes 0 and 1 are the mark and the "Y"
        // of this one.
        druck.aufnahme.setVerticalResolution(fall.dpi);
        druck.aufnahme.clear();
        druck.drucken({marke, literal("Y", 400, 700)});
        ASSERT_EQ(druck.aufnahme.texts().size(), 2);
        EXPECT_EQ(druck.aufnahme.texts()[0].font.height, -fall.hoehe);
        EXPECT_EQ(druck.aufnahme.texts()[1].font.height, -40) << "the next entry is back at its own height";
    }
}

// Lines, strike-out lines and crosses by condition, as a shipper's
// declaration deletes what does not apply: a cross per limitation that is
// set, one of the two radioactive lines, in a pen of 0.4 mm; the canvas pen
// is thin again after.
TEST(Druckpositionen, LinesAndCrossesFollowTheirCondition)
{
    // Builds a line or cross from its two end points, printed when the field compares with "True"
    // in the way art says. The pen is given in 0.1 mm, so 4 is 0.4 mm.
    auto streichen = [](Eintrag eintrag, QLine wo, Art art, const char *feld) {
        return Druckposition{.x = wo.x1(), .y = wo.y1(),
                             .bedingung = {art, Quelle::Wert, QString::fromLatin1(feld), QStringLiteral("True")},
                             .eintrag = eintrag, .x2 = wo.x2(), .y2 = wo.y2(), .stift = 4};
    };
    // The two S6 lines test the same field with opposite conditions, so one of them is drawn in
    // each case. The crosses depend on separate fields and may appear together.
    const QList<Druckposition> streichungen{
        streichen(Eintrag::Streichkreuz, {150, 990, 380, 1090}, Art::Gleich, "S5_7"),
        streichen(Eintrag::Streichkreuz, {380, 990, 570, 1090}, Art::Gleich, "S5_6"),
        streichen(Eintrag::Linie, {1110, 1170, 1420, 1170}, Art::Gleich, "S6"),
        streichen(Eintrag::Linie, {1420, 1170, 1670, 1170}, Art::Ungleich, "S6"),
    };
    struct Fall
    {
        const char *gesetzt;   // the fields holding "True"
        QList<QLine> linien;
    };
    // A cross is recorded as two lines, first from top left to bottom right, then from bottom left
    // to top right. QLine compares its ends in order, so the direction and sequence of drawing are
    // part of what is checked.
    const QLine frachtKreuz1(150, 990, 380, 1090), frachtKreuz2(150, 1090, 380, 990);
    const QLine passagierKreuz1(380, 990, 570, 1090), passagierKreuz2(380, 1090, 570, 990);
    const QLine radioaktiv(1110, 1170, 1420, 1170), nichtRadioaktiv(1420, 1170, 1670, 1170);
    const Fall faelle[] = {
        {"", {nichtRadioaktiv}},
        {"S5_7 S6", {frachtKreuz1, frachtKreuz2, radioaktiv}},
        {"S5_7 S5_6", {frachtKreuz1, frachtKreuz2, passagierKreuz1, passagierKreuz2, nichtRadioaktiv}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gesetzt);
        Probedruck druck;
        // Skipping empty parts matters for the first case: without it "" would split into a list
        // with one empty name instead of no names.
        const QStringList gesetzt = QString::fromLatin1(fall.gesetzt).split(u' ', Qt::SkipEmptyParts);
        druck.kontext.wert = [&](const QString &feld) {
            return gesetzt.contains(feld) ? QStringLiteral("True") : QStringLiteral("False");
        };
        druck.drucken(streichungen);
        QList<QLine> linien;
        for (const auto &linie : druck.aufnahme.lines()) {
            linien << QLine(linie.from, linie.to);
            // Read per line, so both strokes of a cross must have the wide pen. After printing,
            // the canvas pen must be back at 1, or whatever is drawn next would be too thick.
            EXPECT_EQ(linie.pen.width, 4);
        }
        EXPECT_EQ(linien, fall.linien);
        EXPECT_EQ(druck.canvas->pen().width, 1);
    }
}

// A tick square is drawn whatever its flag, the "X" in it only when set; a
// text in a colour of its own leaves the next one black.
TEST(Druckpositionen, TickSquaresAndTextsInAColourOfTheirOwn)
{
    // A square of 2.5 mm, with x2 and y2 as the opposite corner. It has no condition and is
    // therefore drawn in both passes.
    const Druckposition kaestchen{.x = 180, .y = 1940, .eintrag = Eintrag::Rechteck, .x2 = 205, .y2 = 1965};
    Druckposition kreuz = literal("X", 185, 1940);
    kreuz.bedingung = {Art::Gleich, Quelle::Wert, QStringLiteral("Kumulierung_Ja"), QStringLiteral("True")};
    Druckposition hinweis = literal("Bitte lesen", 100, 100);
    hinweis.farbe = Qt::red;
    const Druckposition danach = literal("Danach", 100, 200);
    for (const bool gesetzt : {false, true}) {
        SCOPED_TRACE(gesetzt);
        Probedruck druck;
        druck.kontext.wert = [gesetzt](const QString &) {
            return gesetzt ? QStringLiteral("True") : QStringLiteral("False");
        };
        druck.drucken({kaestchen, kreuz, hinweis, danach});
        // One shape in either pass: the square neither depends on the flag nor is drawn again for
        // the "X".
        ASSERT_EQ(druck.aufnahme.shapes().size(), 1);
        const auto &form = druck.aufnahme.shapes().first();
        EXPECT_EQ(form.kind, print::ShapeKind::Rectangle);
        EXPECT_EQ(form.points, QPolygon({QPoint(180, 1940), QPoint(205, 1965)}));
        EXPECT_EQ(form.brush.style, print::BrushStyle::Clear) << "an empty square";
        EXPECT_EQ(druck.text(QStringLiteral("X")) != nullptr, gesetzt);
        ASSERT_NE(druck.text(QStringLiteral("Bitte lesen")), nullptr);
        EXPECT_EQ(druck.text(QStringLiteral("Bitte lesen"))->font.color, QColor(Qt::red));
        // "Danach" sets no colour and follows the red text directly, so it would turn red if the
        // colour stayed on.
        EXPECT_EQ(druck.text(QStringLiteral("Danach"))->font.color, QColor(Qt::black));
    }
}

// A mark under an equal condition prints for the value in any case; under
// an exact one only for the value as it is written.
TEST(Druckpositionen, AnExactConditionCountsTheCase)
{
    // The same mark for both kinds of comparison, so that a difference in the result can come from
    // the kind alone.
    auto kreuz = [](Art art) {
        return Druckposition{.quelle = Quelle::Text, .feld = QStringLiteral("X"),
                             .bedingung = {art, Quelle::Wert, QStringLiteral("U3_1"), QStringLiteral("J")}};
    };
    // Each case holds the stored value, then the print under Gleich, then under Genau. A small "j"
    // separates the two, and "JA" shows that the whole value is compared and not just its
    // beginning.
    const std::tuple<const char *, const char *, const char *> faelle[] = {
        {"J", "X", "X"}, {"j", "X", ""}, {"N", "", ""}, {"", "", ""}, {"JA", "", ""}};
    for (const auto &[gespeichert, gleich, genau] : faelle) {
        SCOPED_TRACE(gespeichert);
        Druckkontext k;
        // The lambda keeps its own copy of the value, so it does not depend on the lifetime of a
        // temporary string.
        k.wert = [wert = QString::fromLatin1(gespeichert)](const QString &) { return wert; };
        EXPECT_EQ(druckText(kreuz(Art::Gleich), k), QString::fromLatin1(gleich));
        EXPECT_EQ(druckText(kreuz(Art::Genau), k), QString::fromLatin1(genau));
    }
}

// Texts that follow the one before: a field right after a caption, a
// reference 1 mm after the end point of a three-line markup caption (the
// end of its first, widest ended line), and a markup heading centred on the
// sheet without counting its tags.
TEST(Druckpositionen, EntriesChainFromWhereTheTextBeforeEnded)
{
    Probedruck druck;
    druck.kontext.wert = [](const QString &) { return QStringLiteral("Deutschland"); };
    const QString arial = QStringLiteral("Arial");
    // The two blanks at the end belong to the caption and count in its width; they are the gap
    // before the country.
    Druckposition ursprung = literal("Ursprungserzeugnisse  ", 180, 1220);
    ursprung.schrift = arial;
    Druckposition land = wert("UZ", Format::Text);
    // An entry with folgt takes its horizontal start from the end of the entry before it. Its y
    // remains its own and must be given.
    land.y = 1220, land.folgt = true;
    Druckposition unterschrift = literal("Unterschrift<br>Signature<br>Signature", 1710, 2780);
    unterschrift.eintrag = Eintrag::Auszeichnung, unterschrift.hoehe = 3.2, unterschrift.schrift = arial;
    // Together with folgt, x is a distance from that end and not a place on the sheet: 10 leaves 1
    // mm. The top stays at 2775, although the caption before it starts at 2780.
    Druckposition verweis = literal("(8-10)", 10, 2775);
    verweis.hoehe = 2.5, verweis.schrift = arial, verweis.folgt = true;
    // When centred, x is the middle of the text, so the heading is spread around 1050.
    Druckposition kopf = literal("<b>ERKLÄRUNG</b> / DECLARATION", 1050, 380);
    kopf.eintrag = Eintrag::Auszeichnung, kopf.ausrichtung = Ausrichtung::Zentriert, kopf.hoehe = 4.5,
    kopf.schrift = arial;

    // The order of the list is part of the test: the country must come right after its caption and
    // the reference right after the signature, as each continues from the entry before it.
    const QPoint ende = druck.drucken({ursprung, land, unterschrift, verweis, kopf});

    // Each width is measured at the height its entry prints with; the first caption sets none and
    // uses 4 mm. The heading is measured without its tags and without bold.
    const int ursprungBreite = druck.breite(QStringLiteral("Ursprungserzeugnisse  "), arial, 4);
    const int unterschriftBreite = druck.breite(QStringLiteral("Unterschrift"), arial, 3.2);
    const int kopfBreite = druck.breite(QStringLiteral("ERKLÄRUNG / DECLARATION"), arial, 4.5);
    ASSERT_NE(druck.text(QStringLiteral("Deutschland")), nullptr);
    EXPECT_EQ(druck.text(QStringLiteral("Deutschland"))->position, QPoint(180 + ursprungBreite, 1220));
    ASSERT_NE(druck.text(QStringLiteral("(8-10)")), nullptr);
    EXPECT_EQ(druck.text(QStringLiteral("(8-10)"))->position, QPoint(1710 + unterschriftBreite + 10, 2775));
    ASSERT_NE(druck.text(QStringLiteral("ERKLÄRUNG")), nullptr);
    // Markup is drawn in pieces, one per change of style, so "ERKLÄRUNG" is a text of its own. It
    // starts half the width of the whole heading left of 1050, not half of its own width.
    EXPECT_EQ(druck.text(QStringLiteral("ERKLÄRUNG"))->position, QPoint(1050 - kopfBreite / 2, 380));
    EXPECT_TRUE(druck.text(QStringLiteral("ERKLÄRUNG"))->font.style.testFlag(print::FontStyle::Bold));
    EXPECT_FALSE(druck.text(QStringLiteral(" / DECLARATION"))->font.style.testFlag(print::FontStyle::Bold));
    // The end lies below the heading: its top at 380, plus 45 for the height of 4.5 mm, plus 5,
    // makes 430.
    EXPECT_EQ(ende.y(), 380 + 45 + 5) << "the end point of the last markup";

    const PdfWords woerter = druck.zuruecklesen();
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    const PdfWord *deutschland = woerter.find(QStringLiteral("Deutschland"));
    ASSERT_NE(deutschland, nullptr);
    EXPECT_NEAR(deutschland->xMin, 180 + ursprungBreite, pdfToleranz);
    const PdfWord *verweisWort = woerter.find(QStringLiteral("(8-10)"));
    ASSERT_NE(verweisWort, nullptr);
    EXPECT_NEAR(verweisWort->xMin, 1710 + unterschriftBreite + 10, pdfToleranz);
}

// A store with the field offsets of one form and a header whose fields the
// positions read.
struct Probedaten : Testspeicher
{
    // Creates the table of field offsets empty, so that a test inserts what it needs, and a header
    // table with a single row. The insert leaves out "Leer", which gives the tests a number field
    // without a value.
    explicit Probedaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_S_FelderJust());
        db::TableDef kopf;
        kopf.name = QStringLiteral("PROBEKOPF");
        kopf.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                       {QStringLiteral("Name"), db::FieldType::Alpha, 30},
                       {QStringLiteral("Betrag"), db::FieldType::Number},
                       {QStringLiteral("Leer"), db::FieldType::Number},
                       {QStringLiteral("Datum"), db::FieldType::Date}};
        kopf.primaryKey = {QStringLiteral("BelegNr")};
        datenbank.createTable(kopf);
        // The date is bound as a parameter, so its text form does not have to suit each kind of
        // store.
        datenbank.execute(QStringLiteral("INSERT INTO \"PROBEKOPF\" (\"BelegNr\", \"Name\", \"Betrag\", \"Datum\") "
                                         "VALUES (1, 'Zoll', 1234.5, ?)"),
                          {QDate(2024, 3, 5)});
    }
};

using DruckpositionenSpeicherTest = SpeicherTest<Probedaten>;

// The clerk moves group 2 of the form 2 mm right and 1 mm up in the field
// adjustment: every text and line of group 2 moves by exactly that, nothing
// else does, and a group no entry names changes nothing.
TEST_P(DruckpositionenSpeicherTest, AGroupOffsetMovesExactlyItsGroup)
{
    // Offsets are in 0.1 mm with y growing downwards, so 20 and -10 mean 2 mm right and 1 mm up.
    // Group 19 has an offset too, but no entry below belongs to it.
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld2x\", \"Feld2y\", "
                                            "\"Feld19x\") VALUES ('PROBE', 20, -10, 50)"));
    // The context holds just a pointer to the table, so it must stay open while printing. Being
    // declared before druck, it is also destroyed after it.
    db::Table kopf(daten->datenbank, QStringLiteral("PROBEKOPF"));
    kopf.open();
    Probedruck druck;
    druck.kontext.kopf = &kopf;
    druck.kontext.gruppenVersaetze = S_FelderJust_Versaetze(daten->datenbank, QStringLiteral("PROBE"));
    auto gruppe = [](Druckposition p, int g) {
        p.gruppe = g;
        return p;
    };
    // Group 2 covers a fixed text, a field of the header, a line and a cross, so the offset is
    // tried on each of these kinds. "Drei" belongs to no group, while groups 1 and 3 have no
    // offset of their own.
    druck.drucken({
        gruppe(literal("Eins", 200, 300), 1),
        gruppe(literal("Zwei", 200, 400), 2),
        gruppe({.quelle = Quelle::Kopf, .feld = QStringLiteral("Name"), .x = 200, .y = 500}, 2),
        gruppe({.x = 100, .y = 600, .eintrag = Eintrag::Linie, .x2 = 900, .y2 = 600}, 2),
        gruppe({.x = 1000, .y = 600, .eintrag = Eintrag::Streichkreuz, .x2 = 1200, .y2 = 700}, 2),
        literal("Drei", 200, 800),
        gruppe(literal("Vier", 1200, 300), 3),
    });

    struct Fall
    {
        const char *text;
        QPoint an;
    };
    // Where each text must stand after the offset: "Zwei" moves from (200, 400) to (220, 390), and
    // "Zoll", the stored name, from (200, 500) to (220, 490). The others keep their place.
    const Fall faelle[] = {
        {"Eins", {200, 300}}, {"Zwei", {220, 390}}, {"Zoll", {220, 490}}, {"Drei", {200, 800}}, {"Vier", {1200, 300}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Text *t = druck.text(QString::fromLatin1(fall.text));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->position, fall.an);
    }
    QList<QLine> linien;
    for (const auto &linie : druck.aufnahme.lines())
        linien << QLine(linie.from, linie.to);
    // Both ends have to move, or a line would be stretched or tilted: 100 to 900 at 600 becomes
    // 120 to 920 at 590. The last two lines are the diagonals of the cross.
    EXPECT_EQ(linien, (QList<QLine>{{120, 590, 920, 590}, {1020, 590, 1220, 690}, {1020, 690, 1220, 590}}));

    const PdfWords woerter = druck.zuruecklesen();
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        const PdfWord *wort = woerter.find(QString::fromLatin1(fall.text));
        ASSERT_NE(wort, nullptr);
        EXPECT_NEAR(wort->xMin, fall.an.x(), pdfToleranz);
        EXPECT_NEAR(wort->yMin, fall.an.y(), pdfToleranz);
    }
    const PdfWord *eins = woerter.find(QStringLiteral("Eins"));
    const PdfWord *zwei = woerter.find(QStringLiteral("Zwei"));
    // Both texts were given the same x, so an error of the reader common to both cancels out. That
    // allows a limit of 0.1 mm here, tighter than pdfToleranz.
    EXPECT_NEAR(zwei->xMin - eins->xMin, 20, 1);
}

// What the store holds prints in the box's format: an amount ending at its
// right edge, an empty amount left out or printed as 0, and a date field
// split into day, month and year boxes.
TEST_P(DruckpositionenSpeicherTest, StoredNumbersAndDatesPrintInTheirFormats)
{
    db::Table kopf(daten->datenbank, QStringLiteral("PROBEKOPF"));
    kopf.open();
    Probedruck druck;
    druck.kontext.kopf = &kopf;
    auto feld = [](const char *name, Format format, int x, int y) {
        return Druckposition{
            .quelle = Quelle::Kopf, .feld = QString::fromLatin1(name), .x = x, .y = y, .format = format};
    };
    Druckposition betrag = feld("Betrag", Format::Betrag, 1070, 300);
    // Right-aligned, the x of 1070 is where the amount ends and not where it starts.
    betrag.ausrichtung = Ausrichtung::Rechts;
    Druckposition leer = feld("Leer", Format::Betrag, 1070, 400);
    // Reads the same empty field as the entry before it, which prints nothing; with leerAlsNull
    // set this one prints 0.
    Druckposition leerNull = feld("Leer", Format::Ganzzahl, 500, 400);
    leerNull.leerAlsNull = true;
    QList<Druckposition> positionen{betrag, leer, leerNull};
    const char *teile[] = {"dd", "mm", "yyyy"};
    // The same date field is printed three times with different patterns, in boxes starting at
    // 200, 350 and 500.
    for (int i = 0; i < 3; ++i) {
        Druckposition teil = feld("Datum", Format::Datum, 200 + 150 * i, 500);
        teil.muster = QString::fromLatin1(teile[i]);
        positionen << teil;
    }
    druck.drucken(positionen);

    QStringList gedruckt;
    for (const Text &t : druck.aufnahme.texts())
        gedruckt << t.text;
    // Texts come in the order of the entries. The empty amount would stand second, but it records
    // no text at all, not even an empty one.
    EXPECT_EQ(gedruckt, (QStringList{"1.234,50", "0", "05", "03", "2024"}));
    const Text *summe = druck.text(QStringLiteral("1.234,50"));
    ASSERT_NE(summe, nullptr);
    EXPECT_NEAR(summe->position.x() + summe->width, 1070, 1);

    const PdfWords woerter = druck.zuruecklesen();
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    const PdfWord *wort = woerter.find(QStringLiteral("1.234,50"));
    ASSERT_NE(wort, nullptr);
    EXPECT_NEAR(wort->xMax, 1070, pdfToleranz);
    // The 0 at top 400 is well outside the window around 500, so the row holds just the three date
    // parts.
    const QList<PdfWord> datum = woerterAuf(woerter, 500);
    ASSERT_EQ(datum.size(), 3);
    EXPECT_EQ(datum[0].text, "05");
    EXPECT_EQ(datum[2].text, "2024");
    // The month is the middle box, whose left edge is 200 + 150 * 1 = 350.
    EXPECT_NEAR(datum[1].xMin, 350, pdfToleranz);
}

// Tests written with TEST_P do not run until their suite is instantiated; this line does that for
// the two tests above that use the store.
SPEICHER_TESTS(DruckpositionenSpeicherTest);

} // namespace
