#include "Bvddaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transit_notices/Verwaltungsdokument.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace bvddruck {

const QString bvdSeite = QStringLiteral("VERWALTUNGSDOKUMENT");
const QString einlegen = QStringLiteral("Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker einlegen !");

class BvdDruckTest : public BvdTest, public Druckumgebung
{
protected:
    BvdDruckTest() : Druckumgebung({bvdSeite}) {}

    // The print dialog on document 7, on the pre-printed form.
    std::unique_ptr<TfrmBelegdruck> aufFormular()
    {
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        d->setMedium(0);
        return d;
    }
    // The positions' first description lines printed, "<job>:<text>@<y>".
    QStringList waren() const
    {
        QStringList gedruckt;
        for (const auto &t : aufnahme.texts())
            if (t.text.startsWith(QLatin1String("Ware ")))
                gedruckt << QStringLiteral("%1:%2@%3").arg(t.job).arg(t.text.mid(5)).arg(t.position.y());
        return gedruckt;
    }
};

// Three positions to a sheet, each sheet a job of its own with the header
// again; the last sheet with the rest, a document without positions one.
TEST_P(BvdDruckTest, ThreePositionsToASheet)
{
    struct Fall
    {
        int positionen;
        QStringList waren;
    };
    const Fall faelle[] = {
        {0, {}},
        {3, {"0:1@1170", "0:2@1425", "0:3@1680"}},
        {7, {"0:1@1170", "0:2@1425", "0:3@1680", "1:4@1170", "1:5@1425", "1:6@1680", "2:7@1170"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.positionen);
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VerDoku\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VerDokuAnl\""));
        daten->dokument(7, fall.positionen, {{QStringLiteral("BV1_1"), QStringLiteral("Versender")}});
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        const int blaetter = std::max(1, (fall.positionen + 2) / 3);
        ASSERT_EQ(aufnahme.jobs().size(), blaetter);
        for (const auto &auftrag : aufnahme.jobs()) {
            EXPECT_EQ(auftrag.title, "Begleitendes Verwaltungsdokument");
            EXPECT_EQ(auftrag.pageCount, 1);
        }
        EXPECT_EQ(texte(QStringLiteral("Versender")).size(), blaetter);
        EXPECT_EQ(waren(), fall.waren);
        EXPECT_FALSE(d->isVisible());
    }
}

// Every datum 2 mm right and 7 mm up of its place, once, head and
// positions alike, in Courier New 4 mm.
TEST_P(BvdDruckTest, TheDataStand2mmRightAnd7mmUp)
{
    daten->dokument(7, 1, {{QStringLiteral("BV1_1"), QStringLiteral("Kopf 1")},
                           {QStringLiteral("BV1_5"), QStringLiteral("Kopf 5")},
                           {QStringLiteral("BV3"), QStringLiteral("Bezug")},
                           {QStringLiteral("BV13"), QStringLiteral("Italien")},
                           {QStringLiteral("BVA13"), QStringLiteral("Vermerk 13")},
                           {QStringLiteral("BV24_9"), QStringLiteral("Unterschrift 3")}});
    daten->datenbank.execute(QStringLiteral("UPDATE \"VerDokuAnl\" SET \"BV19_4\" = '1234', \"BV22\" = '9,5'"));
    auto d = aufFormular();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
    d->BtnOK->click();
    struct Fall
    {
        const char *text;
        QPoint ort;
    };
    for (const Fall &fall : {Fall{"Kopf 1", {270, 190}}, Fall{"Kopf 5", {220, 350}}, Fall{"Bezug", {1590, 180}},
                             Fall{"Italien", {1590, 850}}, Fall{"Vermerk 13", {220, 2790}},
                             Fall{"Unterschrift 3", {1360, 2860}}, Fall{"Ware 1", {220, 1170}},
                             Fall{"1234", {1920, 1190}}, Fall{"9,5", {1590, 1360}}}) {
        SCOPED_TRACE(fall.text);
        const auto t = einText(QString::fromUtf8(fall.text));
        EXPECT_EQ(t.position, fall.ort);
        EXPECT_DOUBLE_EQ(t.characterHeight, 40);
        EXPECT_EQ(t.font.name, "Courier New");
    }
}

