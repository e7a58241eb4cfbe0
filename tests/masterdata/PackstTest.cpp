/*
 * Covers the package kinds, from finding a description and picking a kind to printing the list,
 * and also the preference clauses' print and take-over. The fixture stores three kinds, plus as
 * many fillers as a test needs to spill onto a second sheet. Modal forms are answered by handlers
 * registered before the call that opens them, and their checks run while the form is up. Prints go
 * into a recording, where record heights and the frame's bottom line are compared with the
 * layout's fixed steps.
 */
#include "Druckbestand.h"
#include "Formhilfen.h"
#include "support/PressKey.h"

#include "masterdata/AuswahlWaren.h"
#include "masterdata/Packst.h"
#include "masterdata/Packst_e.h"
#include "masterdata/Praef.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

class Packstuecke : public Druckbestand
{
protected:
    // The three rows are not stored in key order, so a test that finds BX first has seen the
    // table's sorting and not the order of insertion. The fillers Z1, Z2 and so on sort behind
    // them.
    void packstuecke(int anzahl = 0)
    {
        anlegen(QStringLiteral("S_PACKST"),
                {QStringLiteral("packart"), QStringLiteral("bez"), QStringLiteral("s"), QStringLiteral("p"),
                 QStringLiteral("laenge"), QStringLiteral("breite"), QStringLiteral("hoehe")},
                {{QStringLiteral("CTN"), QStringLiteral("Karton"), QStringLiteral("caja"), QStringLiteral("caixa"), 60, 40, 30},
                 {QStringLiteral("PAL"), QStringLiteral("Palette"), QVariant(), QVariant(), 120, 80, 15},
                 {QStringLiteral("BX"), QStringLiteral("Kiste"), QVariant(), QVariant(), 0, 0, 0}});
        QList<QVariantList> weitere;
        for (int i = 1; i <= anzahl; ++i)
            weitere.append({QStringLiteral("Z%1").arg(i), QStringLiteral("Zusatz %1").arg(i)});
        // The fillers are added to the rows above and set only code and description.
        if (!weitere.isEmpty())
            anlegen(QStringLiteral("S_PACKST"), {QStringLiteral("packart"), QStringLiteral("bez")}, weitere);
    }
};

TEST_P(Packstuecke, TheDescriptionIsFoundWithoutRegardToCase)
{
    packstuecke();
    struct Fall
    {
        QString code;
        QString bez;
    };
    // An empty code and an unknown one both give an empty description.
    for (const Fall &fall : {Fall{QString(), QString()}, Fall{QStringLiteral("ctn"), QStringLiteral("Karton")},
                             Fall{QStringLiteral("Pal"), QStringLiteral("Palette")}, Fall{QStringLiteral("XYZ"), QString()}})
        EXPECT_EQ(TfrmPackst::PackartBezeichnung(fall.code), fall.bez) << fall.code.toStdString();
}

TEST_P(Packstuecke, ThePickStartsOnTheGivenCodeAndGivesBackOnlyWhatWasTaken)
{
    packstuecke();
    // The start value pal finds the row PAL regardless of case, and what comes back is the table's
    // spelling, not the caller's.
    formulare.whenShown<TfrmPackst>([](TfrmPackst &form) {
        EXPECT_EQ(feld(*form.Table1, QStringLiteral("packart")), QStringLiteral("PAL"));
        form.uebernehmenKnopf()->click();
    });
    QString code = QStringLiteral("pal");
    EXPECT_TRUE(AuswahlPackstueck(code));
    EXPECT_EQ(code, QStringLiteral("PAL"));

    // An unknown start leaves the first row current; cancel gives nothing.
    formulare.whenShown<TfrmPackst>([](TfrmPackst &form) {
        EXPECT_EQ(feld(*form.Table1, QStringLiteral("packart")), QStringLiteral("BX"));
        form.abbruchKnopf()->click();
    });
    // The caller's start value does not survive a cancel: the variable ends up empty.
    code = QStringLiteral("??");
    EXPECT_FALSE(AuswahlPackstueck(code));
    EXPECT_EQ(code, QString());
}

