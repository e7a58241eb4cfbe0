#include "Dv1Daten.h"
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Dv1Druck.h"
#include "national_forms/Zollwertanmeldung.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace dv1druck {

const QString &vorne = Dv1Druckhaken::vorderseite;
const QString &hinten = Dv1Druckhaken::rueckseite;
const QString &ergaenzung = Dv1Druckhaken::ergaenzungen;
const QString einlegenVorne = u"Bitte Formular DV 1 in den Drucker einlegen !"_s;
const QString einlegenHinten = u"Bitte DV 1 - Rückseite in Drucker einlegen !"_s;
const QString einlegenErgaenzung = u"Bitte Formular DV 1 - Ergänzungsblatt-Vorderseite in den Drucker einlegen !"_s;
const QString einlegenWeiss = u"Bitte weißes Blatt Papier in den Drucker einlegen!"_s;

class Dv1DruckTest : public Dv1Test, public Druckumgebung
{
protected:
    Dv1DruckTest() : Druckumgebung({vorne}) {}

    // Document 7 with three item sheets; each column's amounts name their
    // sheet ("A1", "B1" in sheet 1).
    void SetUp() override
    {
        Dv1Test::SetUp();
        if (IsSkipped())
            return;
        daten->kopf(7, {{u"DV1_1"_s, u"Verkaeufer"_s}, {u"DV7a"_s, u"j"_s}, {u"DV7b"_s, u"n"_s},
                        {u"DV7c_1"_s, u"V"_s}, {u"DV8a"_s, u"N"_s}});
        for (int pos = 1; pos <= 3; ++pos)
            daten->blatt(7, pos, {{u"DV11a_1"_s, u"A%1"_s.arg(pos)}, {u"DV11a_2"_s, u"B%1"_s.arg(pos)},
                                  {u"DV25_1"_s, u"Bezug%1"_s.arg(pos)}, {u"DV25_2"_s, u"Zweiter%1"_s.arg(pos)},
                                  {u"DV26_1"_s, u"Betrag%1"_s.arg(pos)}, {u"DV28_1"_s, u"Angabe%1"_s.arg(pos)}});
    }
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer = 7)
    {
        return druckdialog(Zollwertanmeldung(), daten->datenbank, nummer);
    }
    QStringList titel() const
    {
        QStringList t;
        for (const auto &job : aufnahme.jobs())
            t << job.title;
        return t;
    }
    // Where the job printed the text; none: (-1, -1).
    QPoint stelle(int job, const QString &text) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.text == text)
                return t.position;
        return {-1, -1};
    }
    // The right end of the text as printed.
    int rechtesEnde(int job, const QString &text) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.text == text)
                return t.position.x() + int(std::lround(t.width));
        return -1;
    }
};


// Three item sheets, "Formular", "Alles", one copy: four jobs, each with its
// prompt and title; the answers cross their columns ("n" NEIN, "V"
// nothing); the back's columns end at 1275 and 1525; a supplementary front
// carries its sheet 205 right and 240 down, of boxes 25 to 27 the first
// line only at y 2820, no box 28.
TEST_P(Dv1DruckTest, EveryPageItsJobAndPlace)
{
    auto d = dialog();
    EXPECT_EQ(d->RadioGroup1->title(), u"Mögliche Seiten 1 - 4. "_s);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegenVorne, ui::ModalResult::Ok)
        .answerMessage(einlegenHinten, ui::ModalResult::Ok)
        .answerMessage(einlegenErgaenzung, ui::ModalResult::Ok)
        .answerMessage(einlegenHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(titel(), QStringList({u"DV 1 - Vorderseite"_s, u"DV 1 - Rückseite"_s, u"Ergänzungen - Vorderseite"_s,
                                    u"Ergänzungen - Rückseite"_s}));

    EXPECT_EQ(stelle(0, u"Verkaeufer"_s), QPoint(250, 140));
    QList<QPoint> kreuze;
    for (const auto &t : aufnahme.texts())
        if (t.job == 0 && t.text == u"X"_s)
            kreuze << t.position;
    EXPECT_EQ(kreuze, QList<QPoint>({{1510, 1240}, {1770, 1320}, {1770, 1740}}));

    EXPECT_EQ(rechtesEnde(1, u"A1"_s), 1275);
    EXPECT_EQ(rechtesEnde(1, u"B1"_s), 1525);
    EXPECT_EQ(stelle(1, u"Bezug1"_s), QPoint(100, 2580));
    EXPECT_EQ(stelle(1, u"Zweiter1"_s), QPoint(100, 2620));
    EXPECT_EQ(stelle(1, u"Angabe1"_s), QPoint(100, 2760));

    EXPECT_EQ(rechtesEnde(2, u"A2"_s), 1275 + 205);
    EXPECT_EQ(stelle(2, u"A2"_s).y(), 200 + 240);
    EXPECT_EQ(stelle(2, u"Bezug2"_s), QPoint(100, 2820));
    EXPECT_EQ(rechtesEnde(2, u"Betrag2"_s), 1450);
    EXPECT_EQ(stelle(2, u"Zweiter2"_s), QPoint(-1, -1)) << "box 25 prints its first line only";
    EXPECT_EQ(stelle(2, u"Angabe2"_s), QPoint(-1, -1)) << "box 28 is not printed";

    EXPECT_EQ(rechtesEnde(3, u"A3"_s), 1275);
    EXPECT_EQ(stelle(3, u"Angabe3"_s), QPoint(100, 2760));
}

