/*
 * Prints supplier declarations through the real print dialog into a recording backend and compares
 * the recorded jobs, texts, fonts, lines and squares with the expected layout. A test stores
 * declaration 4 with erklaerung(), prints it with drucken(), which also answers the paper prompt,
 * and then reads the recording. Both the table and the recording outlive a single print, so a test
 * that prints more than once empties them in between. Positions are in tenths of a millimetre,
 * while the font heights given for measuring are in millimetres. The last test reads the words
 * back from a PDF instead.
 */
#include "Lieferantendaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/StatusBar.h"
#include "preference/Lieferantenerklaerung.h"
#include "preference/TfrmRegieLL.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace lieferantendruck {

const QString seitenName = QStringLiteral("LIEFERANTENERKLÄRUNG");
// The scripted answers are registered under this text, so it has to match the dialog's prompt.
const QString frage = QStringLiteral("Bitte weißes Papier in den Drucker einlegen !");
using Text = print::RecordingBackend::Text;

// The width of a text in Arial at a height in mm, as the print measures it.
int arialBreite(const QString &text, double hoehe, print::FontStyles stil = {})
{
    // Measures on a backend of its own, so that the measuring job does not turn up among the
    // recorded jobs the tests count.
    print::RecordingBackend messung;
    print::Canvas canvas(messung);
    print::PrintJob job(canvas, QStringLiteral("Messung"));
    canvas.setFont(QStringLiteral("Arial"), hoehe, stil);
    return canvas.textWidth(text);
}

class LieferantenDruckTest : public LieferantenTest, public Druckumgebung
{
protected:
    LieferantenDruckTest() : Druckumgebung({seitenName}) {}

    // Declaration 4 of the kind, with goods, origin and signature.
    void erklaerung(bool langzeit, QList<std::pair<QString, QVariant>> felder = {})
    {
        // The list is taken by value, so these standard fields join the caller's own without
        // changing his list. The number is 4 each time, which is why tests that store a second
        // declaration delete the first.
        felder << std::pair{QStringLiteral("Ware1"), QVariant(QStringLiteral("Schrauben"))}
               << std::pair{QStringLiteral("UZ"), QVariant(QStringLiteral("EU"))}
               << std::pair{QStringLiteral("OrtDate"), QVariant(QStringLiteral("Hamburg, 2.5.2024"))};
        daten->erklaerung(4, langzeit, felder);
    }
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(Lieferantenerklaerungen(), daten->datenbank, 4); }
    void drucken()
    {
        auto d = dialog();
        // The answer has to be in place before the click, because the prompt comes up during it.
        // allAnswered() then fails the test if the prompt never appeared.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
};

// The kind chooses the page and the job's title; each copy is a job of one
// page. The entries stand in the print font, the text in Arial.
TEST_P(LieferantenDruckTest, EachKindPrintsItsPageOncePerCopy)
{
    // ware1 is where the first goods line must stand. eigenerText appears only on this kind's page
    // and fremderText only on the other's, so the two rows mirror each other and a mixed-up page
    // is noticed.
    struct Fall
    {
        bool langzeit;
        const char *titel;
        QPoint ware1;
        const char *eigenerText;
        const char *fremderText;
    };
    const Fall faelle[] = {
        {false, "Lieferantenerklärung", {180, 680}, "Waren,", "die regelmäßig an  "},
        {true, "Langzeitz-Lieferantenerklärung", {180, 602}, "die regelmäßig an  ", "Waren,"},
    };
    // With 2 set here, every print below must give two jobs of one page each, not one job of two
    // pages.
    seitenart(seitenName, 2);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.titel);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Lieferantenerklaerung\""));
        erklaerung(fall.langzeit);
        // Without this the second round would still find the first round's jobs and texts in the
        // recording.
        aufnahme.clear();
        drucken();
        ASSERT_EQ(aufnahme.jobs().size(), 2);
        for (const auto &auftrag : aufnahme.jobs()) {
            EXPECT_EQ(auftrag.title, QString::fromUtf8(fall.titel));
            EXPECT_EQ(auftrag.pageCount, 1) << "one page per copy";
        }
        const QList<Text> waren = texte(QStringLiteral("Schrauben"));
        ASSERT_EQ(waren.size(), 2);
        // The goods line occurs once in each job, so its index in the list is also the expected
        // job number.
        for (int kopie = 0; kopie < 2; ++kopie) {
            EXPECT_EQ(waren[kopie].job, kopie);
            EXPECT_EQ(waren[kopie].position, fall.ware1);
            EXPECT_NE(waren[kopie].font.name, "Arial");
            EXPECT_DOUBLE_EQ(waren[kopie].characterHeight, 40);
        }
        EXPECT_EQ(texte(QString::fromUtf8(fall.eigenerText)).size(), 2);
        EXPECT_TRUE(texte(QString::fromUtf8(fall.fremderText)).isEmpty());
    }
}