// The PDF of a document with four positions: two pages, the values where
// the recording has them (RAZAZU_BVD_PDF keeps a copy to look at).
TEST_P(BvdDruckTest, ThePdfCarriesTheValuesInPlace)
{
    QList<std::pair<QString, QVariant>> felder;
    for (const char *feld : {"BV1_1", "BV2", "BV3", "BV6", "BV7_1", "BV7A_2", "BV8_5", "BV9_3", "BV10_1", "BV11_3",
                             "BV12", "BV13", "BV14_1", "BV15", "BV16", "BV17", "BV23_6", "BVA1", "BVA13", "BV24_1",
                             "BV24_5", "BV24_6", "BV24_9"})
        felder << std::pair{QString::fromLatin1(feld), QVariant(QStringLiteral("W%1").arg(QString::fromLatin1(feld)))};
    daten->dokument(7, 4, felder);
    daten->datenbank.execute(QStringLiteral("UPDATE \"VerDokuAnl\" SET \"BV19_1\" = '22042110', \"BV19_4\" = '1234', "
                                            "\"BV20_1\" = '6 Fl.', \"BV21\" = '12,5', \"BV22\" = '9,0'"));
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("bvd.pdf"), "RAZAZU_BVD_PDF", [this] {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
    }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2);
    const PdfWord *versender = woerter.find(QStringLiteral("WBV1_1"));
    ASSERT_NE(versender, nullptr);
    EXPECT_NEAR(versender->xMin, 270, 5);
    const PdfWord *vermerk = woerter.find(QStringLiteral("WBVA13"));
    ASSERT_NE(vermerk, nullptr);
    EXPECT_NEAR(vermerk->xMin, 220, 5);
}

// Two copies repeat the whole sequence of sheets; none prints nothing and
// closes the dialog; a cancelled insert prompt leaves it open.
TEST_P(BvdDruckTest, CopiesRepeatTheSequence)
{
    daten->dokument(7, 4);
    seitenart(bvdSeite, 2);
    {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_EQ(waren(), QStringList({"0:1@1170", "0:2@1425", "0:3@1680", "1:4@1170", "2:1@1170", "2:2@1425",
                                        "2:3@1680", "3:4@1170"}));
    }
    aufnahme.clear();
    seitenart(bvdSeite, 0);
    {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
        EXPECT_FALSE(d->isVisible());
    }
    seitenart(bvdSeite, 1);
    auto d = aufFormular();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Cancel);
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// The dialog as the clerk finds it: blank paper chosen, the printer menu's
// captions.
TEST_P(BvdDruckTest, TheDialogOpensOnBlankPaper)
{
    daten->dokument(7, 1);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    EXPECT_EQ(d->windowTitle(), "Verwaltungsdokument - Druck");
    EXPECT_EQ(d->RadioGroup2->items(), QStringList({"Formular", "Weißem Papier"}));
    EXPECT_EQ(d->RadioGroup2->itemIndex(), 1);
    EXPECT_EQ(d->mnuDrucker->title(), "D&rucker ...");
    EXPECT_EQ(d->mnuDruckerEinrichten->text(), "... &einrichten");
    EXPECT_EQ(d->mnuDruckerParameter->text(), "... &Parameter einstellen");
}

