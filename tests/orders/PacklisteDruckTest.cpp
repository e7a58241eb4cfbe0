#include "Packlistendaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/belegart/Druckpositionen.h"
#include "common/druck/TfrmBelegdruck.h"
#include "orders/Packliste.h"

#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace packlistendrucktest {

const QString seitenartName = u"PACKLISTE"_s;
const QString einlegen = u"Bitte Packliste in den Drucker einlegen !"_s;

class PacklistenDruckTest : public SpeicherTest<Packlistendaten>, public Druckumgebung
{
protected:
    PacklistenDruckTest() : Druckumgebung({seitenartName}) {}

    void drucken(int nummer)
    {
        TfrmBelegdruck d(Packliste(), daten->datenbank);
        ASSERT_TRUE(d.belegSuchen(nummer));
        d.show();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    QStringList titel() const
    {
        QStringList t;
        for (const auto &job : aufnahme.jobs())
            t << job.title;
        return t;
    }
    // The texts a job printed at x, in print order, with their y.
    QList<std::pair<int, QString>> spalte(int job, int x) const
    {
        QList<std::pair<int, QString>> gefunden;
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.position.x() == x)
                gefunden << std::pair{t.position.y(), t.text};
        return gefunden;
    }
    static QString inhalte(int von, int bis)
    {
        QStringList zeilen;
        for (int i = von; i <= bis; ++i)
            zeilen << u"Teil %1"_s.arg(i);
        return zeilen.join(u'\n');
    }
};

// A list without positions prints its first sheet, the head alone.
TEST_P(PacklistenDruckTest, WithoutPositionsTheHeadAlone)
{
    daten->packliste(3, u"02.05.2024"_s, u"Kandrel GmbH"_s);
    drucken(3);
    ASSERT_EQ(titel(), QStringList{u"Razazu / Versand: Packliste"_s});
    const QStringList texte = texteVon(0);
    for (const QString &text : {u"Packliste / Packing Specification / Liste de Colisage /"_s,
                                u"Lista da Paquetes / Lista dos Volumes"_s, u"Kandrel GmbH"_s, u"02.05.2024"_s,
                                u"Page : "_s, u"1"_s, u"No."_s, u"contents"_s})
        EXPECT_TRUE(texte.contains(text)) << text.toStdString();
    EXPECT_TRUE(spalte(0, 150).back().first < 1440) << "no position row";
    EXPECT_EQ(einText(u"Packliste / Packing Specification / Liste de Colisage /"_s).font.name, u"Arial"_s);
}

// A position with more contents lines than the first sheet holds: 31 there
// beside and under its values, the rest on sheet 2 from Y 270 under the
// continuation head, its job title and page number, in Arial bold.
TEST_P(PacklistenDruckTest, ContentsContinueOnTheNextSheet)
{
    daten->packliste(3);
    daten->position(3, u"1"_s, u"KISTE"_s, inhalte(1, 40), 1234.5, 1000.0);
    drucken(3);
    ASSERT_EQ(titel(), (QStringList{u"Razazu / Versand: Packliste"_s, u"Razazu / Versand: Packliste - Folgeseite"_s}));
    const auto erste = spalte(0, 1300);
    ASSERT_EQ(erste.size(), 32);   // the heading "contents" and 31 lines
    EXPECT_EQ(erste[1], (std::pair{1440, u"Teil 1"_s}));
    EXPECT_EQ(erste.back(), (std::pair{1440 + 30 * 40, u"Teil 31"_s}));
    EXPECT_EQ(spalte(0, 650), (QList<std::pair<int, QString>>{{1370, u"gross-/net-weight kgs"_s}, {1440, u"1.234,5"_s}}));
    EXPECT_EQ(spalte(0, 250).back(), (std::pair{1440, u"2 KISTE"_s}));
    EXPECT_EQ(spalte(0, 1000).back(), (std::pair{1440, u"120*80*1.200"_s}));
    const auto zweite = spalte(1, 1300);
    ASSERT_EQ(zweite.size(), 10);
    EXPECT_EQ(zweite[0], (std::pair{200, u"contents"_s}));
    EXPECT_EQ(zweite[1], (std::pair{270, u"Teil 32"_s}));
    EXPECT_EQ(zweite.back(), (std::pair{270 + 8 * 40, u"Teil 40"_s}));
    EXPECT_TRUE(texteVon(1).contains(u"gross-/net-wieght kgs"_s));
    EXPECT_EQ(spalte(1, 1600), (QList<std::pair<int, QString>>{{100, u"Page : "_s}}));
    const auto seite = texte(u"2"_s);
    ASSERT_FALSE(seite.isEmpty());
    EXPECT_EQ(seite.back().job, 1);
    EXPECT_EQ(seite.back().position.y(), 100);
    EXPECT_GT(seite.back().position.x(), 1600);
    for (const auto &t : aufnahme.texts()) {
        if (t.job == 1 && t.text == u"Teil 32"_s) {
            EXPECT_EQ(t.font.name, u"Arial"_s);
            EXPECT_TRUE(t.font.style & print::FontStyle::Bold);
        }
    }
}

