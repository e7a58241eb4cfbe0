// The A.T.A. carnet's print: the pages chosen as fronts and backs, each a
// job after its own question; the date cut by places; the goods list on the
// back in its three passes and two column sets.
#include "Atadaten.h"

#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Ata.h"
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace atadruck {

const QString vorne = QStringLiteral("Bitte die Vorderseite des ATA - CARNET\nin den Drucker einlegen !");
const QString hinten = QStringLiteral("Bitte die Rückseite des ATA - CARNET \nin den Drucker einlegen! ");
const QString zuLang = QStringLiteral("Die Warenliste passt nicht auf die Rückseite !");

class DruckAtaTest : public AtaTest, public Druckumgebung
{
protected:
    DruckAtaTest() : Druckumgebung({QStringLiteral("ATA"), QStringLiteral("ATA RÜCKSEITE")}) {}

    // Prints carnet `nummer` with the choice of pages: "Alles" (von empty),
    // "Seite :" (bis empty) or a range; the ticks as given.
    void drucken(int nummer, const QString &von, const QString &bis, bool kaution = false)
    {
        auto dialog = druckdialog(AtaCarnet(), daten->datenbank, nummer);
        const int wahl = von.isEmpty() ? TfrmBelegdruck::Alles
                       : bis.isEmpty() ? TfrmBelegdruck::EineSeite
                                       : TfrmBelegdruck::VonBis;
        dialog->RadioGroup1->setItemIndex(wahl);
        dialog->auswahlAnwenden();
        (wahl == TfrmBelegdruck::EineSeite ? dialog->Edit4 : dialog->Edit2)->setText(von);
        if (wahl == TfrmBelegdruck::VonBis)
            dialog->Edit3->setText(bis);
        dialog->haekchen(QStringLiteral("CheckBox1"))->setChecked(kaution);
        dialog->BtnOK->click();
    }
    // Each job as "V" and its page kind (a front, by its declaration's
    // first field) or "R" (a back).
    QStringList auftraege() const
    {
        QStringList seiten;
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            const QStringList texte = texteVon(job);
            QString seite = QStringLiteral("R");
            if (texte.contains(QStringLiteral("Inhaber"))) {
                seite = QStringLiteral("V1");
                for (int art = 2; art <= 6; ++art)
                    if (texte.contains(QStringLiteral("Erklaerung %1").arg(art)))
                        seite = QStringLiteral("V%1").arg(art);
            }
            seiten << seite;
        }
        return seiten;
    }
    void carnet(int nummer)
    {
        daten->kopf(nummer, {{QStringLiteral("A1"), QStringLiteral("Inhaber")},
                             {QStringLiteral("dat"), QStringLiteral("24.12.2024")},
                             {QStringLiteral("Fa_31"), QStringLiteral("Erklaerung 2")},
                             {QStringLiteral("Fa_11"), QStringLiteral("Erklaerung 3")},
                             {QStringLiteral("Fa_21"), QStringLiteral("Erklaerung 4")},
                             {QStringLiteral("Fa_41"), QStringLiteral("Erklaerung 5")},
                             {QStringLiteral("Fa_51"), QStringLiteral("Erklaerung 6")},
                             {QStringLiteral("Summe1"), QStringLiteral("6")},
                             {QStringLiteral("Summe2"), QStringLiteral("12 kg")},
                             {QStringLiteral("Summe3"), QStringLiteral("1520,50")}});
    }
    const print::RecordingBackend::Text *text(const QString &inhalt) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.text == inhalt)
                return &t;
        return nullptr;
    }
};