TEST_P(Packstuecke, TheTakeOverProtocolsGiveNumberCodeDescriptionAndDimensions)
{
    packstuecke();
    // The form opens with the number taken from the caller's line. The handler then changes both
    // the row and the number, so the result must come from the form's state at the moment of
    // taking.
    formulare.whenShown<TfrmPackst>([](TfrmPackst &form) {
        EXPECT_EQ(form.Edit2->text(), QStringLiteral("12"));
        EXPECT_TRUE(form.Table1->locate(QStringLiteral("packart"), {QStringLiteral("CTN")}));
        form.Edit2->setText(QStringLiteral("3"));
        // Enter in the list takes the row at once here, unlike in the preference clauses further
        // down.
        emit form.dbgrBenutzer->enterPressed();
    });
    // The number is cut from the front of the line, so 12 Kisten gives 12; a line without one
    // gives an empty text.
    const std::optional<Packstueckwahl> wahl = TfrmPackst::Waehlen(nullptr, AnzahlAusZeile(QStringLiteral("12 Kisten")));
    ASSERT_TRUE(wahl.has_value());
    // The same choice is written out in two ways, the number with the code and the number with the
    // description.
    EXPECT_EQ(AnzahlMitPackart(*wahl), QStringLiteral("3 CTN"));
    EXPECT_EQ(AnzahlMitBezeichnung(*wahl), QStringLiteral("3 Karton"));
    EXPECT_EQ(wahl->bez, QStringLiteral("Karton"));
    EXPECT_EQ(std::tuple(wahl->laenge, wahl->breite, wahl->hoehe), std::tuple(60, 40, 30));
    EXPECT_EQ(AnzahlAusZeile(QStringLiteral("Kisten")), QString());

    // Opened without a number the form proposes 1.
    formulare.whenShown<TfrmPackst>([](TfrmPackst &form) {
        EXPECT_EQ(form.Edit2->text(), QStringLiteral("1"));
        form.abbruchKnopf()->click();
    });
    EXPECT_FALSE(TfrmPackst::Waehlen().has_value());
}