// Two copies: cancelling the prompt of page 3 in copy 1 ends that copy,
// and copy 2 prints whole again, every page with its prompt. The copies are
// the front row's even where the supplementary sheets keep a row of their
// own.
TEST_P(Dv1DruckTest, ACancelledPromptEndsTheCopy)
{
    seitenart(vorne, 2);
    seitenart(ergaenzung, 5);
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegenVorne, ui::ModalResult::Ok)
        .answerMessage(einlegenHinten, ui::ModalResult::Ok)
        .answerMessage(einlegenErgaenzung, ui::ModalResult::Cancel)
        .answerMessage(einlegenVorne, ui::ModalResult::Ok)
        .answerMessage(einlegenHinten, ui::ModalResult::Ok)
        .answerMessage(einlegenErgaenzung, ui::ModalResult::Ok)
        .answerMessage(einlegenHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(titel(), QStringList({u"DV 1 - Vorderseite"_s, u"DV 1 - Rückseite"_s, u"DV 1 - Vorderseite"_s,
                                    u"DV 1 - Rückseite"_s, u"Ergänzungen - Vorderseite"_s,
                                    u"Ergänzungen - Rückseite"_s}));
}

// "... einrichten" gives the printer to the front's row, and the copies
// still come from it, not from the row set up last.
TEST_P(Dv1DruckTest, TheCopiesComeFromTheFront)
{
    seitenart(vorne, 2);
    seitenart(hinten, 3);
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(u"Nadel"_s);
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(schnittstelle(vorne), u"Nadel"_s);
    d->RadioGroup1->setItemIndex(TfrmBelegdruck::VonBis);
    d->auswahlAnwenden();
    d->Edit2->setText(u"2"_s);
    d->Edit3->setText(u"2"_s);
    dialoge.answerMessage(einlegenHinten, ui::ModalResult::Ok).answerMessage(einlegenHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(titel(), QStringList({u"DV 1 - Rückseite"_s, u"DV 1 - Rückseite"_s}));
}

// "Seite : 1" prints the front also on a document without sheets, once
// for each copy; a page number that is no whole number gets the message and
// prints nothing.
TEST_P(Dv1DruckTest, SinglePagesAndBadNumbers)
{
    daten->kopf(8);
    seitenart(vorne, 2);
    {
        auto d = dialog(8);
        EXPECT_EQ(d->RadioGroup1->title(), u"Mögliche Seiten 1 - 1. "_s);
        d->RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
        d->auswahlAnwenden();
        d->Edit4->setText(u"1"_s);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenVorne, ui::ModalResult::Ok).answerMessage(einlegenVorne, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(titel(), QStringList({u"DV 1 - Vorderseite"_s, u"DV 1 - Vorderseite"_s}));
    aufnahme.clear();
    auto d = dialog();
    d->RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
    d->auswahlAnwenden();
    d->Edit4->setText(u"zwei"_s);
    ScriptedDialogs dialoge;
    dialoge.answerMessage({}, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// On blank paper each job holds its page twice, the form drawn around the
// data: the answers' "X" inside their squares and the columns' amounts
// inside their column boxes, as the PDF reads back.
TEST_P(Dv1DruckTest, BlankPaperDrawsTheFormAroundTheData)
{
    int seiten = 0;
    const PdfWords woerter = alsPdf(u"dv1.pdf"_s, "RAZAZU_DV1_PDF", [this] {
        auto d = dialog();
        d->setMedium(1);
        d->RadioGroup1->setItemIndex(TfrmBelegdruck::VonBis);
        d->auswahlAnwenden();
        d->Edit2->setText(u"1"_s);
        d->Edit3->setText(u"3"_s);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenWeiss, ui::ModalResult::Ok)
            .answerMessage(einlegenWeiss, ui::ModalResult::Ok)
            .answerMessage(einlegenWeiss, ui::ModalResult::Ok);
        d->BtnOK->click();
    }, &seiten);
    EXPECT_EQ(seiten, 6);
    ASSERT_EQ(aufnahme.jobs().size(), 3);
    for (const auto &job : aufnahme.jobs())
        EXPECT_EQ(job.pageCount, 2);
    // Both pages of a job carry the same texts at the same places.
    for (int job = 0; job < 3; ++job) {
        QList<std::pair<QString, QPoint>> seite[2];
        for (const auto &t : aufnahme.texts()) {
            const int i = t.page - aufnahme.jobs()[job].firstPage;
            if (t.job == job && i >= 0 && i < 2)
                seite[i].append({t.text, t.position});
        }
        EXPECT_FALSE(seite[0].isEmpty());
        EXPECT_EQ(seite[0], seite[1]) << "job " << job;
    }
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    // The squares: JA 1500..1550, NEIN 1760..1810, from the tops given.
    int kreuze = 0;
    for (const PdfWord &wort : woerter.words) {
        if (wort.text != u"X"_s || wort.page != 1 || wort.yMin < 1230)
            continue;
        ++kreuze;
        const bool ja = wort.xMin < 1600;
        EXPECT_GE(wort.xMin, (ja ? 1500 : 1760) - 3);
        EXPECT_LE(wort.xMax, (ja ? 1550 : 1810) + 3);
    }
    EXPECT_EQ(kreuze, 3);
    // The goods columns lie between x 1040, 1290 and 1540, moved with the
    // supplementary front.
    for (const auto &[text, links, rechts] : {std::tuple{u"A1"_s, 1040, 1290}, std::tuple{u"B1"_s, 1290, 1540},
                                              std::tuple{u"A2"_s, 1040 + 205, 1290 + 205},
                                              std::tuple{u"B2"_s, 1290 + 205, 1540 + 205}}) {
        const PdfWord *wort = woerter.find(text);
        ASSERT_NE(wort, nullptr) << text.toStdString();
        EXPECT_GE(wort->xMin, links - 3) << text.toStdString();
        EXPECT_LE(wort->xMax, rechts + 3) << text.toStdString();
    }
}

SPEICHER_TESTS(Dv1DruckTest);

} // namespace dv1druck
