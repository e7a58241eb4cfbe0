// The transit declaration on blank paper, as the clerk prints it: six
// copies to a sheet, each drawn and filled by the copy rules of the set,
// the backs of sheet 1 after their prompts, the copy marks, a printer that
// fails halfway.
#include "Versanddaten.h"
#include "sad_export/Eingabetest.h"
#include "support/Druckumgebung.h"
#include "support/PdfAbgleich.h"
#include "support/PdfWords.h"
#include "support/RecordingWeitergabe.h"
#include "support/ScriptedDialogs.h"

#include "common/TfrmBelegdruck.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/PrintError.h"
#include "platform/sys/UnhandledException.h"
#include "sad_import_transit/Versandanmeldung.h"
#include "sad_import_transit/VersandDruck.h"

#include <QFile>

#include <algorithm>
#include <array>

// A namespace of its own: the unity build puts several test files together.
namespace versandweiss {

const QString &erste = VersandDruck::seiteErste;
const QString &folge = VersandDruck::seiteFolge;
const QString einlegenWeiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
const QString nummerFrage = QStringLiteral("Bitte Nummer - Einheitspapier - Versand eingeben :");

QString rueckseitenFrage(int kopie)
{
    return QStringLiteral("Bitte legen Sie die Rückseite des %1. Blattes\r\ndes Einheitspapiers in den Drucker ein!")
        .arg(kopie);
}

// Each copy's rotated caption up the margin of sheet 1, in print order.
struct Kopienrand
{
    const char *text;
    int y;
};
const std::array<Kopienrand, 6> kopienraender{{
    {"Exemplar für das Versendungs-/Ausfuhrland", 920},
    {"Exemplar für die Bestimmungstelle", 840},
    {"Exemplar für die Bestimmungstelle", 840},
    {"Rückschein - Gemeinschaftliches Versandverfahren", 960},
    {"Rückschein - Gemeinschaftliches Versandverfahren", 960},
    {"Kopie für Aussteller", 750},
}};

// Sheet 1's data lies 1 mm right of and 4 mm above the form, a continuation
// sheet's 2 mm right of it.
QPoint ersteSeite(int x, int y)
{
    return {x + 10, y - 40};
}
QPoint folgeseite(int x, int y)
{
    return {x + 20, y};
}

class VersandWeissdruckTest : public VersandTest, public Druckumgebung
{
protected:
    VersandWeissdruckTest() : Druckumgebung({erste, folge}) {}