// The dialog offers the six page kinds and the tick; "... &einrichten"
// gives its printer to the front's row and the back's; a missing back row
// is made with offsets of its own rather than borrowing the front's.
TEST_P(DruckAtaTest, TheDialogOffersSixPagesAndKeepsTheBackRowApart)
{
    carnet(4);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = 'ATA RÜCKSEITE'"));
    seitenart(QStringLiteral("ATA"), 1, 30, 40);
    auto dialog = druckdialog(AtaCarnet(), daten->datenbank, 4);
    EXPECT_EQ(dialog->RadioGroup1->title(), "Mögliche Seiten 1 - 6. ");
    EXPECT_EQ(dialog->Edit2->text(), "1");
    EXPECT_EQ(dialog->Edit3->text(), "6");
    EXPECT_EQ(dialog->Edit4->text(), "1");
    EXPECT_EQ(dialog->RadioGroup1->itemIndex(), TfrmBelegdruck::Alles);
    EXPECT_EQ(dialog->BtnOK->text(), "Drucken    ");
    EXPECT_EQ(dialog->haekchen(QStringLiteral("CheckBox1"))->text(), "Kautionsversicherung");
    EXPECT_EQ(seitenartZeilen(), 2);
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"zeile\" FROM \"S_BENUTZ\" "
                                                         "WHERE \"name\" = 'ATA RÜCKSEITE'"))
                  .toInt(),
              0);
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    dialog->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(schnittstelle(QStringLiteral("ATA")), schnittstelle(QStringLiteral("ATA RÜCKSEITE")));
    EXPECT_NE(schnittstelle(QStringLiteral("ATA")), "Laser");
}

// Which sides print for each choice of pages and copies, each side a job
// of its own after its own question; a cancelled front still asks for its
// back; text that is no number gets the message and prints nothing.
TEST_P(DruckAtaTest, ThePagesChosenPrintAsFrontsAndBacks)
{
    carnet(4);
    daten->ware(4, 1, QStringLiteral("M"), QStringLiteral("Kamera"));
    carnet(5);
    struct Antwort
    {
        const QString *frage;
        int ergebnis = ui::ModalResult::Ok;
    };
    struct Fall
    {
        const char *name;
        int nummer;
        const char *von;
        const char *bis;
        int kopien;
        QList<Antwort> fragen;
        QStringList auftraege;
        const char *meldung = nullptr;
    };
    QList<Antwort> alles;
    QStringList alleSeiten;
    for (int art = 1; art <= 6; ++art) {
        alles << Antwort{&vorne} << Antwort{&hinten};
        alleSeiten << QStringLiteral("V%1").arg(art) << QStringLiteral("R");
    }
    const QList<Fall> faelle{
        {"Alles", 4, "", "", 1, alles, alleSeiten},
        {"a reversed range prints its first kind once", 4, "5", "3", 1, {{&vorne}, {&hinten}}, {"V5", "R"}},
        {"a range", 4, "2", "3", 1, {{&vorne}, {&hinten}, {&vorne}, {&hinten}}, {"V2", "R", "V3", "R"}},
        {"page 7 is the back alone", 4, "7", "", 1, {{&hinten}}, {"R"}},
        {"page 8 prints nothing", 4, "8", "", 1, {}, {}},
        {"two copies", 4, "1", "", 2, {{&vorne}, {&hinten}}, {"V1", "R", "V1", "R"}},
        {"two copies without goods lines", 5, "2", "", 2, {{&vorne}, {&hinten}}, {"V2", "R", "V2", "R"}},
        {"no copies", 4, "1", "", 0, {}, {}},
        {"a cancelled front", 4, "3", "", 1, {{&vorne, ui::ModalResult::Cancel}, {&hinten}}, {"R"}},
        {"no number", 4, "x", "", 1, {}, {}, "Sie haben keine gültige Zahl eingegeben!"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        aufnahme.clear();
        seitenart(QStringLiteral("ATA"), fall.kopien);
        ScriptedDialogs dialoge;
        for (const Antwort &antwort : fall.fragen)
            dialoge.answerMessage(*antwort.frage, antwort.ergebnis);
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        drucken(fall.nummer, QString::fromLatin1(fall.von), QString::fromLatin1(fall.bis));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(auftraege(), fall.auftraege);
        for (const auto &job : aufnahme.jobs())
            EXPECT_EQ(job.title, "Razazu / Versand: ATA - Carnet");
    }
}

// The declaration's date is cut by character places, as typed: a date
// without leading zeros comes out garbled.
TEST_P(DruckAtaTest, TheDateIsCutByPlaces)
{
    struct Fall
    {
        const char *datum;
        QStringList jahrMonatTag;
    };
    for (const Fall &fall : {Fall{"24.12.2024", {"2024", "12", "24"}}, Fall{"1.2.2024", {"24", ".2", "1."}}}) {
        SCOPED_TRACE(fall.datum);
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ATA\""));
        daten->kopf(4, {{QStringLiteral("dat"), QString::fromLatin1(fall.datum)}});
        ScriptedDialogs dialoge;
        dialoge.answerMessage(vorne, ui::ModalResult::Ok).answerMessage(hinten, ui::ModalResult::Cancel);
        drucken(4, QStringLiteral("2"), {});
        EXPECT_EQ(texteAn({1650, 2530}), QStringList{fall.jahrMonatTag[0]});
        EXPECT_EQ(texteAn({1800, 2530}), QStringList{fall.jahrMonatTag[1]});
        EXPECT_EQ(texteAn({1940, 2530}), QStringList{fall.jahrMonatTag[2]});
    }
}