// The two ticks are independent: each set one prints its "X" in its square.
TEST_P(LieferantenDruckTest, EachTickSetPrintsItsX)
{
    struct Fall
    {
        bool langzeit;
        bool ja;
        bool nein;
        QList<QPoint> kreuze;
    };
    // The first mark belongs to Kumulierung_Ja and the second, 130 lower, to Kumulierung_Nein. On
    // the long-term page both sit 20 lower than on the single one: 1960 and 2090 against 1940 and
    // 2070.
    const Fall faelle[] = {
        {false, true, true, {{185, 1940}, {185, 2070}}},
        {false, false, true, {{185, 2070}}},
        {false, false, false, {}},
        {true, true, true, {{185, 1960}, {185, 2090}}},
        {true, true, false, {{185, 1960}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.langzeit << fall.ja << fall.nein);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Lieferantenerklaerung\""));
        erklaerung(fall.langzeit, {{QStringLiteral("Kumulierung_Ja"), fall.ja},
                                   {QStringLiteral("Kumulierung_Nein"), fall.nein}});
        aufnahme.clear();
        drucken();
        QList<QPoint> kreuze;
        for (const Text &t : texte(QStringLiteral("X"))) {
            kreuze << t.position;
            EXPECT_TRUE(t.font.style.testFlag(print::FontStyle::Bold));
            EXPECT_DOUBLE_EQ(t.characterHeight, 25);
        }
        // The lists are compared in order, so the mark for Kumulierung_Ja must also be printed
        // before the one for Kumulierung_Nein.
        EXPECT_EQ(kreuze, fall.kreuze);
        QList<QRect> kaestchen;
        // Two opposite corners are enough to describe each recorded square.
        for (const auto &form : aufnahme.shapes())
            kaestchen << QRect(form.points.point(0), form.points.point(1));
        const int oben = fall.langzeit ? 1960 : 1940;
        // Both squares are expected whatever is ticked, including the case with no X at all. For
        // the single declaration they span 1940 to 1965 and 2070 to 2095, and each X starts 5 to
        // the right of its square's left edge.
        EXPECT_EQ(kaestchen, QList<QRect>({QRect(QPoint(180, oben), QPoint(205, oben + 25)),
                                           QRect(QPoint(180, oben + 130), QPoint(205, oben + 155))}));
    }
}