// On blank paper every copy of the set is a job of its own, sheet after
// sheet, titled with the copy's number; a duplex printer gets its back as
// the second page (the notes behind copy 1, boxes B and C behind the
// others), a simplex one none. The copies of the page kind repeat it all.
TEST_P(BvdDruckTest, BlankPaperPrintsEachCopyOfTheSetAsAJob)
{
    struct Fall
    {
        int satz;
        bool duplex;
        int kopien;
    };
    const QString notizen = QStringLiteral("ERLÄUTERUNGEN");
    const QString felder = QStringLiteral("Kontrollvermerk (Fortsetzung)");
    daten->dokument(7, 4);
    for (const Fall &fall : {Fall{3, true, 1}, Fall{4, true, 1}, Fall{4, false, 1}, Fall{2, false, 1},
                             Fall{3, false, 2}}) {
        SCOPED_TRACE(QStringLiteral("Satz %1, Duplex %2, Kopien %3").arg(fall.satz).arg(fall.duplex).arg(fall.kopien)
                         .toStdString());
        aufnahme.clear();
        seitenart(bvdSeite, fall.kopien);
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), fall.satz);
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Verfügt Ihr Drucker über eine Dupplex-Funktion?"),
                              fall.duplex ? ui::ModalResult::Yes : ui::ModalResult::No);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_FALSE(d->isVisible());
        QStringList titel;
        QList<QStringList> erwarteteWaren;
        for (int kopie = 0; kopie < fall.kopien; ++kopie)
            for (const QStringList &blatt : {QStringList{"Ware 1", "Ware 2", "Ware 3"}, QStringList{"Ware 4"}})
                for (int j = 1; j <= fall.satz; ++j) {
                    titel << QStringLiteral("Razazu / Versand: Begleitendes Verwaltungsdokument Seite:%1").arg(j);
                    erwarteteWaren << blatt;
                }
        QStringList gedruckt;
        for (const auto &auftrag : aufnahme.jobs())
            gedruckt << auftrag.title;
        EXPECT_EQ(gedruckt, titel);
        QList<QStringList> waren(aufnahme.jobs().size());
        for (const auto &t : aufnahme.texts())
            if (QRegularExpression(QStringLiteral("^Ware \\d+$")).match(t.text).hasMatch())
                waren[t.job] << t.text;
        EXPECT_EQ(waren, erwarteteWaren);
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            const auto &auftrag = aufnahme.jobs()[job];
            const int kopie = job % fall.satz + 1;
            SCOPED_TRACE(job);
            EXPECT_EQ(auftrag.pageCount, fall.duplex ? 2 : 1);
            EXPECT_EQ(auftrag.options.duplex, fall.duplex);
            const QStringList rueckseite = texteWo([&auftrag](const print::RecordingBackend::Text &t) {
                return t.page == auftrag.firstPage + 1;
            });
            EXPECT_EQ(rueckseite.contains(notizen), fall.duplex && kopie == 1);
            EXPECT_EQ(rueckseite.contains(felder), fall.duplex && kopie > 1);
        }
    }
}

// Each copy's title runs up the strip with its number at both ends of it;
// a copy past the fourth has the form without either.
TEST_P(BvdDruckTest, EachCopyCarriesItsTitle)
{
    daten->dokument(7, 1);
    seitenart(bvdSeite, 1);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), 5);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), ui::ModalResult::No);
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 5);
    const char *titel[] = {"Ausfertigung für den Versender", "Ausfertigung für den Empfänger",
                           "Rückschein zur Rücksendung an den Versender",
                           "Ausfertigung für die Behörden des Bestimmungslandes"};
    const int ab[] = {850, 850, 980, 1030};
    for (int job = 0; job < 5; ++job) {
        SCOPED_TRACE(job);
        const QStringList texte = texteVon(job);
        EXPECT_TRUE(texte.contains(QStringLiteral("BEGLEITENDES VERWALTUNGSDOKUMENT")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Drucknorm: 2007")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Ware 1")));
        const QStringList nummern = texteWo([job](const print::RecordingBackend::Text &t) {
            return t.job == job && (t.position == QPoint(150, 150) || t.position == QPoint(150, 1080));
        });
        EXPECT_EQ(nummern, job < 4 ? QStringList(2, QString::number(job + 1)) : QStringList());
        for (int andere = 0; andere < 4; ++andere)
            EXPECT_EQ(texte.contains(QString::fromUtf8(titel[andere])), andere == job);
        if (job < 4) {
            const auto t = aufnahme.findText(QString::fromUtf8(titel[job]), job + 1);
            ASSERT_TRUE(t.has_value());
            EXPECT_EQ(t->position, QPoint(145, ab[job]));
            EXPECT_DOUBLE_EQ(t->angle, 270);
            EXPECT_EQ(t->font.weight, 800);
            EXPECT_EQ(t->font.width, 14);
        }
    }
    // Box 18a's caption goes on a line lower by the character height and the gap of 5.
    const QStringList zweiteZeile = texteWo([](const print::RecordingBackend::Text &t) {
        return t.page == 1 && t.position == QPoint(80, 1160 + 22 + 5);
    });
    ASSERT_FALSE(zweiteZeile.isEmpty());
    EXPECT_TRUE(zweiteZeile.first().startsWith(u'A'));
}