// Positions without contents take a row each and break by rows: 31 on the
// first sheet, 51 on each further one, none below the sheet's last row;
// sheet 3 prints in the print font again.
TEST_P(PacklistenDruckTest, RowsWithoutContentsBreakTheSheet)
{
    daten->packliste(3);
    for (int i = 1; i <= 100; ++i)
        daten->position(3, QString::number(i), u"SACK"_s);
    drucken(3);
    ASSERT_EQ(aufnahme.jobs().size(), 3);
    const QList<std::tuple<int, int, int>> blaetter{{0, 31, 1440}, {1, 51, 270}, {2, 18, 270}};
    int nummer = 1;
    for (const auto &[job, zeilen, oben] : blaetter) {
        SCOPED_TRACE(job);
        auto nummern = spalte(job, 150);
        nummern.removeIf([&](const auto &t) { return t.first < oben; });
        ASSERT_EQ(nummern.size(), zeilen);
        EXPECT_EQ(nummern.front(), (std::pair{oben, QString::number(nummer)}));
        EXPECT_EQ(nummern.back().first, oben + (zeilen - 1) * 40);
        nummer += zeilen;
    }
    for (const auto &t : aufnahme.texts()) {
        if (t.job == 2 && t.text == u"100"_s) {
            EXPECT_NE(t.font.name, u"Arial"_s);
        }
    }
}

// Each copy is a full run with every position, sheet for sheet the same.
TEST_P(PacklistenDruckTest, TwoCopiesPrintTheSame)
{
    daten->packliste(3, u"02.05.2024"_s, u"Kandrel GmbH"_s);
    daten->datenbank.execute(u"UPDATE \"B_PALI\" SET \"Brutto\" = '1.250', \"Netto\" = '1.100', "
                             "\"mark1\" = 'B/L 4711', \"wabe1\" = 'Maschinenteile', \"filler1\" = 'Vorsicht Glas'"_s);
    daten->position(3, u"1"_s, u"KISTE"_s, inhalte(1, 35), 12.0, 10.0);
    daten->position(3, u"2"_s, u"SACK"_s, u"Mehl"_s, 5.0, 4.0);
    seitenart(seitenartName, 2);
    int seiten = 0;
    const PdfWords woerter = alsPdf(u"packliste.pdf"_s, "RAZAZU_PACKLISTE_PDF", [&] { drucken(3); }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 4);
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    for (int job = 0; job < 2; ++job) {
        EXPECT_EQ(texteVon(job), texteVon(job + 2)) << job;
        EXPECT_EQ(aufnahme.jobs()[job].title, aufnahme.jobs()[job + 2].title);
    }
    EXPECT_TRUE(texteVon(3).contains(u"Mehl"_s));
}

// Weights with one decimal and at most five significant digits, lengths
// without decimals and at most four; a whole part of more digits keeps
// them all, never in exponent form.
TEST(PacklistenZahlen, WeightsAndLengths)
{
    struct Fall
    {
        double zahl;
        int nachkomma;
        int stellen;
        const char *text;
    };
    const Fall faelle[] = {
        {1234.5, 1, 5, "1.234,5"}, {12.34, 1, 5, "12,3"},    {0, 1, 5, "0,0"},
        {12345.67, 1, 5, "12.346,0"}, {123456, 1, 5, "123.456,0"}, {9.96, 1, 5, "10,0"},
        {1200, 0, 4, "1.200"},     {80, 0, 4, "80"},         {12346, 0, 4, "12.346"},
        {-2.5, 1, 5, "-2,5"},      {99999.96, 1, 5, "100.000,0"}, {123456.7, 1, 5, "123.457,0"},
        {1e20, 0, 4, "100.000.000.000.000.000.000"},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(zahlGerundet(fall.zahl, fall.nachkomma, fall.stellen), QString::fromLatin1(fall.text)) << fall.zahl;
}

SPEICHER_TESTS(PacklistenDruckTest);

} // namespace packlistendrucktest
