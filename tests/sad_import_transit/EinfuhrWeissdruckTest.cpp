// The import declaration on blank paper, as the clerk prints it: copies 6,
// 7 and 8 of each sheet drawn and filled, copy 7 of sheet 1 by its tick,
// the backs of the first and third sheet after their prompts, the copy
// marks, the frames' pens, a printer that fails halfway, and the PDF read
// back.
#include "Einfuhrdaten.h"
#include "support/Druckumgebung.h"
#include "support/PdfAbgleich.h"
#include "support/PdfWords.h"
#include "support/RecordingWeitergabe.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/PrintError.h"
#include "platform/sys/UnhandledException.h"
#include "sad_import_transit/EinfuhrDruck.h"
#include "sad_import_transit/Einfuhranmeldung.h"

#include <QFile>

#include <algorithm>

// A namespace of its own: the unity build puts several test files together.
namespace einfuhrweiss {

using einfuhr::EinfuhrTest;

const QString &erste = EinfuhrDruck::seiteErste;
const QString &folge = EinfuhrDruck::seiteFolge;
const QString einlegenWeiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");

QString rueckseitenFrage(int blatt)
{
    return QStringLiteral("Bitte legen Sie die Rückseite des %1. Blattes\r\ndes Einheitspapiers in den Drucker ein!")
        .arg(blatt);
}

// Each copy's rotated caption up the margin of sheet 1 and its number.
struct Kopienrand
{
    const char *text;
    int y;
    const char *ziffer;
};
const Kopienrand kopienraender[] = {
    {"Exemplar für das Bestimmungsland", 900, "6"},
    {"Exemplar für die Statisktik - Bestimmungsland", 970, "7"},
    {"Exemplar für den Empfänger", 900, "8"},
};

class EinfuhrWeissdruckTest : public EinfuhrTest, public Druckumgebung
{
protected:
    EinfuhrWeissdruckTest() : Druckumgebung({erste, folge}) {}

    std::unique_ptr<TfrmBelegdruck> dialog(int beleg)
    {
        auto d = std::make_unique<TfrmBelegdruck>(Einfuhranmeldung(), daten->datenbank);
        EXPECT_TRUE(d->belegSuchen(beleg));
        d->show();
        d->setMedium(EinheitspapierMedium::WeissesPapier);
        return d;
    }
    static void exemplar7(bool an)
    {
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("EinfBlatt7"), an);
    }
    // The prompts of "Alles": the set-up before every sheet, the blank
    // sheet's prompt before sheet 1 and the first continuation sheet; after
    // each copy of sheet 1 the two backs answered in turn.
    static void vorbereiten(ScriptedDialogs &dialoge, int blaetter, const QList<int> &rueckseiten = {},
                            int kopien = 1)
    {
        dialoge.answerPrinterSetup(std::nullopt).answerMessage(einlegenWeiss, ui::ModalResult::Ok);
        for (int kopie = 0; kopie < kopien; ++kopie) {
            dialoge.answerMessage(rueckseitenFrage(1), rueckseiten.value(0, ui::ModalResult::Ok));
            dialoge.answerMessage(rueckseitenFrage(3), rueckseiten.value(1, ui::ModalResult::Ok));
        }
        for (int blatt = 2; blatt <= blaetter; ++blatt) {
            dialoge.answerPrinterSetup(std::nullopt);
            if (blatt == 2)
                dialoge.answerMessage(einlegenWeiss, ui::ModalResult::Ok);
        }
    }
    // The page of the recording that is page `seite` (from 1) of job `job`.
    int seiteVon(int job, int seite) const { return aufnahme.jobs()[job].firstPage + seite - 1; }
    QStringList texteAuf(int seite) const
    {
        QStringList texte;
        for (const auto &t : aufnahme.textsOnPage(seite))
            texte << t.text;
        return texte;
    }
    // The recording's page offsets are nil here: where a text lands on the
    // page is where the form (or a piece moved on it) puts it.
    bool auf(int seite, const QString &text, QPoint stelle, double hoehe = 0) const
    {
        const auto texte = aufnahme.textsOnPage(seite);
        return std::any_of(texte.begin(), texte.end(), [&](const auto &t) {
            return t.text == text && t.device == stelle && (hoehe == 0 || std::abs(t.characterHeight - 10 * hoehe) <= 0.5);
        });
    }
    // The copy (1 to 3) whose rotated margin caption the page carries; 0: none.
    int kopieVon(int seite) const
    {
        for (int kopie = 1; kopie <= 3; ++kopie) {
            const Kopienrand &rand = kopienraender[kopie - 1];
            for (const auto &t : aufnahme.textsOnPage(seite))
                if (t.angle == 270 && t.text == QString::fromUtf8(rand.text) && t.device == QPoint(140, rand.y))
                    return kopie;
        }
        return 0;
    }
    QStringList warenAuf(int seite) const
    {
        QStringList waren;
        for (const QString &text : texteAuf(seite))
            if (text.startsWith(QLatin1String("Ware ")))
                waren << text;
        return waren;
    }
    // The pen of the rectangle drawn on the page from (x1, y1) to (x2, y2);
    // 0: none there.
    int stiftDesRahmens(int seite, QRect rahmen) const
    {
        for (const auto &s : aufnahme.shapes()) {
            if (s.page != seite || s.kind != print::ShapeKind::Rectangle)
                continue;
            if (s.points.boundingRect().translated(s.offset) == rahmen)
                return s.pen.width;
        }
        return 0;
    }
};