    void SetUp() override
    {
        VersandTest::SetUp();
        if (IsSkipped())
            return;
        QFile liste(programm.file(QStringLiteral("VorabT12.KD1")));
        ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    }
    // A declaration with boxes A, 7 and 54 filled and `posten` items
    // "Ware 1" ...
    void anmeldung(int nummer, int posten)
    {
        daten->anmeldung(nummer, QStringLiteral("Empfaenger"), posten);
        daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFUHR\" SET \"A1\" = 'Feld A', \"F7\" = 'Feld 7', "
                                                "\"f54_1\" = 'Feld 54' WHERE \"belegnr\" = ?"),
                                 {nummer});
    }
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer)
    {
        auto d = druckdialog(Versandanmeldung(), daten->datenbank, nummer);
        d->setMedium(EinheitspapierMedium::WeissesPapier);
        return d;
    }
    // The prompts of a run: every sheet's, the form set's number before the
    // second sheet, the five backs after sheet 1 answered in turn.
    static void vorbereiten(ScriptedDialogs &dialoge, int blaetter, const QList<int> &rueckseiten)
    {
        for (int blatt = 1; blatt <= blaetter; ++blatt) {
            dialoge.answerMessage(einlegenWeiss, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
            if (blatt == 2)
                dialoge.answerInput(nummerFrage, QStringLiteral("T1-4711"));
            if (blatt == 1)
                for (int kopie = 1; kopie <= 5; ++kopie)
                    dialoge.answerMessage(rueckseitenFrage(kopie), rueckseiten.value(kopie - 1, ui::ModalResult::Ok));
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
    bool auf(int seite, const QString &text, QPoint stelle) const
    {
        const auto texte = aufnahme.textsOnPage(seite);
        return std::any_of(texte.begin(), texte.end(),
                           [&](const auto &t) { return t.text == text && t.device == stelle; });
    }
    // Whether a page of sheet 1 carries the margin caption of that copy.
    bool randVon(int seite, int kopie) const
    {
        const Kopienrand &rand = kopienraender[size_t(kopie - 1)];
        const auto texte = aufnahme.textsOnPage(seite);
        return std::any_of(texte.begin(), texte.end(), [&](const auto &t) {
            return t.angle == 270 && t.text == QString::fromUtf8(rand.text) && t.device == QPoint(160, rand.y);
        });
    }
};

// Five items: sheet 1 one job of its six copies followed by the five
// backs, each its own job; sheets 2 and 3 six pages each with no backs.
// Every copy drawn with its own caption, the form where it stands and the
// data shifted against it, each page filled by the copy rules of the set.
TEST_P(VersandWeissdruckTest, FiveItemsGiveASetOfSixPagesPerSheetAndTheBacksOfSheetOne)
{
    anmeldung(10, 5);
    auto d = dialog(10);
    ScriptedDialogs dialoge;
    vorbereiten(dialoge, 3, {});
    d->BtnOK->click();

    ASSERT_EQ(aufnahme.jobs().size(), 8);
    const QList<int> seiten{6, 1, 1, 1, 1, 1, 6, 6};
    for (int job = 0; job < 8; ++job) {
        EXPECT_EQ(aufnahme.jobs()[job].pageCount, seiten[job]) << job;
        EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Versandmeldung");
        EXPECT_TRUE(aufnahme.jobs()[job].ended);
    }
    const QList<QStringList> waren{{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}};
    for (const int job : {0, 6, 7}) {
        const int blatt = job == 0 ? 1 : job - 4;
        for (int kopie = 1; kopie <= 6; ++kopie) {
            SCOPED_TRACE(QStringLiteral("sheet %1 copy %2").arg(blatt).arg(kopie).toStdString());
            const int seite = seiteVon(job, kopie);
            QStringList gedruckt;
            for (const QString &text : texteAuf(seite))
                if (text.startsWith(QLatin1String("Ware ")))
                    gedruckt << text;
            EXPECT_EQ(gedruckt, waren[blatt - 1]);
            if (blatt == 1) {
                EXPECT_TRUE(randVon(seite, kopie));
                EXPECT_TRUE(auf(seite, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {150, 55}));
                EXPECT_TRUE(auf(seite, QStringLiteral("Ware 1"), ersteSeite(235, 1185)));
                EXPECT_EQ(texteAuf(seite).contains(QStringLiteral("Feld 7")), kopie == 1 || kopie == 6);
                EXPECT_EQ(texteAuf(seite).contains(QStringLiteral("Feld A")), kopie != 4 && kopie != 5);
            } else {
                EXPECT_TRUE(auf(seite, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {220, 55}));
                EXPECT_TRUE(auf(seite, QString::number(blatt), folgeseite(1150, 220)));
                EXPECT_TRUE(auf(seite, QStringLiteral("T1-4711"), folgeseite(820, 60)));
                EXPECT_EQ(auf(seite, QStringLiteral("Feld A"), folgeseite(1450, 170)), kopie != 4 && kopie != 5);
            }
        }
    }
    // The backs in the order of their copies: copy 1, copies 2 and 3,
    // copies 4 and 5.
    const auto hat = [this](int job, const QString &anfang) {
        const QStringList texte = texteAuf(aufnahme.jobs()[job].firstPage);
        return std::any_of(texte.begin(), texte.end(), [&](const QString &t) { return t.startsWith(anfang); });
    };
    const QString e = QStringLiteral("PRÜFUNG DURCH DIE VERSENDUNGS-/AUSFUHRZOLLSTELLE");
    const QString h = QStringLiteral("NACHTRÄGLICHE ÜBERPRÜFUNG");
    const QString empfang = QStringLiteral("GEMEINSCHAFTLICHES VERSANDVERFAHREN: EINGANGSBESCHEINIGUNG");
    for (int job = 1; job <= 5; ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(hat(job, e), job == 1);
        EXPECT_EQ(hat(job, h), job == 2 || job == 3);
        EXPECT_EQ(hat(job, empfang), job >= 4);
        EXPECT_EQ(hat(job, QStringLiteral("Andere Ereignisse während der Beförderung")), job >= 2);
    }
}

// A cancelled back leaves out that back alone: the fourth and fifth are
// still asked for and printed; copy 6 has no back.
TEST_P(VersandWeissdruckTest, CancellingTheThirdBackStillOffersTheFourthAndFifth)
{
    anmeldung(20, 1);
    auto d = dialog(20);
    ScriptedDialogs dialoge;
    vorbereiten(dialoge, 1, {ui::ModalResult::Ok, ui::ModalResult::Ok, ui::ModalResult::Cancel});
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 5);
    const auto ersterText = [this](int job) { return texteAuf(aufnahme.jobs()[job].firstPage).value(0); };
    EXPECT_EQ(ersterText(1), "E");
    EXPECT_EQ(ersterText(2), "56");
    EXPECT_EQ(ersterText(3), "56");
    EXPECT_TRUE(texteAuf(aufnahme.jobs()[3].firstPage).contains(QStringLiteral("Exemplar Nr. 5 zurückgesandt")));
    EXPECT_FALSE(texteAuf(aufnahme.jobs()[3].firstPage).contains(QStringLiteral("ERSUCHEN UM NACHPRÜFUNG")));
    EXPECT_TRUE(texteAuf(aufnahme.jobs()[2].firstPage).contains(QStringLiteral("ERSUCHEN UM NACHPRÜFUNG")));
    EXPECT_EQ(d->result(), ui::ModalResult::Ok);
}

// The copy marks of sheet 1: what each copy carries of its own, and the
// boxes its front keeps or leaves out.
TEST_P(VersandWeissdruckTest, EachCopyOfSheetOneCarriesItsMarksAndItsBoxes)
{
    anmeldung(30, 1);
    auto d = dialog(30);
    ScriptedDialogs dialoge;
    vorbereiten(dialoge, 1, QList<int>(5, ui::ModalResult::Cancel));
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    struct Merkmal
    {
        const char *text;
        QPoint stelle;
        QList<int> kopien;
    };
    const QList<Merkmal> merkmale{
        {"1", {170, 120}, {1}},
        {"4", {160, 110}, {2}},
        {"4", {160, 120}, {3}},
        {"4", {160, 1040}, {2, 3}},
        {"5", {160, 120}, {4, 5}},
        {"Versandanmeldung", {1170, 1850}, {1}},
        {"Kopie für", {1170, 1850}, {6}},
        {"Aussteller", {1170, 1980}, {6}},
        {"VERSENDUNGS-/AUSFUHRZOLLSTELLE", {1485, 20}, {1, 6}},
        {"VERSENDUNGS-/AUSFUHRZOLLSTELLE", {1485, 55}, {2, 3}},
        {"Ort und Datum:", {1410, 2570}, {1, 6}},
        {"Ort und Datum:", {1410, 2560}, {2, 3}},
        {"Unterschrift und Name des Anmelders/Vertreters:", {1410, 2640}, {1, 2, 3, 6}},
        {"WICHTIGER HINWEIS", {1150, 380}, {2, 3}},
        {"Zusätzliches Exemplar 4 nach Art. 12 Übereinkommen EWG - EFTA gVV", {140, 2825}, {3}},
        {"Zurücksenden an:", {1420, 780}, {4, 5}},
        {"Zentralstelle Zollversand", {1190, 940}, {4}},
        {"D-59067 Hamm", {1190, 995}, {4}},
        {"Bundesrepublik Deutschland", {1190, 1050}, {4}},
        {"ALTERNATIV-NACHWEIS", {1190, 940}, {5}},
        {"für den Hauptverpflichteten", {1190, 1030}, {5}},
        {"Verantwortlicher für den Zahlungsverkehr", {1170, 360}, {1, 6}},
        {"VERFAHREN", {1415, 1295}, {1, 6}},
        {"ANGABEN FÜR VERBUCHUNGSZWECKE", {1175, 1800}, {1, 6}},
        {"Umla-", {100, 1715}, {2, 3, 4, 5}},
        {"SICHTVER-", {80, 1975}, {2, 3, 4, 5}},
        {"Warennummer", {1415, 1120}, {1, 2, 3, 4, 5, 6}},
        {"Vordrucke", {1175, 190}, {1, 6}},
        {"Vordrucke", {1170, 190}, {2, 3, 4, 5}},
        {"0735", {70, 2880}, {1, 2, 3, 4, 5, 6}},
        {"Einheitspapier (gemeinschaftliches/gemeinsames Versandverfahren - gVV -) - III B1 - (2002)", {130, 2880}, {1, 6}},
        {"Einheitspapier (gemeinschaftliches Versandverfahren - gVV -) - III B1 - (2002)", {130, 2880}, {2, 3, 4, 5}},
    };
    for (const Merkmal &m : merkmale) {
        for (int kopie = 1; kopie <= 6; ++kopie)
            EXPECT_EQ(auf(seiteVon(0, kopie), QString::fromUtf8(m.text), m.stelle), m.kopien.contains(kopie))
                << m.text << " copy " << kopie;
    }
    // Neither box A nor box 54 on copies 4 and 5, by caption or by data.
    for (const int kopie : {4, 5}) {
        const QStringList texte = texteAuf(seiteVon(0, kopie));
        for (const char *fehlt : {"A", "54", "VERSENDUNGS-/AUSFUHRZOLLSTELLE", "Feld A", "Feld 54"})
            EXPECT_FALSE(texte.contains(QString::fromUtf8(fehlt))) << fehlt << " copy " << kopie;
    }
    const auto farbe = [this](int kopie, const QString &text) {
        for (const auto &t : aufnahme.textsOnPage(seiteVon(0, kopie)))
            if (t.text == text)
                return t.font.color;
        return QColor();
    };
    EXPECT_EQ(farbe(5, QStringLiteral("ALTERNATIV-NACHWEIS")), QColor(Qt::blue));
    EXPECT_EQ(farbe(5, QStringLiteral("für den Hauptverpflichteten")), QColor(Qt::black));
    EXPECT_EQ(farbe(6, QStringLiteral("Kopie für")), QColor(192, 192, 192));
}

// A continuation sheet: the footer on copies 1 to 5, none on copy 6; box A
// in the head but on copies 4 and 5; the item blocks reduced on copies 2 to 5.
TEST_P(VersandWeissdruckTest, ContinuationSheetCopiesAndTheirFooter)
{
    anmeldung(40, 2);
    auto d = dialog(40);
    ScriptedDialogs dialoge;
    vorbereiten(dialoge, 2, QList<int>(5, ui::ModalResult::Cancel));
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (int kopie = 1; kopie <= 6; ++kopie) {
        SCOPED_TRACE(kopie);
        const int seite = seiteVon(1, kopie);
        const QStringList texte = texteAuf(seite);
        EXPECT_EQ(auf(seite, QStringLiteral("0736"), {70, 2895}), kopie != 6);
        EXPECT_EQ(auf(seite, QStringLiteral("Ergänzungsblatt zum Vordruck 0735 + - III B1 - (2002)"), {140, 2895}),
                  kopie != 6);
        EXPECT_EQ(auf(seite, QStringLiteral("Kopie für den Aussteller"), {1640, 2580}), kopie == 6);
        EXPECT_EQ(auf(seite, QStringLiteral("VERSENDUNGS-/AUSFUHRZOLLSTELLE"), {1490, 55}), kopie != 4 && kopie != 5);
        EXPECT_EQ(texte.count(QStringLiteral("Warennummer")), 3);
        EXPECT_EQ(texte.count(QStringLiteral("Kontingent")), kopie == 1 || kopie == 6 ? 3 : 0);
        EXPECT_EQ(texte.contains(QStringLiteral("ZUSAMMENFASSUNG")), kopie == 1 || kopie == 6);
        EXPECT_TRUE(texte.contains(QStringLiteral("ABGANSSTELLE")));
        const QString ziffer = kopie == 1 ? QStringLiteral("1") : kopie <= 3 ? QStringLiteral("4") : QStringLiteral("5");
        EXPECT_EQ(auf(seite, ziffer, {1565, 2570}), kopie != 6);
        EXPECT_EQ(auf(seite, QStringLiteral("ALTERNATIV-NACHWEIS"), {1190, 2100}), kopie == 5);
    }
}

// A printer failing in the middle of a sheet drops that sheet's job whole
// with its message; the sheets and backs printed before stay.
TEST_P(VersandWeissdruckTest, APrinterErrorDropsTheOpenJobAndKeepsWhatPrintedBefore)
{
    anmeldung(50, 2);
    // The third page of the continuation sheet's job does not come.
    class Ausfall : public RecordingWeitergabe
    {
    public:
        Ausfall(print::RecordingBackend &ziel, int &seiten) : RecordingWeitergabe(ziel), seiten_(seiten) {}
        void newPage() override
        {
            if (++seiten_ == 5 + 2)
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
        vorbereiten(dialoge, 2, {ui::ModalResult::Ok, ui::ModalResult::Cancel, ui::ModalResult::Cancel,
                                 ui::ModalResult::Cancel, ui::ModalResult::Cancel});
        d->BtnOK->click();
    }
    sys::setExceptionHandler(vorher);
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].message, "Der Drucker \"Laser\" konnte keine neue Seite beginnen.");
    ASSERT_EQ(aufnahme.jobs().size(), 3);
    EXPECT_TRUE(aufnahme.jobs()[0].ended);
    EXPECT_EQ(aufnahme.jobs()[0].pageCount, 6);
    EXPECT_TRUE(aufnahme.jobs()[1].ended);
    EXPECT_TRUE(aufnahme.jobs()[2].aborted);
    EXPECT_EQ(aufnahme.jobs()[2].pageCount, 0);
    EXPECT_TRUE(d->isVisible());
}

