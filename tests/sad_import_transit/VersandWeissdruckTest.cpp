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

#include "common/druck/TfrmBelegdruck.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/PrintError.h"
#include "platform/sys/UnhandledException.h"
#include "sad_import_transit/Versandanmeldung.h"
#include "sad_import_transit/VersandDruck.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"

#include <QFile>
#include <QRect>
#include <QSet>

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

// On blank paper sheet 1's data lies 1 mm right of and 2 mm above the form
// (box 31 a further 1 mm up), a continuation sheet's 2 mm right of it.
QPoint ersteSeite(int x, int y, int kastenDy = 0)
{
    return {x + 10, y - 20 + kastenDy};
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
                EXPECT_TRUE(auf(seite, QStringLiteral("Ware 1"), ersteSeite(235, 1185, -10)));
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
        {"Versandanmeldung", {330, 1850}, {1}},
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
                {PdfStelle{1, "EUROPÄISCHE", {150, 55}}, PdfStelle{1, "Versandanmeldung", {330, 1850}},
                 PdfStelle{1, "VERFAHREN", {1415, 1295}}, PdfStelle{2, "WICHTIGER", {1150, 380}},
                 PdfStelle{4, "Zentralstelle", {1190, 940}}, PdfStelle{4, "Tilbagesendes", {1190, 780}},
                 PdfStelle{4, "Umla-", {100, 1715}}, PdfStelle{7, "PRÜFUNG", {140, 100}},
                 PdfStelle{12, "ZUSAMMENFASSUNG", {1620, 2475}}, PdfStelle{16, "ALTERNATIV-NACHWEIS", {1190, 2100}},
                 PdfStelle{17, "Kopie", {1640, 2580}}},
                toleranz);
}

// A box of the drawn front of sheet 1, from the drawing:
// its frame in 0.1 mm, or the cell of it a value has, between the lines
// that part it.
struct Kasten
{
    const char *name;
    QRect rahmen;
};