// Sheet 1 is one job of copies 6, 7 and 8, or of 6 and 8 without "mit
// Exemplar 7"; the backs of the first and third sheet follow, each its own
// job; a continuation sheet is one job of its three copies whatever the
// tick says, each filled from the sheet's first item, its empty item blocks
// drawn all the same.
TEST_P(EinfuhrWeissdruckTest, CopySevenOfSheetOneByItsTick)
{
    daten->anmeldung(10, QStringLiteral("Versender"), 2);
    for (const bool mit7 : {true, false}) {
        SCOPED_TRACE(mit7);
        aufnahme.clear();
        exemplar7(mit7);
        auto d = dialog(10);
        {
            ScriptedDialogs dialoge;
            vorbereiten(dialoge, 2);
            d->BtnOK->click();
        }
        ASSERT_EQ(aufnahme.jobs().size(), 4);
        const QList<int> kopien = mit7 ? QList<int>{1, 2, 3} : QList<int>{1, 3};
        EXPECT_EQ(aufnahme.jobs()[0].pageCount, kopien.size());
        for (int seite = 1; seite <= kopien.size(); ++seite) {
            EXPECT_EQ(kopieVon(seiteVon(0, seite)), kopien[seite - 1]);
            EXPECT_EQ(warenAuf(seiteVon(0, seite)), QStringList{"Ware 1"});
            EXPECT_TRUE(auf(seiteVon(0, seite), QStringLiteral("Ware 1"), {240, 1160}));
            EXPECT_TRUE(auf(seiteVon(0, seite), QStringLiteral("Versender"), {220, 140}));
        }
        EXPECT_EQ(texteAuf(seiteVon(1, 1)).value(0), "J");
        EXPECT_EQ(texteAuf(seiteVon(2, 1)).value(0), "Anleitung zur Verwendung und zum Ausfüllen des Vordrucks");
        ASSERT_EQ(aufnahme.jobs()[3].pageCount, 3);
        for (int seite = 1; seite <= 3; ++seite) {
            const int s = seiteVon(3, seite);
            EXPECT_EQ(warenAuf(s), QStringList{"Ware 2"});
            EXPECT_TRUE(auf(s, QStringLiteral("Ware 2"), {220, 355}));
            EXPECT_TRUE(auf(s, QStringLiteral("2"), {1160, 220}));
            EXPECT_EQ(texteAuf(s).count(QStringLiteral("Warennummer")), 3);
            EXPECT_EQ(texteAuf(s).count(QStringLiteral("Artikelpreis")), 3);
        }
        for (int job = 0; job < 4; ++job) {
            EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Einfuhrmeldung");
            EXPECT_TRUE(aufnahme.jobs()[job].ended);
        }
    }
}