// Two sheets to PDF: every upright text where it was drawn, within 0.3 mm,
// read back by poppler; the captions at the constants of the form.
TEST_P(VersandWeissdruckTest, PdfPutsTheCaptionsWhereTheFormSays)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    anmeldung(60, 2);
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("versand-weiss.pdf"), "RAZAZU_VERSAND_WEISS_PDF", [this] {
        auto d = dialog(60);
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 2, {});
        d->BtnOK->click();
    }, &seiten);
    EXPECT_EQ(seiten, 17);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 17);
    constexpr double toleranz = 3;
    const int geprueft = aufgenommeneTexteImPdf(aufnahme, woerter, toleranz);
    EXPECT_GT(geprueft, 800);
    pdfWorteBei(woerter,
                {PdfStelle{1, "EUROPÄISCHE", {150, 55}}, PdfStelle{1, "Versandanmeldung", {1170, 1850}},
                 PdfStelle{1, "VERFAHREN", {1415, 1295}}, PdfStelle{2, "WICHTIGER", {1150, 380}},
                 PdfStelle{4, "Zentralstelle", {1190, 940}}, PdfStelle{4, "Tilbagesendes", {1190, 780}},
                 PdfStelle{4, "Umla-", {100, 1715}}, PdfStelle{7, "PRÜFUNG", {140, 100}},
                 PdfStelle{12, "ZUSAMMENFASSUNG", {1620, 2475}}, PdfStelle{16, "ALTERNATIV-NACHWEIS", {1190, 2100}},
                 PdfStelle{17, "Kopie", {1640, 2580}}},
                toleranz);
}

SPEICHER_TESTS(VersandWeissdruckTest);

} // namespace versandweiss
