/*
 * Tests the two address forms, forwarders in S_SPEDIT and shipping addresses in S_VERSAN, along
 * with their printed lists. Each test first creates the tables it needs with its own rows, then
 * works the form through its buttons and edits and compares what the form shows with what the
 * database holds. Handlers for modal windows are registered before the call that opens them. The
 * print tests run the print form and then look up texts, lines and jobs in the recorded output by
 * their coordinates.
 */
#include "Druckbestand.h"
#include "Formhilfen.h"

#include "masterdata/Spedit.h"
#include "masterdata/Versand.h"

#include "common/dienste/RadioGroup.h"
#include "common/dienste/TfrmSuche.h"

#include "platform/ui/DataControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

namespace {

class Adressstamm : public Druckbestand
{
protected:
    // Creates the table with one record per number, named after it, such as Firma 7 for 7. The
    // order of the list is the order of insertion, and an empty list gives an empty table.
    void nummern(const QString &tabelle, const QList<int> &liste)
    {
        QList<QVariantList> zeilen;
        for (int nummer : liste)
            zeilen.append({nummer, QStringLiteral("Firma %1").arg(nummer)});
        anlegen(tabelle, {QStringLiteral("nummer"), QStringLiteral("name1")}, zeilen);
    }
};

TEST_P(Adressstamm, AddingProposesTheHighestNumberPlusOneInBothTwins)
{
    struct Fall
    {
        QString tabelle;
        QList<int> vorhanden;
        int vorschlag;
    };
    // An empty table starts at 1. The numbers 3, 7, 5 are out of order on purpose: the answer 8
    // follows the highest, where the last one stored would give 6 and the count would give 4.
    const QList<Fall> faelle = {
        {QStringLiteral("S_SPEDIT"), {}, 1},
        {QStringLiteral("S_VERSAN"), {3, 7, 5}, 8},
    };
    for (const Fall &fall : faelle) {
        nummern(fall.tabelle, fall.vorhanden);
        std::unique_ptr<masterdata::Stammformular> form;
        if (fall.tabelle == QLatin1String("S_SPEDIT"))
            form = std::make_unique<TfrmSpedit>();
        else
            form = std::make_unique<TfrmVersand>();
        zeigen(*form);
        form->SpeedButton17->click();
        EXPECT_EQ(form->Table1->state(), db::DatasetState::Insert);
        EXPECT_EQ(feld(*form, QStringLiteral("nummer")), QString::number(fall.vorschlag)) << fall.tabelle.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), edit(*form, 1));
        // Nothing is stored until the clerk types; an untouched proposal
        // is dropped by the next one.
        EXPECT_EQ(anzahl(fall.tabelle), fall.vorhanden.size());
        // Typing into the name turns the proposal into a real record. With 3, 7, 5 stored, the
        // next click stores 8 and proposes 9. The click after that drops the untouched 9 and
        // proposes 9 again.
        tippen(edit(*form, 2), QStringLiteral("Neu"));
        form->SpeedButton17->click();
        EXPECT_EQ(feld(*form, QStringLiteral("nummer")), QString::number(fall.vorschlag + 1));
        form->SpeedButton17->click();
        EXPECT_EQ(feld(*form, QStringLiteral("nummer")), QString::number(fall.vorschlag + 1));
        // The last proposal is cancelled, so the table has grown by exactly one record, the one
        // that was typed into.
        form->Table1->cancel();
        EXPECT_EQ(anzahl(fall.tabelle), fall.vorhanden.size() + 1);
        EXPECT_EQ(anzahl(fall.tabelle, QStringLiteral("\"nummer\" = ?"), {fall.vorschlag}), 1);
    }
}