// The backs from the menu: one job of 62 copies each, on the page kind's
// printer without asking; the next print goes out in one copy again.
TEST_P(BvdDruckTest, TheBacksFromTheMenuGoOutIn62Copies)
{
    daten->dokument(7, 1);
    seitenart(bvdSeite, 1);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    struct Fall
    {
        const char *eintrag;
        const char *text;
    };
    for (const Fall &fall : {Fall{"N1Seite1", "ERLÄUTERUNGEN"}, Fall{"restlicheSeiten1", "ÄNDERUNG DER LIEFERANSCHRIFT"}}) {
        SCOPED_TRACE(fall.eintrag);
        aufnahme.clear();
        auto *eintrag = d->findChild<QAction *>(QString::fromLatin1(fall.eintrag));
        ASSERT_NE(eintrag, nullptr);
        eintrag->trigger();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: Begleitendes Verwaltungsdokument");
        EXPECT_EQ(aufnahme.jobs()[0].options.copies, 62);
        EXPECT_EQ(aufnahme.jobs()[0].pageCount, 1);
        EXPECT_TRUE(aufnahme.jobs()[0].ended);
        EXPECT_TRUE(texteVon(0).contains(QString::fromUtf8(fall.text)));
    }
    aufnahme.clear();
    d->setMedium(0);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].options.copies, 1);
}

