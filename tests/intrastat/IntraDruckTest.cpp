#include "Intradaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "intrastat/IntrastatHaken.h"

#include <QLineEdit>

namespace intradruck {

using enum Intrastatrichtung;
const QString einlegen = QStringLiteral("Bitte Formular Intrastat in den Drucker einlegen !");

class IntraDruckTest : public IntraTest, public Druckumgebung
{
protected:
    IntraDruckTest() : Druckumgebung({QStringLiteral("INTRASTAT - EINGANG"), QStringLiteral("INTRASTAT - VERSAND")}) {}

    // A declaration of the direction with lines "Ware 1" .. "Ware n", the
    // origin "CN" in each.
    void erklaerung(Intrastatrichtung r, qint64 nummer, int zeilen)
    {
        daten->kopf(r, nummer, {{QStringLiteral("int1_1"), QStringLiteral("DE123")},
                                {QStringLiteral("int20_1"), QStringLiteral("Bremen, 2.5.2024")}});
        for (int pos = 1; pos <= zeilen; ++pos)
            daten->zeile(r, nummer, pos, {{QStringLiteral("int6_1"), QStringLiteral("Ware %1").arg(pos)},
                                          {QStringLiteral("int14_1"), QStringLiteral("CN")}});
    }
    // Prints as the dialog is set by `einstellen`, the prompt answered OK.
    void drucken(Intrastatrichtung r, qint64 nummer, const std::function<void(TfrmBelegdruck &)> &einstellen = {})
    {
        aufnahme.clear();
        auto d = druckdialog(Intrastat(r), daten->datenbank, nummer);
        if (einstellen)
            einstellen(*d);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    int yVon(const QString &text) const { return einText(text).position.y(); }
};

// Four lines to a sheet, each sheet its own job; the fifth line stands on
// sheet 2 at the first line's place; the lines are `Inta` apart, 485 while
// it is empty; head and box 20 on every sheet.
TEST_P(IntraDruckTest, FourLinesToASheetInTheDistanceOfInta)
{
    erklaerung(Versendung, 3, 5);
    for (const auto &[inta, abstand] : {std::pair{QVariant(), 485}, std::pair{QVariant(500), 500}}) {
        daten->parameterSetzen(QStringLiteral("Inta"), inta);
        drucken(Versendung, 3);
        ASSERT_EQ(aufnahme.jobs().size(), 2);
        for (const auto &job : aufnahme.jobs())
            EXPECT_EQ(job.title, QStringLiteral("Razazu / Versand: Intrastat"));
        EXPECT_EQ(warenJeAuftrag(), (QList<QStringList>{{"Ware 1", "Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}));
        EXPECT_EQ(yVon(QStringLiteral("Ware 1")), 860);
        EXPECT_EQ(yVon(QStringLiteral("Ware 2")), 860 + abstand);
        EXPECT_EQ(yVon(QStringLiteral("Ware 4")), 860 + 3 * abstand);
        EXPECT_EQ(yVon(QStringLiteral("Ware 5")), 860);
        EXPECT_EQ(texte(QStringLiteral("Bremen, 2.5.2024")).size(), 2);
        EXPECT_EQ(texte(QStringLiteral("DE123")).value(0).characterX.value(0), 240 + 50) << "comb boxes from one step on";
    }
}

// A one-digit line number prints its blank and digit one step apart, the
// digit in the second box; box 14 only on arrivals.
TEST_P(IntraDruckTest, TheLineNumberTakesTwoBoxesAndOnlyArrivalsPrintTheOrigin)
{
    for (const auto &[richtung, ursprung] : {std::pair{Eingang, 1}, std::pair{Versendung, 0}}) {
        SCOPED_TRACE(int(richtung));
        erklaerung(richtung, 4, 1);
        drucken(richtung, 4);
        const auto nummer = einText(QStringLiteral(" 1"));
        EXPECT_EQ(nummer.position.y(), 860);
        EXPECT_EQ(nummer.characterX, (QList<double>{970, 1020}));
        EXPECT_EQ(texte(QStringLiteral("CN")).size(), ursprung);
    }
}

// The choice of sheets: a range whose first sheet lies past its last prints
// that sheet once; a declaration without lines counts no sheets, and
// "Alles" still prints sheet 1 with the head and box 20, "Seite :" nothing.
TEST_P(IntraDruckTest, ARangeFromAboveAndADeclarationWithoutLines)
{
    erklaerung(Eingang, 5, 6);
    drucken(Eingang, 5, [](TfrmBelegdruck &d) {
        EXPECT_EQ(d.RadioGroup1->title(), QStringLiteral("Mögliche Seiten 1 - 2. "));
        d.RadioGroup1->setItemIndex(TfrmBelegdruck::VonBis);
        d.Edit2->setText(QStringLiteral("2"));
        d.Edit3->setText(QStringLiteral("1"));
    });
    EXPECT_EQ(warenJeAuftrag(), (QList<QStringList>{{"Ware 5", "Ware 6"}}));

    // A sheet that is no whole number prints nothing and says so.
    aufnahme.clear();
    {
        auto d = druckdialog(Intrastat(Eingang), daten->datenbank, 5);
        d->RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
        d->Edit4->setText(QStringLiteral("x"));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Sie haben keine gültige Zahl eingegeben!"), ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
    }

    erklaerung(Eingang, 6, 0);
    drucken(Eingang, 6, [](TfrmBelegdruck &d) {
        EXPECT_EQ(d.RadioGroup1->title(), QStringLiteral("Mögliche Seiten 1 - 0. "));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("INTRASTAT- Druck"));
    });
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(texteVon(0), (QStringList{QStringLiteral("DE123"), QStringLiteral("Bremen, 2.5.2024")}));

    // "Seite :" asks for the form but prints a sheet only while there are
    // lines; one past the last sheet is the head alone.
    const auto eineSeite = [](const char *seite) {
        return [seite](TfrmBelegdruck &d) {
            d.RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
            d.Edit4->setText(QString::fromLatin1(seite));
        };
    };
    drucken(Eingang, 6, eineSeite("1"));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    drucken(Eingang, 5, eineSeite("3"));
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(warenJeAuftrag(), (QList<QStringList>{{}}));
}

// A whole arrivals' declaration as the printer gets it: every box's value
// in the PDF, two sheets for five lines.
TEST_P(IntraDruckTest, AFilledDeclarationPrintsEveryBox)
{
    daten->kopf(Eingang, 7, {{QStringLiteral("int1_1"), QStringLiteral("DE123456789")},
                             {QStringLiteral("int1_2"), QStringLiteral("001")},
                             {QStringLiteral("int1_3"), QStringLiteral("04")},
                             {QStringLiteral("int1_4"), QStringLiteral("Muster Handel GmbH")},
                             {QStringLiteral("int1_5"), QStringLiteral("Hafenstrasse 1")},
                             {QStringLiteral("int2_1"), QStringLiteral("05")},
                             {QStringLiteral("int2_2"), QStringLiteral("24")},
                             {QStringLiteral("int4_4"), QStringLiteral("Spedition Nord")},
                             {QStringLiteral("int20_1"), QStringLiteral("Bremen, 02.05.2024")},
                             {QStringLiteral("int20_2"), QStringLiteral("Petra Muster")}});
    for (int pos = 1; pos <= 5; ++pos)
        daten->zeile(Eingang, 7, pos, {{QStringLiteral("int6_1"), QStringLiteral("Tragbare Rechner %1").arg(pos)},
                                       {QStringLiteral("int6_2"), QStringLiteral("in Kartons")},
                                       {QStringLiteral("int8_1"), QStringLiteral("FR")},
                                       {QStringLiteral("int8_2"), QStringLiteral("04")},
                                       {QStringLiteral("int10_1"), QStringLiteral("11")},
                                       {QStringLiteral("int13_1"), QStringLiteral("84713000")},
                                       {QStringLiteral("int14_1"), QStringLiteral("CN")},
                                       {QStringLiteral("int16_1"), QStringLiteral("120")},
                                       {QStringLiteral("int17_1"), QStringLiteral("40")},
                                       {QStringLiteral("int18_1"), QStringLiteral("15000")},
                                       {QStringLiteral("int19_1"), QStringLiteral("15200")}});
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("intrastat.pdf"), "RAZAZU_INTRASTAT_PDF",
                                    [&] { drucken(Eingang, 7); }, &seiten);
    EXPECT_EQ(seiten, 2);
    for (const char *wort : {"Muster", "Hafenstrasse", "Spedition", "Bremen,", "Petra", "Tragbare", "Kartons"})
        EXPECT_NE(woerter.find(QString::fromLatin1(wort)), nullptr) << wort;
}

SPEICHER_TESTS(IntraDruckTest);

} // namespace intradruck