// The box each value of sheet 1 stands in, by its field.
const QList<std::pair<QStringList, Kasten>> &kaestenDerErstenSeite()
{
    static const QList<std::pair<QStringList, Kasten>> kaesten{
        {{"A1", "A2", "A3", "A4"}, {"A", QRect(QPoint(1450, 15), QPoint(2040, 270))}},
        {{"F1_1"}, {"1", QRect(QPoint(1145, 60), QPoint(1230, 180))}},
        {{"f1_2"}, {"1", QRect(QPoint(1230, 60), QPoint(1300, 180))}},
        {{"f1_3"}, {"1", QRect(QPoint(1300, 60), QPoint(1450, 180))}},
        {{"f2_0", "f2_1", "f2_2", "f2_3", "f2_4", "f2_5"}, {"2", QRect(QPoint(220, 95), QPoint(1145, 350))}},
        {{"f3_1"}, {"3", QRect(QPoint(1145, 180), QPoint(1210, 270))}},
        {{"f3_2"}, {"3", QRect(QPoint(1210, 180), QPoint(1300, 270))}},
        {{"F4"}, {"4", QRect(QPoint(1300, 180), QPoint(1450, 270))}},
        {{"F5"}, {"5", QRect(QPoint(1145, 270), QPoint(1300, 350))}},
        {{"F6"}, {"6", QRect(QPoint(1300, 270), QPoint(1505, 350))}},
        {{"F7"}, {"7", QRect(QPoint(1505, 270), QPoint(2040, 350))}},
        {{"f8_0", "f8_1", "f8_2", "f8_3", "f8_4", "f8_5"}, {"8", QRect(QPoint(220, 350), QPoint(1145, 605))}},
        {{"F11"}, {"11", QRect(QPoint(1320, 520), QPoint(1425, 605))}},
        {{"f14_0", "f14_1", "f14_2", "f14_3"}, {"14", QRect(QPoint(220, 605), QPoint(1145, 775))}},
        {{"F15"}, {"15", QRect(QPoint(1145, 605), QPoint(1600, 690))}},
        {{"F16"}, {"16", QRect(QPoint(1145, 690), QPoint(1600, 775))}},
        {{"F17"}, {"17", QRect(QPoint(1600, 690), QPoint(2040, 775))}},
        {{"F17_1"}, {"17a", QRect(QPoint(1850, 605), QPoint(1940, 690))}},
        {{"F19"}, {"19", QRect(QPoint(1035, 775), QPoint(1145, 860))}},
        {{"F20_1"}, {"20", QRect(QPoint(1145, 775), QPoint(1250, 860))}},
        {{"F20_2"}, {"20", QRect(QPoint(1250, 775), QPoint(1980, 860))}},
        {{"f21_1", "f21_2"}, {"21", QRect(QPoint(220, 860), QPoint(1145, 940))}},
        {{"F22_1"}, {"22", QRect(QPoint(1145, 860), QPoint(1250, 940))}},
        {{"F22_2"}, {"22", QRect(QPoint(1250, 860), QPoint(1600, 940))}},
        {{"F24_1"}, {"24", QRect(QPoint(1830, 860), QPoint(1880, 940))}},
        {{"F24_2"}, {"24", QRect(QPoint(1880, 860), QPoint(1930, 940))}},
        {{"F25"}, {"25", QRect(QPoint(220, 940), QPoint(445, 1030))}},
        {{"F26"}, {"26", QRect(QPoint(445, 940), QPoint(520, 1030))}},
        {{"F28"}, {"28", QRect(QPoint(1145, 940), QPoint(2040, 1110))}},
        {{"F29"}, {"29", QRect(QPoint(220, 1030), QPoint(680, 1110))}},
        {{"f31_1", "f31_2", "f31_3", "f31_4", "f31_5", "f31_6", "f31_7", "f31_8", "f31_9"},
         {"31", QRect(QPoint(220, 1110), QPoint(1370, 1480))}},
        {{"pos"}, {"32", QRect(QPoint(1250, 1110), QPoint(1310, 1200))}},
        {{"f33_1"}, {"33", QRect(QPoint(1370, 1110), QPoint(1600, 1200))}},
        {{"f33_2"}, {"33", QRect(QPoint(1600, 1110), QPoint(1705, 1200))}},
        {{"F34_1"}, {"34", QRect(QPoint(1400, 1200), QPoint(1490, 1285))}},
        {{"F34_2"}, {"34", QRect(QPoint(1520, 1200), QPoint(1600, 1285))}},
        {{"f35_1"}, {"35", QRect(QPoint(1600, 1200), QPoint(1910, 1285))}},
        {{"F37_1"}, {"37", QRect(QPoint(1370, 1285), QPoint(1490, 1370))}},
        {{"F37_2"}, {"37", QRect(QPoint(1490, 1285), QPoint(1600, 1370))}},
        {{"f38"}, {"38", QRect(QPoint(1600, 1285), QPoint(1910, 1370))}},
        {{"F40"}, {"40", QRect(QPoint(1370, 1370), QPoint(2040, 1455))}},
        {{"f41_1"}, {"41", QRect(QPoint(1370, 1455), QPoint(1680, 1540))}},
        {{"f44_3", "f44_4", "f44_5", "f44_6", "Ret"}, {"44", QRect(QPoint(220, 1480), QPoint(1680, 1705))}},
        {{"F46"}, {"46", QRect(QPoint(1680, 1620), QPoint(2040, 1705))}},
        {{"F49"}, {"49", QRect(QPoint(1600, 1705), QPoint(2040, 1790))}},
        {{"f50_1", "f50_2", "f50_3", "f50_4", "f50_5", "F50_6", "F40_7"},
         {"50", QRect(QPoint(220, 2140), QPoint(1450, 2390))}},
        {{"F51_1"}, {"51", QRect(QPoint(220, 2390), QPoint(520, 2475))}},
        {{"F51_2"}, {"51", QRect(QPoint(520, 2390), QPoint(830, 2475))}},
        {{"F51_3"}, {"51", QRect(QPoint(830, 2390), QPoint(1140, 2475))}},
        {{"F51_4"}, {"51", QRect(QPoint(1140, 2390), QPoint(1450, 2475))}},
        {{"F51_5"}, {"51", QRect(QPoint(1450, 2390), QPoint(1750, 2475))}},
        {{"F51_6"}, {"51", QRect(QPoint(1750, 2390), QPoint(2040, 2475))}},
        {{"F52_1", "F52_2"}, {"52", QRect(QPoint(220, 2475), QPoint(1370, 2560))}},
        {{"F52_3"}, {"52 Code", QRect(QPoint(1370, 2475), QPoint(1450, 2560))}},
        {{"F53"}, {"53", QRect(QPoint(1450, 2475), QPoint(2040, 2560))}},
        {{"fb1", "fb2", "fb3", "fb4"}, {"B", QRect(QPoint(1130, 1790), QPoint(2040, 2140))}},
        {{"D1", "D2", "D3", "D4", "D5", "D6"}, {"D", QRect(QPoint(60, 2560), QPoint(1370, 2900))}},
        {{"f54_1", "f54_2", "f54_3", "f54_4", "f54_5"}, {"54", QRect(QPoint(1370, 2560), QPoint(2040, 2900))}},
    };
    return kaesten;
}