// The PDF of copy 1 with its notes behind it and copy 2 with boxes B and C, read back: the copy's title
// up inside the strip, a caption's bold number and regular title, and a
// justified line's ends where the drawing has them, within 0.3 mm
// (RAZAZU_BVD_WEISS_PDF keeps a copy to look at).
TEST_P(BvdDruckTest, TheBlankPaperPdfReadsBack)
{
    daten->dokument(7, 1);
    seitenart(bvdSeite, 1);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), 2);
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("bvd-weiss.pdf"), "RAZAZU_BVD_WEISS_PDF", [this] {
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), ui::ModalResult::Yes);
        d->BtnOK->click();
    }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 4);
    // Boxes B and C behind copy 2.
    ASSERT_NE(woerter.find(QStringLiteral("LIEFERANSCHRIFT")), nullptr);
    EXPECT_EQ(woerter.find(QStringLiteral("LIEFERANSCHRIFT"))->page, 4);
    const auto wort = [&woerter](const QString &text, int seite, int bisX = 3000) -> const PdfWord * {
        for (const PdfWord &w : woerter.words)
            if (w.text == text && w.page == seite && w.xMax <= bisX)
                return &w;
        return nullptr;
    };
    // Up the strip: the title's words stand inside it, the later ones higher.
    const int strip = 200;
    const PdfWord *ausfertigung = wort(QStringLiteral("Ausfertigung"), 1, strip);
    const PdfWord *versender = wort(QStringLiteral("Versender"), 1, strip);
    ASSERT_TRUE(ausfertigung && versender);
    for (const PdfWord *w : {ausfertigung, versender})
        EXPECT_GE(w->xMin, 130);
    EXPECT_NEAR(ausfertigung->yMax, 850, 3);
    EXPECT_LT(versender->yMax, ausfertigung->yMin);
    // Box 7's caption: "7" bold from 220, its title after it in the recording's place.
    const PdfWord *nummer = wort(QStringLiteral("7"), 1);
    const PdfWord *empfaenger = wort(QStringLiteral("Empfänger"), 1);
    ASSERT_TRUE(nummer && empfaenger);
    EXPECT_NEAR(nummer->xMin, 220, 3);
    EXPECT_NEAR(nummer->yMin, 400, 3);
    QList<print::RecordingBackend::Text> kasten7;
    for (const auto &t : aufnahme.texts())
        if (t.page == 1 && t.position.y() == 400 && t.position.x() >= 220 && t.position.x() < 1000)
            kasten7 << t;
    ASSERT_GE(kasten7.size(), 2);
    EXPECT_EQ(kasten7.first().text, "7");
    EXPECT_EQ(kasten7.first().font.effectiveWeight(), 700);
    const auto titel = std::find_if(kasten7.cbegin(), kasten7.cend(),
                                    [](const auto &t) { return t.text.trimmed().startsWith(u'E'); });
    ASSERT_NE(titel, kasten7.cend());
    EXPECT_EQ(titel->font.effectiveWeight(), 400);
    const qsizetype e = titel->text.indexOf(u'E');
    ASSERT_LT(e, titel->characterX.size());
    EXPECT_NEAR(empfaenger->xMin, titel->characterX[e], 3);
    // The notes' first justified line: from 140 to 960.
    const PdfWord *das = wort(QStringLiteral("Das"), 2);
    const PdfWord *richtlinie = wort(QStringLiteral("Richtlinie"), 2);
    ASSERT_TRUE(das && richtlinie);
    EXPECT_NEAR(das->xMin, 140, 3);
    // The gap between words is rounded to 0.1 mm: the end may miss the
    // width by up to half of that per gap (ten gaps in this line).
    const auto gezeichnet = aufnahme.findText(QStringLiteral("Richtlinie"), 2);
    ASSERT_TRUE(gezeichnet.has_value());
    EXPECT_NEAR(richtlinie->xMax, gezeichnet->position.x() + gezeichnet->width, 3);
    EXPECT_NEAR(richtlinie->xMax, 960, 5);
    EXPECT_NEAR(das->yMin, richtlinie->yMin, 1);
}

// "&Dienste" only for blank paper; "&Anzahl Sätze" keeps 3 or 4 in BVDSet,
// the kept one checked when the dialog opens again.
TEST_P(BvdDruckTest, TheServicesMenuKeepsTheCopiesOfASet)
{
    daten->dokument(7);
    {
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        auto *dienste = d->findChild<QMenu *>(QStringLiteral("Dienste1"));
        ASSERT_NE(dienste, nullptr);
        EXPECT_EQ(dienste->title(), "&Dienste");
        EXPECT_TRUE(dienste->menuAction()->isVisible());
        d->setMedium(0);
        EXPECT_FALSE(dienste->menuAction()->isVisible());
        d->setMedium(1);
        EXPECT_TRUE(dienste->menuAction()->isVisible());
        auto *drei = d->findChild<QAction *>(QStringLiteral("N3Fach1"));
        auto *vier = d->findChild<QAction *>(QStringLiteral("N4Fach1"));
        ASSERT_TRUE(drei && vier);
        EXPECT_EQ(vier->text(), "&4-Fach");
        EXPECT_TRUE(drei->isChecked());
        vier->trigger();
        EXPECT_FALSE(drei->isChecked());
    }
    EXPECT_EQ(IniWertLesen(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), 3).toInt(), 4);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    EXPECT_TRUE(d->findChild<QAction *>(QStringLiteral("N4Fach1"))->isChecked());
}

SPEICHER_TESTS(BvdDruckTest);

} // namespace bvddruck