// The heading is centred on x 1050 by its width without tags, measured
// bold; "Lieferantenerklärung für Waren " is bold alone, the rest bold and
// underlined; "ERKLÄRUNG ..." is measured regular. Texts after others start
// where those ended: "Waren," 1 mm after "(1)", the cumulation countries
// 2 mm after their caption, "(8-10)" 1 mm after "Unterschrift", the end of
// the widest line of its three-line caption. The notice is red.
TEST_P(LieferantenDruckTest, CentredAndChainedTextsFollowTheirMeasure)
{
    erklaerung(false, {{QStringLiteral("KumulierungMit"), QStringLiteral("Schweiz")}});
    drucken();
    const Text fettAllein = einText(QStringLiteral("Lieferantenerklärung für Waren "));
    const Text unterstrichen = einText(QStringLiteral("mit Präferenzursprungseigenschaft"));
    EXPECT_EQ(fettAllein.font.style, print::FontStyles(print::FontStyle::Bold));
    EXPECT_EQ(unterstrichen.font.style, print::FontStyle::Bold | print::FontStyle::Underline);
    // The heading is recorded in two pieces, but it is centred as a whole, so the full text is
    // measured in one go. A width of 801 would put the first piece at 1050 - 400 = 650, as the
    // halving drops the remainder.
    const int ueberschrift = arialBreite(
        QStringLiteral("Lieferantenerklärung für Waren mit Präferenzursprungseigenschaft"), 4.5, print::FontStyle::Bold);
    EXPECT_EQ(fettAllein.position.x(), 1050 - ueberschrift / 2);
    EXPECT_EQ(unterstrichen.position.x(), fettAllein.position.x() + qRound(fettAllein.width));

    // Only the first word is looked up, yet the width of the whole three-language line decides
    // where it starts.
    const Text erklaert = einText(QStringLiteral("ERKLÄRUNG"));
    EXPECT_EQ(erklaert.position.x(),
              1050 - arialBreite(QStringLiteral("ERKLÄRUNG / DECLARATION / DÉCLARATION"), 4.5) / 2);

    const Text verweis = einText(QStringLiteral("(1)"));
    EXPECT_EQ(verweis.position, QPoint(1770, 515));
    // A reference 40.4 wide would be rounded to 40 and put "Waren," at 1770 + 40 + 10 = 1820. It
    // also stands 5 lower than the reference.
    EXPECT_EQ(einText(QStringLiteral("Waren,")).position, QPoint(1770 + qRound(verweis.width) + 10, 520));
    const Text kumulierung = einText(QStringLiteral("Kumulierung angewendet mit "));
    const int kumulierungEnde = 250 + qRound(kumulierung.width);
    EXPECT_EQ(einText(QStringLiteral("Schweiz")).position, QPoint(kumulierungEnde + 20, 1930));
    // The page holds other lines too, so the recording is searched for one with exactly these
    // ends. Its start moves with the measured caption, while its right end stays at 1550.
    bool linie = false;
    for (const auto &l : aufnahme.lines())
        linie = linie || (l.from == QPoint(kumulierungEnde + 20, 1970) && l.to == QPoint(1550, 1970));
    EXPECT_TRUE(linie) << "the countries' line starts under them";

    const Text hinweis = einText(QStringLiteral("offiziellen Fußnoten"));
    EXPECT_EQ(hinweis.font.color, QColor(Qt::red));
    EXPECT_TRUE(hinweis.font.style.testFlag(print::FontStyle::Italic));
    EXPECT_EQ(einText(QStringLiteral("nach der Verordnung (EG) Nr. 1207/2001")).font.color, QColor(Qt::black));

    // The signature caption is checked on the long-term page, so the single declaration and its
    // recording are cleared away first.
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"Lieferantenerklaerung\""));
    erklaerung(true);
    aufnahme.clear();
    drucken();
    const QList<Text> unterschrift = texte(QStringLiteral("Unterschrift"));
    ASSERT_EQ(unterschrift.size(), 1);
    EXPECT_EQ(unterschrift[0].position, QPoint(1710, 2780));
    EXPECT_EQ(einText(QStringLiteral("(8-10)")).position,
              QPoint(1710 + qRound(unterschrift[0].width) + 10, 2775));
    // The English and French lines of the caption use the same word, hence two hits against one
    // for "Unterschrift".
    EXPECT_EQ(texte(QStringLiteral("Signature")).size(), 2);
}