TEST_P(Adressstamm, TheNumberSearchMatchesTheWholeNumber)
{
    // 12 is also the beginning of 120, so a search by part of the number would find two records
    // instead of one.
    nummern(QStringLiteral("S_SPEDIT"), {12, 120, 3});
    TfrmSpedit form;
    zeigen(form);
    EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("mnuSuche"))->text(), QStringLiteral("&Suchen"));
    // Starts at -1, so the test also fails if the dialog never appears and the handler never runs.
    int gefunden = -1;
    QStringList kriterien;
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
        kriterien = dialog.RadioGroup1->items();
        dialog.RadioGroup1->setItemIndex(0);
        dialog.Edit1->setText(QStringLiteral("12"));
        dialog.SpeedButton3->click();
        // Counted while the dialog is still open, because closing it lifts the restriction and the
        // table shows all three records again.
        gefunden = form.Table1->recordCount();
        dialog.SpeedButton1->click();
    });
    form.findChild<QAction *>(QStringLiteral("mnuSuche"))->trigger();
    EXPECT_EQ(kriterien, (QStringList{QStringLiteral("Spedit.-Nr."), QStringLiteral("Name")}));
    EXPECT_EQ(gefunden, 1);
    // After the search the form still stands on the record found, although the other records are
    // back and the order is that of iName1.
    EXPECT_EQ(feld(form, QStringLiteral("nummer")), QStringLiteral("12"));
    EXPECT_EQ(form.Table1->recordCount(), 3);
    EXPECT_EQ(form.Table1->indexName(), QStringLiteral("iName1"));
}

TEST_P(Adressstamm, WaehleSpediteurNrGivesTheChosenNumberOrMinusOne)
{
    nummern(QStringLiteral("S_SPEDIT"), {4, 9});
    struct Fall
    {
        QString knopf;   // empty: the window is closed
        int ergebnis;
    };
    // The cursor is put on 9 in all three cases, so -1 can come only from the way the window was
    // left. Choosing 9 and not 4 also tells the current record from the first one.
    for (const Fall &fall : {Fall{QStringLiteral("BitBtn1"), 9}, Fall{QStringLiteral("bbtAbbruch"), -1}, Fall{{}, -1}}) {
        formulare.whenShown<TfrmSpedit>([&](TfrmSpedit &form) {
            EXPECT_TRUE(form.uebernehmenKnopf()->isVisible());
            EXPECT_EQ(form.abbruchKnopf()->text(), QStringLiteral("Abbruch"));
            // An ASSERT in a handler leaves only the handler, not the test; the form would then
            // stay without a click.
            ASSERT_TRUE(form.Table1->locate(QStringLiteral("nummer"), {9}));
            if (fall.knopf.isEmpty())
                form.close();
            else
                form.findChild<QAbstractButton *>(fall.knopf)->click();
        });
        EXPECT_EQ(TfrmSpedit::WaehleSpediteurNr(), fall.ergebnis) << fall.knopf.toStdString();
    }
}

TEST_P(Adressstamm, TheShippingFormTakesTheCardInItsOwnTabOrder)
{
    TfrmVersand form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Versandanschrift"));
    QStringList felder;
    // dataField() belongs to the binding and not to QWidget, hence the cast. The list follows the
    // order of eingaben(), so the comparison checks order as well as content.
    for (QWidget *eingabe : form.eingaben())
        felder << dynamic_cast<ui::DataBinding *>(eingabe)->dataField();
    EXPECT_EQ(felder, (QStringList{QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("name2"),
                                   QStringLiteral("name3"), QStringLiteral("name4"), QStringLiteral("name5"),
                                   QStringLiteral("land"), QStringLiteral("ansprech"), QStringLiteral("telefon"),
                                   QStringLiteral("telefax"), QStringLiteral("telex")}));
    EXPECT_EQ(form.abbruchKnopf()->text(), QStringLiteral("Abbrechen"));
}