// Two copies of sheet 1's page kind: the set of three and both backs twice.
TEST_P(EinfuhrWeissdruckTest, EachCopyOfSheetOneWithItsBacks)
{
    daten->anmeldung(20, QStringLiteral("Versender"), 1);
    seitenart(erste, 2);
    auto d = dialog(20);
    {
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 1, {}, 2);
        d->BtnOK->click();
    }
    ASSERT_EQ(aufnahme.jobs().size(), 6);
    const QList<int> seiten{3, 1, 1, 3, 1, 1};
    for (int job = 0; job < 6; ++job)
        EXPECT_EQ(aufnahme.jobs()[job].pageCount, seiten[job]) << job;
    EXPECT_EQ(texteAuf(seiteVon(4, 1)).value(0), "J");
}

// A cancelled back leaves out that back alone: the third sheet's is still
// asked for and printed.
TEST_P(EinfuhrWeissdruckTest, CancellingTheFirstBackStillOffersTheThird)
{
    daten->anmeldung(30, QStringLiteral("Versender"), 1);
    auto d = dialog(30);
    {
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 1, {ui::ModalResult::Cancel, ui::ModalResult::Ok});
        d->BtnOK->click();
    }
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_TRUE(texteAuf(seiteVon(1, 1)).contains(QStringLiteral("I. Verwendung des Vordrucks")));
    EXPECT_EQ(d->result(), ui::ModalResult::Ok);
}