// The back: opening texts first (the one numbered after the goods too), a
// rule, the goods numbered in the order met and right-aligned, a double
// rule, the closing texts, the totals at the foot; a line without a kind
// nowhere. Under "Kautionsversicherung" every row stands 7 mm higher and
// the columns at their own x; every value ends at its column's right edge.
TEST_P(DruckAtaTest, TheBackListsOpeningTextsGoodsAndClosingTexts)
{
    carnet(4);
    daten->ware(4, 1, QStringLiteral("M"), QStringLiteral("Kamera"),
                {{QStringLiteral("bez2"), QStringLiteral("mit Stativ")}, {QStringLiteral("zahl"), QStringLiteral("2")},
                 {QStringLiteral("meng"), QStringLiteral("12 kg")}, {QStringLiteral("wert"), QStringLiteral("1500")},
                 {QStringLiteral("Ur"), QStringLiteral("DE")}});
    daten->ware(4, 2, QStringLiteral("s"), QStringLiteral("Schlusstext"));
    daten->ware(4, 3, QString(), QStringLiteral("Ohne Art"));
    daten->ware(4, 4, QStringLiteral("m"), QStringLiteral("Licht"), {{QStringLiteral("wert"), QStringLiteral("20,5")}});
    daten->ware(4, 5, QStringLiteral("A"), QStringLiteral("Anfangstext"));
    struct Satz
    {
        bool kaution;
        int hoeher;
        int zahl;
        int wertRechts;
        int links;
        int rechts;
        int summenY;
        int summe3;
    };
    for (const Satz &satz : {Satz{false, 0, 920, 1480, 40, 1650, 2460, 1440},
                             Satz{true, 70, 1090, 1660, 50, 1760, 2870, 1620}}) {
        SCOPED_TRACE(satz.kaution);
        aufnahme.clear();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(hinten, ui::ModalResult::Ok);
        drucken(4, QStringLiteral("7"), {}, satz.kaution);
        const auto an = [&](int x, int y) { return QPoint(x, y - satz.hoeher); };
        EXPECT_EQ(texteAn(an(230, 680)), QStringList{"Anfangstext"});
        EXPECT_EQ(texteAn(an(230, 780)), QStringList{"Kamera"});
        EXPECT_EQ(texteAn(an(230, 820)), QStringList{"mit Stativ"});
        EXPECT_EQ(texteAn(an(satz.zahl, 780)), QStringList{"2"});
        EXPECT_EQ(texteAn(an(230, 900)), QStringList{"Licht"});
        EXPECT_EQ(texteAn(an(230, 1045)), QStringList{"Schlusstext"});
        EXPECT_TRUE(texte(QStringLiteral("Ohne Art")).isEmpty());
        // The running numbers and the values end at their right edges.
        for (const auto &[inhalt, rechts, y] : {std::tuple{"1", 200, 780}, std::tuple{"2", 200, 900},
                                                std::tuple{"1500", satz.wertRechts, 780},
                                                std::tuple{"20,5", satz.wertRechts, 900}}) {
            SCOPED_TRACE(inhalt);
            bool gefunden = false;
            for (const auto &t : texte(QString::fromLatin1(inhalt))) {
                if (t.position.y() == y - satz.hoeher) {
                    gefunden = true;
                    EXPECT_NEAR(t.position.x() + t.width, rechts, 1.0);
                }
            }
            EXPECT_TRUE(gefunden);
        }
        QList<int> regeln;
        for (const auto &linie : aufnahme.lines()) {
            EXPECT_EQ(linie.from.x(), satz.links);
            EXPECT_EQ(linie.to.x(), satz.rechts);
            regeln << linie.from.y();
        }
        EXPECT_EQ(regeln, QList<int>({740 - satz.hoeher, 1000 - satz.hoeher, 1005 - satz.hoeher}));
        EXPECT_EQ(texteAn({satz.zahl, satz.summenY}), QStringList{"-6-"});
        const auto *summe3 = text(QStringLiteral("-1520,50-"));
        ASSERT_NE(summe3, nullptr);
        EXPECT_EQ(summe3->position.y(), satz.summenY);
        EXPECT_GT(summe3->position.x(), satz.summe3 - summe3->width);
        EXPECT_LT(summe3->position.x(), satz.summe3);
    }
}