// A value no other field has and no caption reads, as long as the field
// holds up to `laenge` characters: a letter for a field of one (counted on
// their own, from Z down, as the form names boxes A to F), a letter and a
// digit for two, a letter, two digits and filling for more.
QString probewert(int nummer, int einzeln, int groesse, int laenge)
{
    if (groesse <= 1)
        return QChar(u'Z' - einzeln % 20);
    const QChar buchstabe(u'A' + nummer % 26);
    if (groesse == 2)
        return buchstabe + QString::number(nummer / 26 % 10);
    QString wert = buchstabe + QStringLiteral("%1").arg(nummer % 100, 2, 10, QChar(u'0'));
    while (wert.size() < std::min(groesse, laenge))
        wert += u'M';
    return wert;
}

// Sheet 1 with every box filled: on each copy every value, read back from
// the PDF, stands inside the box drawn for it and clear of every text of
// the form (its captions).
TEST_P(VersandWeissdruckTest, EveryValueOfSheetOneStandsInItsDrawnBoxClearOfTheCaptions)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    anmeldung(70, 1);
    QHash<QString, QString> werte;   // field -> value
    int nummer = 0;
    int einzeln = 0;
    for (const Druckposition &p : Versandanmeldung().druck.blattarten[0].kopf) {
        if ((p.quelle != Quelle::Kopf && p.quelle != Quelle::Position) || werte.contains(p.feld))
            continue;
        const bool kopf = p.quelle == Quelle::Kopf;
        const db::TableDef def = kopf ? Tabelle_AUSFUHR() : Tabelle_AUSFOLG();
        const auto feld = std::find_if(def.fields.begin(), def.fields.end(), [&](const db::FieldDef &f) {
            return f.name.compare(p.feld, Qt::CaseInsensitive) == 0;
        });
        ASSERT_NE(feld, def.fields.end()) << p.feld.toStdString();
        if (feld->type != db::FieldType::Alpha)
            continue;
        // The form's own places leave box 1's first part three characters
        // ("T2F") and box 50's name seven before "Nr." and the number.
        const int laenge = p.feld == QLatin1String("F1_1") ? 3 : p.feld == QLatin1String("f50_1") ? 7 : 8;
        const QString wert = probewert(nummer, einzeln, feld->size, laenge);
        ++(feld->size <= 1 ? einzeln : nummer);
        werte.insert(p.feld, wert);
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"belegnr\" = 70")
                                     .arg(kopf ? QStringLiteral("\"AUSFUHR\"") : QStringLiteral("\"AUSFOLG\""),
                                          daten->datenbank.quote(feld->name)),
                                 {wert});
    }
    const PdfWords woerter = alsPdf(QStringLiteral("versand-voll.pdf"), "RAZAZU_VERSAND_VOLL_PDF", [this] {
        auto d = dialog(70);
        ScriptedDialogs dialoge;
        vorbereiten(dialoge, 1, QList<int>(5, ui::ModalResult::Cancel));
        d->BtnOK->click();
    });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    int geprueft = 0;
    for (int kopie = 1; kopie <= 6; ++kopie) {
        const int seite = seiteVon(0, kopie);
        QSet<QString> datenwoerter;
        for (const QString &wert : std::as_const(werte))
            datenwoerter.insert(wert);
        for (const auto &[felder, kasten] : kaestenDerErstenSeite()) {
            for (const QString &feld : felder) {
                const QString wert = werte.value(feld);
                if (wert.isEmpty())
                    continue;
                SCOPED_TRACE(QStringLiteral("copy %1 box %2 field %3 \"%4\"")
                                 .arg(kopie).arg(QString::fromLatin1(kasten.name), feld, wert).toStdString());
                // Where it was drawn, read back from the PDF.
                const auto gezeichnet = std::find_if(aufnahme.texts().begin(), aufnahme.texts().end(), [&](const auto &t) {
                    return t.page == seite && t.text == wert;
                });
                // A box the copy does not carry.
                if (gezeichnet == aufnahme.texts().end())
                    continue;
                const PdfWord *wort = nullptr;
                for (const PdfWord &w : woerter.words) {
                    if (w.page == seite && w.text == wert && std::abs(w.xMin - gezeichnet->device.x()) <= 3
                        && std::abs(w.yMin - gezeichnet->device.y()) <= 3)
                        wort = &w;
                }
                ASSERT_NE(wort, nullptr);
                const QRectF lage(QPointF(wort->xMin, wort->yMin), QPointF(wort->xMax, wort->yMax));
                EXPECT_TRUE(QRectF(kasten.rahmen).adjusted(-1, -1, 1, 1).contains(lage))
                    << "at " << lage.left() << "," << lage.top() << " - " << lage.right() << "," << lage.bottom();
                // The name of box 50 stands on the line of its caption, where
                // the form set puts it.
                if (feld == QLatin1String("f50_1"))
                    continue;
                for (const PdfWord &w : woerter.words) {
                    // Copy 6's mark, 12 mm high in silver, is printed over
                    // the boxes.
                    if (w.page != seite || datenwoerter.contains(w.text) || w.yMax - w.yMin > 100)
                        continue;
                    const QRectF form(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
                    // The top of a character cell is empty above the
                    // capitals: it may reach into a caption's descent.
                    EXPECT_FALSE(form.adjusted(1, 1, -1, -1).intersects(lage.adjusted(0, 5, 0, 0)))
                        << "on \"" << w.text.toStdString() << "\" at " << lage.left() << "," << lage.top() << " - "
                        << lage.right() << "," << lage.bottom();
                }
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 400);
    // Copy 1's mark stands in box 47, which transit leaves empty.
    const PdfWord *marke = woerter.find(QStringLiteral("Versandanmeldung"));
    ASSERT_NE(marke, nullptr);
    EXPECT_EQ(marke->page, seiteVon(0, 1));
    EXPECT_TRUE(QRectF(QPointF(220, 1765), QPointF(1130, 2090)).contains(QRectF(QPointF(marke->xMin, marke->yMin),
                                                                          QPointF(marke->xMax, marke->yMax))));
}

SPEICHER_TESTS(VersandWeissdruckTest);

} // namespace versandweiss