// What each copy carries of its own on sheet 1 and on a continuation sheet,
// the backs' captions, the frames' pens.
TEST_P(EinfuhrWeissdruckTest, CopyMarksCaptionsAndFrames)
{
    daten->anmeldung(40, QStringLiteral("Versender"), 2);
    auto d = dialog(40);
    {
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 2);
        d->BtnOK->click();
    }
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    struct Merkmal
    {
        int job;
        const char *text;
        QPoint stelle;
        double hoehe;
        QList<int> kopien;
    };
    const QList<Merkmal> merkmale{
        {0, "6", {150, 120}, 5, {1}},
        {0, "6", {150, 1040}, 5, {1}},
        {0, "7", {150, 120}, 5, {2}},
        {0, "8", {150, 1040}, 5, {3}},
        {0, "Einfuhranmeldung", {1150, 1850}, 5, {2}},
        {0, "Muster 1e AHStat (97)", {1150, 1930}, 3, {2}},
        {0, "EUROPÄISCHE GEMEINSCHAFT", {130, 55}, 3.5, {1, 2, 3}},
        {0, "1   A N M E L D U N G", {1140, 70}, 2.5, {1, 2, 3}},
        {0, "Hinsichtlich aller angemeldeten Waren zum vollen Vorsteuerabzug berechtigt.", {290, 1495}, 2.8, {1, 2, 3}},
        {0, "A", {1440, 55}, 2.2, {1, 2, 3}},
        {0, "BESTIMMUNGSSTELLE", {1465, 55}, 2.2, {1, 2, 3}},
        {0, "Versender / Ausführer", {250, 110}, 2.2, {1, 2, 3}},
        {0, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", {1130, 430}, 3, {1, 2, 3}},
        {0, "Summe:", {570, 2100}, 2.2, {1, 2, 3}},
        {0, "J", {50, 2570}, 2.2, {1, 2, 3}},
        {0, "0737", {50, 2880}, 2.2, {1, 2, 3}},
        {3, "6", {1545, 2580}, 5, {1}},
        {3, "6", {1350, 210}, 4, {1}},
        {3, "Exemplar für das", {1690, 2570}, 3, {1}},
        {3, "Bestimmungsland", {1690, 2610}, 3, {1, 2}},
        {3, "7", {1545, 2580}, 5, {2}},
        {3, "Ergänzungsblatts", {1465, 100}, 3, {2}},
        {3, "Muster 1e AHStat (97)", {1465, 160}, 3, {2}},
        {3, "Exemplar für die Statistik", {1630, 2570}, 3, {2}},
        {3, "8", {1350, 210}, 4, {3}},
        {3, "Exemplar für den", {1690, 2570}, 3, {3}},
        {3, "Empfänger", {1740, 2610}, 3, {3}},
        {3, "EUROPÄISCHE GEMEINSCHAFT", {200, 65}, 3.5, {1, 2, 3}},
        {3, "Empfänger", {250, 110}, 2.2, {1, 2, 3}},
        {3, "BIS", {1382, 145}, 3.5, {1, 2, 3}},
        {3, "Präferenz", {1910, 360 + 590}, 2.2, {1, 2, 3}},
        {3, "ZUSAMMENFASSUNG", {1600, 2485}, 2.2, {1, 2, 3}},
        {3, "ABGANSSTELLE", {1565, 2710}, 2.2, {1, 2, 3}},
        {3, "Ergänzungsvordruck zum Vordruck 0737 +- III B 1 - (1997)", {120, 2905}, 2.2, {1, 2, 3}},
    };
    for (const Merkmal &m : merkmale) {
        for (int kopie = 1; kopie <= 3; ++kopie)
            EXPECT_EQ(auf(seiteVon(m.job, kopie), QString::fromUtf8(m.text), m.stelle, m.hoehe), m.kopien.contains(kopie))
                << m.text << " job " << m.job << " copy " << kopie;
    }
    // The shared form's captions the import set words its own way are not
    // drawn beside its own.
    const QStringList ersteSeite = texteAuf(seiteVon(0, 1));
    for (const char *fremd : {"VERSENDUNGS-/AUSFUHRZOLLSTELLE", "Ladeliste", "Ausgangszollstelle", "Erstes Best.",
                              "PRÜFUNG DURCH DIE ABGANGSSTELLE"})
        EXPECT_FALSE(ersteSeite.contains(QString::fromUtf8(fremd))) << fremd;
    EXPECT_EQ(ersteSeite.count(QStringLiteral("Code B.V.")), 1);
    const QStringList folgeseite = texteAuf(seiteVon(3, 1));
    for (const char *fremd : {"VERSENDUNGS-/AUSFUHRZOLLSTELLE", "Versender / Ausführer"})
        EXPECT_FALSE(folgeseite.contains(QString::fromUtf8(fremd))) << fremd;
    EXPECT_EQ(folgeseite.count(QStringLiteral("Code B.V.")), 3);
    EXPECT_TRUE(auf(seiteVon(1, 1), QStringLiteral("J"), {90, 110}, 2));
    EXPECT_TRUE(auf(seiteVon(1, 1), QStringLiteral("PRÜFUNG DURCH DIE BESTIMMUNGSSTELLE"), {120, 110}, 2));
    EXPECT_TRUE(auf(seiteVon(2, 1), QStringLiteral("nicht ausgefüllt zu werden."), {470, 1365}, 3));

    struct Rahmen
    {
        int job;
        QRect rahmen;
        int stift;
    };
    for (const Rahmen &r : {Rahmen{0, QRect(QPoint(120, 97), QPoint(200, 1110)), 4},
                            Rahmen{0, QRect(QPoint(1125, 60), QPoint(1430, 180)), 4},
                            Rahmen{0, QRect(QPoint(220, 150), QPoint(240, 190)), 1},
                            Rahmen{0, QRect(QPoint(230, 1490), QPoint(280, 1530)), 1},
                            Rahmen{1, QRect(QPoint(60, 100), QPoint(1890, 2430)), 1},
                            Rahmen{3, QRect(QPoint(1130, 70), QPoint(1441, 190)), 4},
                            Rahmen{3, QRect(QPoint(1295, 197), QPoint(1437, 265)), 10},
                            Rahmen{3, QRect(QPoint(1360, 440 + 1180), QPoint(1588, 520 + 1180)), 4},
                            Rahmen{3, QRect(QPoint(1530, 2525), QPoint(1580, 2690)), 10}})
        EXPECT_EQ(stiftDesRahmens(seiteVon(r.job, 1), r.rahmen), r.stift) << r.job << " " << r.rahmen.x() << ","
                                                                          << r.rahmen.y();
}