// A goods list that would run into the totals is refused with a message:
// no back job, the front all the same.
TEST_P(DruckAtaTest, AListTooLongForTheBackIsRefused)
{
    carnet(4);
    for (int nr = 1; nr <= 21; ++nr)
        daten->ware(4, nr, QStringLiteral("M"), QStringLiteral("Ware %1").arg(nr));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(hinten, ui::ModalResult::Ok);
        drucken(4, QStringLiteral("7"), {});
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(auftraege(), QStringList{"R"}) << "21 goods still fit";
    }
    daten->ware(4, 22, QStringLiteral("M"), QStringLiteral("Ware 22"));
    aufnahme.clear();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(zuLang, ui::ModalResult::Ok).answerMessage(vorne, ui::ModalResult::Ok);
    drucken(4, QStringLiteral("1"), {});
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(auftraege(), QStringList{"V1"});
}

// The transit voucher's front and the back as PDF pages (to look at them,
// RAZAZU_ATA_PDF names where the file goes): the holder, the declaration,
// the date's parts, the numbered goods and the totals come out as words.
TEST_P(DruckAtaTest, TheFrontAndTheBackAsPdf)
{
    carnet(4);
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ATA\" SET \"A2\" = 'Filmteam', \"D1\" = 'LKW', "
                                            "\"ort\" = 'Hamburg', \"name\" = 'Meier', \"Fa_52\" = 'Basel'"));
    daten->ware(4, 1, QStringLiteral("A"), QStringLiteral("Allgemeine"), {{QStringLiteral("bez2"), QStringLiteral("Liste")}});
    daten->ware(4, 2, QStringLiteral("M"), QStringLiteral("Kamera"),
                {{QStringLiteral("zahl"), QStringLiteral("2")}, {QStringLiteral("meng"), QStringLiteral("12")},
                 {QStringLiteral("wert"), QStringLiteral("1500")}, {QStringLiteral("Ur"), QStringLiteral("DE")}});
    daten->ware(4, 3, QStringLiteral("M"), QStringLiteral("Stativ"), {{QStringLiteral("wert"), QStringLiteral("80")}});
    daten->ware(4, 4, QStringLiteral("S"), QStringLiteral("Ende"));
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("ata.pdf"), "RAZAZU_ATA_PDF", [&] {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(vorne, ui::ModalResult::Ok).answerMessage(hinten, ui::ModalResult::Ok);
        drucken(4, QStringLiteral("6"), {});
    }, &seiten);
    EXPECT_EQ(seiten, 2);
    for (const char *wort : {"Inhaber", "Filmteam", "LKW", "Hamburg", "Meier", "Basel", "2024", "Allgemeine", "Liste",
                             "Kamera", "1500", "Stativ", "Ende", "-6-"})
        EXPECT_NE(woerter.find(QString::fromLatin1(wort)), nullptr) << wort;
}

SPEICHER_TESTS(DruckAtaTest);

} // namespace atadruck