// Cancel at the prompt prints nothing and closes the dialog; the register
// opens it under the family's caption.
TEST_P(LieferantenDruckTest, CancelAtThePromptPrintsNothingAndCloses)
{
    erklaerung(true);
    TfrmRegieLL regie(daten->datenbank);
    // Drucken() is given no number, so the register has to stand on declaration 4 beforehand.
    ASSERT_TRUE(regie.kopf().findKey({4}));
    ModalForms formulare;
    QString titel;
    // Starts as true so that the test also fails if the dialog never shows. The real value is
    // taken inside the handler, right after the click, while the dialog object still exists.
    bool offen = true;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Cancel);
        druck.BtnOK->click();
        offen = druck.isVisible();
    });
    regie.Drucken();
    EXPECT_EQ(titel, "Druck (Langzeit) Lieferantenerklärung - Belegnummer: 4");
    EXPECT_FALSE(offen);
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// A workstation without the row gets it on the first installed printer,
// with no question.
TEST_P(LieferantenDruckTest, AMissingRowIsMadeOnTheFirstPrinter)
{
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    erklaerung(false);
    // Set up before the dialog is created, so that a question asked during its opening would be
    // recorded.
    ScriptedDialogs dialoge;
    auto d = dialog();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Laser");
    // Checks the stored setting as well as the status bar, so a printer that is merely displayed
    // does not pass.
    EXPECT_EQ(schnittstelle(seitenName), "Laser");
    EXPECT_EQ(d->lblKopien->text(), "1");
}

// Read back from the PDF: each kind on one page, its words where the
// declaration puts them.
TEST_P(LieferantenDruckTest, ThePdfShowsTheDeclarationOfEachKind)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    for (const bool langzeit : {false, true}) {
        SCOPED_TRACE(langzeit);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Lieferantenerklaerung\""));
        erklaerung(langzeit, {{QStringLiteral("Kumulierung_Ja"), true},
                              {QStringLiteral("KumulierungMit"), QStringLiteral("Andorra")},
                              {QStringLiteral("FirmaAn1"), QStringLiteral("Meyer AG")},
                              {QStringLiteral("ZeitraumVom"), QStringLiteral("01.01.2025")},
                              {QStringLiteral("ZeitraumBis"), QStringLiteral("31.12.2025")},
                              {QStringLiteral("FimraVerpflichtung"), QStringLiteral("die Meyer AG")},
                              {QStringLiteral("NameStellung"), QStringLiteral("Schulze, Versand")},
                              {QStringLiteral("Ware0"), QStringLiteral("Rechnung 4711")}});
        const QString name = langzeit ? QStringLiteral("langzeit.pdf") : QStringLiteral("einzeln.pdf");
        const PdfWords woerter = alsPdf(name, nullptr, [this] { drucken(); });
        // With the variable set, the PDF is also kept in that folder for viewing. The copy comes
        // before the error check, so it is made even when the words cannot be read. QFile::copy
        // does not overwrite, so a file of the same name already there stays as it was.
        if (const QString ordner = qEnvironmentVariable("RAZAZU_LL_PDF"); !ordner.isEmpty())
            QFile::copy(programm.file(name), ordner + u'/' + name);
        // A skip leaves the whole test, so if the first kind's PDF cannot be read the second is
        // not tried.
        if (!woerter.error.isEmpty())
            GTEST_SKIP() << woerter.error.toStdString();
        ASSERT_EQ(woerter.pages.size(), 1);
        const PdfWord *ware = woerter.find(QStringLiteral("Schrauben"));
        const PdfWord *land = woerter.find(QStringLiteral("Andorra"));
        ASSERT_TRUE(ware && land);
        // These are the positions the recording tests expect exactly. Here a tolerance is needed,
        // because the bounds of a word read from the PDF need not coincide with the point it was
        // printed at.
        EXPECT_NEAR(ware->xMin, 180, 5);
        EXPECT_NEAR(ware->yMin, langzeit ? 602 : 680, 10);
        EXPECT_NEAR(land->yMin, langzeit ? 1950 : 1930, 10);
        EXPECT_NE(woerter.find(QStringLiteral("ERKLÄRUNG")), nullptr);
    }
}

// Supplies the parameter that GetParam() returns above; a TEST_P suite runs only once it is
// instantiated.
SPEICHER_TESTS(LieferantenDruckTest);

} // namespace lieferantendruck