TEST_P(Adressstamm, FiveForwardersFillASheetAndPrintTheCountryNumber)
{
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez")},
            {{QStringLiteral("004"), QStringLiteral("Deutschland")}});
    QList<QVariantList> zeilen;
    // Six records are one more than a sheet holds, which forces a second sheet. Only the first has
    // a country the table knows; 999 has no row in S_LANDBZ.
    for (int i = 1; i <= 6; ++i)
        zeilen.append({i, QStringLiteral("Spedition %1").arg(i), i == 1 ? QStringLiteral("004") : QStringLiteral("999")});
    anlegen(QStringLiteral("S_SPEDIT"), {QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("land")},
            zeilen);
    {
        TfrmSpedit_d druck;
        EXPECT_EQ(druck.windowTitle(), QStringLiteral("Druck \"Spediteure\""));
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 2 leere Blätter \nin den Drucker ein! "));
    }
    // Each sheet is a print job of its own, so the title appears twice.
    EXPECT_EQ(titel(), QStringList(2, QStringLiteral("Razazu / Versand: Spediteure")));
    const int ersteSeite = aufnahme.jobs()[0].firstPage;
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Spediteure"), 900, 50, 0, ersteSeite));
    // Records lie 530 apart, so the fifth one's caption stands at 200 + 4 * 530 = 2320.
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Spediteur-Nr.   :"), 900, 200 + 4 * 530, 0, ersteSeite));
    EXPECT_EQ(untersteLinie(ersteSeite), 2800);
    // The number of the country as the country table has it; none for 999.
    const auto land = aufnahme.findText(QStringLiteral("004"));
    ASSERT_TRUE(land.has_value());
    EXPECT_EQ(land->position.y(), 584);
    EXPECT_FALSE(aufnahme.findText(QStringLiteral("999")).has_value());
    // The name is in the country table but is not printed here; the list of shipping addresses
    // further down prints it instead.
    EXPECT_FALSE(aufnahme.findText(QStringLiteral("Deutschland")).has_value());
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Spedition 6"))->page, aufnahme.jobs()[1].firstPage);
}

TEST_P(Adressstamm, SevenShippingAddressesFillASheetAndPrintTheCountryName)
{
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez")},
            {{QStringLiteral("004"), QStringLiteral("Deutschland")}});
    QList<QVariantList> zeilen;
    // Seven records fill one sheet exactly, so the message asks for a single blank sheet and only
    // one job is recorded.
    for (int i = 1; i <= 7; ++i)
        zeilen.append({i, QStringLiteral("Kunde %1").arg(i), QStringLiteral("Zeile 5 von %1").arg(i), QStringLiteral("004")});
    anlegen(QStringLiteral("S_VERSAN"),
            {QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("name5"), QStringLiteral("land")}, zeilen);
    {
        TfrmVersand_d druck;
        EXPECT_NE(druck.findChild<QWidget *>(QStringLiteral("Label4")), nullptr);
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 1 leeres Blatt \nin den Drucker ein! "));
    }
    EXPECT_EQ(titel(), QStringList{QStringLiteral("Razazu / Versand: Versandanschriften")});
    EXPECT_EQ(untersteLinie(), 2680);
    EXPECT_EQ(aufnahme.shapes().front().points.boundingRect().bottom(), 2680);
    // Every record has country 004, so its name is printed once per address.
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("Deutschland")).size(), 7);
    // The address lines stand at the left edge, the country after the
    // right-hand captions.
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Kunde 1"), 150, 300));
    // Addresses lie 360 apart: the seventh starts at 200 + 6 * 360 = 2360, and its fifth name line
    // stands 268 below that, at 2628.
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Zeile 5 von 7"), 150, 200 + 6 * 360 + 268));
    const auto name = aufnahme.findText(QStringLiteral("Deutschland"));
    const auto ansprech = aufnahme.findText(QStringLiteral("Ansprechpartner :"));
    // Both texts must have been found before the position is read, since an empty optional has
    // none.
    ASSERT_TRUE(name && ansprech);
    EXPECT_EQ(name->position.y(), 426);
    EXPECT_GT(name->position.x(), 900 + 300);
}

// Runs each test above once per database, so table and column names have to work in both.
INSTANTIATE_TEST_SUITE_P(Speicher, Adressstamm, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