// A printer failing in the middle of the continuation sheet drops that
// sheet's job whole with its message; sheet 1 and its backs stay.
TEST_P(EinfuhrWeissdruckTest, APrinterErrorDropsTheOpenJob)
{
    daten->anmeldung(50, QStringLiteral("Versender"), 2);
    // The third page of the continuation sheet's job does not come.
    class Ausfall : public RecordingWeitergabe
    {
    public:
        Ausfall(print::RecordingBackend &ziel, int &seiten) : RecordingWeitergabe(ziel), seiten_(seiten) {}
        void newPage() override
        {
            if (++seiten_ == 2 + 2)
                throw print::PrintError(QStringLiteral("Der Drucker \"Laser\" konnte keine neue Seite beginnen."));
            RecordingWeitergabe::newPage();
        }

    private:
        int &seiten_;
    };
    int neueSeiten = 0;
    setDruckerAnschluss([&](const QString &) -> std::unique_ptr<print::PrintBackend> {
        return std::make_unique<Ausfall>(aufnahme, neueSeiten);
    });
    std::vector<sys::ExceptionReport> berichte;
    const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { berichte.push_back(r); });
    auto d = dialog(50);
    {
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 2);
        d->BtnOK->click();
    }
    sys::setExceptionHandler(vorher);
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].message, "Der Drucker \"Laser\" konnte keine neue Seite beginnen.");
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    EXPECT_EQ(aufnahme.jobs()[0].pageCount, 3);
    EXPECT_TRUE(aufnahme.jobs()[2].ended);
    EXPECT_TRUE(aufnahme.jobs()[3].aborted);
    EXPECT_EQ(aufnahme.jobs()[3].pageCount, 0);
    EXPECT_TRUE(d->isVisible());
}

// Sheet 1 and a continuation sheet to PDF: every upright text where it was
// drawn, within 0.3 mm, read back by poppler; the captions at the
// constants of the form.
TEST_P(EinfuhrWeissdruckTest, PdfPutsTheCaptionsWhereTheFormSays)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    daten->anmeldung(60, QStringLiteral("Versender"), 2);
    const QString datei = programm.file(QStringLiteral("einfuhr-weiss.pdf"));
    {
        print::PdfBackend ausgabe(datei);
        pdf = &ausgabe;
        auto d = dialog(60);
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 2);
        d->BtnOK->click();
        ausgabe.finish();
        pdf = nullptr;
        EXPECT_EQ(ausgabe.pageCount(), 8);
    }
    if (const QString ziel = qEnvironmentVariable("RAZAZU_EINFUHR_WEISS_PDF"); !ziel.isEmpty())
        QFile::copy(datei, ziel);
    const PdfWords woerter = PdfWords::read(datei);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 8);
    constexpr double toleranz = 3;
    const int geprueft = aufgenommeneTexteImPdf(aufnahme, woerter, toleranz);
    EXPECT_GT(geprueft, 400);
    // Page 1 copy 6 of sheet 1, 4 the back of the first sheet, 6 copy 6 of
    // the continuation sheet.
    pdfWorteBei(woerter,
                {PdfStelle{1, "EUROPÄISCHE", {130, 55}}, PdfStelle{1, "BESTIMMUNGSSTELLE", {1465, 55}},
                 PdfStelle{1, "Hinsichtlich", {290, 1495}}, PdfStelle{1, "VERFAHREN", {1395, 1295}},
                 PdfStelle{1, "Summe:", {570, 2100}}, PdfStelle{1, "Ware", {240, 1160}},
                 PdfStelle{4, "PRÜFUNG", {120, 110}}, PdfStelle{5, "Anleitung", {440, 430}},
                 PdfStelle{6, "ZUSAMMENFASSUNG", {1600, 2485}}, PdfStelle{6, "Bestimmungsland", {1690, 2610}},
                 PdfStelle{6, "Ergänzungsvordruck", {120, 2905}}},
                toleranz);
}

SPEICHER_TESTS(EinfuhrWeissdruckTest);

} // namespace einfuhrweiss