// In this master the fourth language name labels column s and the fifth p.
TEST_P(Packstuecke, TheFourthLanguageNameStandsOverColumnSOnTheCardAndInTheList)
{
    // The names are stored before either form is built, as the card's label is checked straight
    // after construction.
    sprachnamen({QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Französisch"),
                 QStringLiteral("Portugiesisch"), QStringLiteral("Spanisch")});
    // Three kinds and five fillers make eight records, one more than a sheet holds.
    packstuecke(5);
    {
        TfrmPackst form;
        // Input and label are compared at the same row 5 of the card, so the name is shown to
        // belong to column s and not merely to be present.
        auto *s = qobject_cast<ui::DataEdit *>(form.eingaben()[5]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->dataField(), QStringLiteral("s"));
        const auto *label = qobject_cast<QLabel *>(form.karte()->itemAtPosition(5, 0)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Portugiesisch"));
    }
    {
        TfrmPackst_d druck;
        EXPECT_EQ(druck.windowTitle(), QStringLiteral("Druck \"Packstücke\""));
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 2 leere Blätter \nin den Drucker ein! "));
        // The bar counts ten steps for each of the eight records.
        EXPECT_EQ(druck.ProgressBar1->maximum(), 8 * 10);
    }
    EXPECT_EQ(titel(), QStringList(2, QStringLiteral("Razazu / Versand: Packstücke")));
    // Primary-key order: BX, CTN, PAL, Z1 .. Z5; CTN is the second record.
    const auto portugiesisch = aufnahme.findAll(QStringLiteral("Portugiesisch :"));
    ASSERT_EQ(portugiesisch.size(), 8);
    // Records are 350 units apart. The second one's label stands at 350 + 284 + 3 * 42 = 760, the
    // same height as caja, which is expected at 350 + 410.
    EXPECT_EQ(portugiesisch[1].position, QPoint(900, 350 + 284 + 3 * 42));
    const auto caja = aufnahme.findText(QStringLiteral("caja"));
    ASSERT_TRUE(caja.has_value());
    EXPECT_EQ(caja->position.y(), 350 + 410);
    // One line step of 42 further down, so column p follows directly below column s.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("caixa"))->position.y(), 350 + 452);
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Z5"))->page, aufnahme.jobs()[1].firstPage);
    // Seven records fill the first sheet; the seventh one's line is the frame's bottom.
    EXPECT_EQ(untersteLinie(aufnahme.jobs()[0].firstPage), 2610);
}

TEST_P(Packstuecke, ThePickerTakesTheHighlightedKindInDescriptionOrder)
{
    packstuecke();
    TfrmPackst_e auswahl;
    // In description order the rows are Karton, Kiste, Palette. Typing p jumps to Palette, one
    // step back gives Kiste, and Return takes it.
    formulare.whenShown<TfrmPackst_e>([](TfrmPackst_e &dialog) {
        EXPECT_EQ(feld(*dialog.Table1, QStringLiteral("bez")), QStringLiteral("Karton"));
        pressKey(&dialog, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        dialog.Table1->prior();
        pressKey(&dialog, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    });
    EXPECT_EQ(auswahl.showModal(), ui::ModalResult::Ok);
    // The caller reads the choice from the picker's own table, which must still stand on the taken
    // row after the dialog has closed.
    EXPECT_EQ(feld(*auswahl.Table1, QStringLiteral("packart")), QStringLiteral("BX"));
}

TEST_P(Packstuecke, PreferenceClausesPrintSixASheetUnderTheirOwnTitle)
{
    QList<QVariantList> klauseln;
    // Only the first and the sixth text line are filled, enough to pin down both ends of a
    // clause's block.
    for (int i = 1; i <= 7; ++i)
        klauseln.append({QStringLiteral("P%1").arg(i), QStringLiteral("Erste %1").arg(i), QStringLiteral("Sechste %1").arg(i)});
    anlegen(QStringLiteral("S_PRAEFZ"), {QStringLiteral("praefz"), QStringLiteral("text1"), QStringLiteral("text6")},
            klauseln);
    {
        TfrmPraef_d druck;
        EXPECT_EQ(druck.windowTitle(), QStringLiteral("Druck \"Präferenzklauseln\""));
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 2 leere Blätter \nin den Drucker ein! "));
    }
    EXPECT_EQ(titel(), QStringList(2, QStringLiteral("Razazu / Versand: Präferenzkluaseln")));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Präferenzkluaseln"), 850, 50, 0, 1));
    // Clauses are 400 units apart with their first line at 300, so the second one starts at 700.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Erste 2"))->position.y(), 400 + 300);
    // The sixth line is five steps of 42 below the first, 300 + 210 = 510; for the sixth clause
    // that makes 2510.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Sechste 6"))->position.y(), 5 * 400 + 510);
    EXPECT_EQ(aufnahme.findText(QStringLiteral("P7"))->page, aufnahme.jobs()[1].firstPage);
    // The caption appears once per clause, not once per text line.
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("Text      :")).size(), 7);
    // 2560 is 160 + 6 * 400, just as the package list's 2610 is 160 + 7 * 350.
    EXPECT_EQ(untersteLinie(aufnahme.jobs()[0].firstPage), 2560);
}

TEST_P(Packstuecke, InThePreferenceClausesEnterInTheListGoesToTheCodeAndADoubleClickTakes)
{
    anlegen(QStringLiteral("S_PRAEFZ"), {QStringLiteral("praefz"), QStringLiteral("text1")},
            {{QStringLiteral("EU"), QStringLiteral("Ursprung EU")}});
    TfrmPraef form;
    // Puts the form into take-over mode before it is shown modally.
    form.uebernahmeZeigen();
    formulare.whenShown<TfrmPraef>([](TfrmPraef &gezeigt) {
        // Focus is checked below, so the form is brought up first.
        zeigen(gezeigt);
        emit gezeigt.dbgrBenutzer->enterPressed();
        // Enter must only move the focus to the code; had it taken the row, the form would be
        // closed by now.
        EXPECT_TRUE(gezeigt.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), gezeigt.eingaben().first());
        emit gezeigt.dbgrBenutzer->recordDoubleClicked();
    });
    EXPECT_EQ(form.showModal(), ui::ModalResult::Ok);
    // The inputs still show the taken record after the form has closed.
    EXPECT_EQ(qobject_cast<QLineEdit *>(form.eingaben()[1])->text(), QStringLiteral("Ursprung EU"));
}

INSTANTIATE_TEST_SUITE_P(Speicher, Packstuecke, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace
