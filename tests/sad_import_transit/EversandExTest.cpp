#include "Versanddaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"

#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "sad_export/Ausfuhrauswahlen.h"
#include "sad_export/Tabelle_S_Einheit37_2.h"
#include "sad_export/TfrmEinh_Verfahren.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"

#include <QAbstractButton>
#include <QFrame>

namespace {

// Declaration 5 with two items, the register standing on it.
class EversandExTest : public VersandTest
{
protected:
    void SetUp() override
    {
        VersandTest::SetUp();
        if (IsSkipped())
            return;
        daten->anmeldung(5, QStringLiteral("Kunde"), 2);
        regie = std::make_unique<TfrmRegieT1_T2>();
        ASSERT_TRUE(regie->kopf().findKey({5}));
    }
    void TearDown() override
    {
        regie.reset();
        VersandTest::TearDown();
    }
    // The item form on item pos of the declaration the register stands on.
    std::unique_ptr<Positionsformular> positionsformular(int pos, const QString &status = QStringLiteral("BelegNr. : 5"))
    {
        db::Table &positionen = *regie->regie().positionen();
        EXPECT_TRUE(positionen.findKey({regie->regie().aktuelleNummer(), pos}));
        positionen.edit();
        auto form = std::make_unique<Positionsformular>(*regie, status);
        eingabeZeigen(*form);
        return form;
    }
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }

    std::unique_ptr<TfrmRegieT1_T2> regie;
};

// Box 44 of item 1 is the header's: its panel is hidden on item 1 of an
// ordinary declaration and shown on item 2, and on every item of the master
// record, whose first item is the template of later ones.
TEST_P(EversandExTest, TheBox44PanelShowsFromTheSecondItemOn)
{
    struct Fall
    {
        int nummer;
        int pos;
        const char *status;
        bool sichtbar;
    };
    const Fall faelle[] = {{5, 1, "BelegNr. : 5 (1. Position)", false},
                           {5, 2, "BelegNr. : 5 (2. Position)", true},
                           {masterNr, 1, "BelegNr. : Master-Formular (1. Position)", true}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.status);
        ASSERT_TRUE(regie->kopf().findKey({fall.nummer}));
        const auto form = positionsformular(fall.pos, fall.nummer == masterNr ? QStringLiteral("BelegNr. : Master-Formular")
                                                                              : QStringLiteral("BelegNr. : 5"));
        EXPECT_EQ(form->windowTitle(), "Packstücke und Warenbezeichnung");
        EXPECT_EQ(form->statusBar()->panelText(1), QString::fromUtf8(fall.status));
        EXPECT_EQ(form->kastenVon(VersandPosition44Kasten())->isVisible(), fall.sichtbar);
        EXPECT_EQ(edit(*form, "DBEdit20")->isVisible(), fall.sichtbar);
        EXPECT_EQ(edit(*form, "DBEdit24")->isVisible(), fall.sichtbar);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Box 37: F9 in either sub-field opens the second code table, positioned on
// the first code equal to the second sub-field, else on the last code; its
// take-over fills the second sub-field and moves on to box 38.
TEST_P(EversandExTest, F9InEitherBox37FieldOpensTheSecondTable)
{
    daten->datenbank.createTable(Tabelle_S_Einheit37_2());
    for (const char *code : {"000", "100", "200"})
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_Einheit37_2\" (\"Code\", \"Bezeichnung\") VALUES (?, ?)"),
                                 {QString::fromLatin1(code), QStringLiteral("Code %1").arg(QString::fromLatin1(code))});
    ausfuhrAuswahlenAnmelden();
    struct Fall
    {
        const char *feld;      // where F9 is pressed
        const char *zweites;   // the second sub-field's text before
        const char *gezeigt;   // the code the table opens on
    };
    const Fall faelle[] = {{"DBEdit15", "100", "100"}, {"DBEdit16", "999", "200"}, {"DBEdit16", "", "200"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.feld);
        const auto form = positionsformular(2);
        eintippen(edit(*form, "DBEdit16"), QString::fromLatin1(fall.zweites));
        ModalForms formulare;
        QString gezeigt;
        formulare.whenShown<TfrmEinh_Verfahren2>([&](TfrmEinh_Verfahren2 &tabelle) {
            gezeigt = tabelle.Table1->fieldByName(QStringLiteral("Code")).asString();
            tabelle.Table1->first();
            tabelle.btnUebernehmen->click();
        });
        edit(*form, fall.feld)->setFocus();
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(gezeigt, QString::fromLatin1(fall.gezeigt));
        EXPECT_EQ(daten->position(5, 2, QStringLiteral("F37_2")), "000");
        EXPECT_EQ(form->focusWidget(), edit(*form, "DBEdit17")) << "on to box 38";
        form->setModalResult(ui::ModalResult::Cancel);
    }
    for (const char *name : {"AuswahlVerfahren1", "AuswahlVerfahren2", "InfoFeld40", "InfoFeld44"})
        auswahlRegistrieren(QString::fromLatin1(name), {});
}

// The item's take-overs: packages as count and kind into line 1, the goods
// number over all eight description lines (empty ones too) and box 33, box
// 34a's country, and box 40's category and code with the caret after them.
TEST_P(EversandExTest, TheItemLookupsFillTheirBoxes)
{
    daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFOLG\" SET \"f31_4\" = 'alt' WHERE \"belegnr\" = 5"));
    FalscheAuswahl packstueck(QStringLiteral("AuswahlPackstueck"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Anzahl"), QStringLiteral("12")},
                                       {QStringLiteral("packart"), QStringLiteral("KT")}};
    });
    FalscheAuswahl ware(QStringLiteral("AuswahlWarenNr"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("bez1"), QStringLiteral("Laptops")},
                                       {QStringLiteral("bez2"), QStringLiteral("tragbar")},
                                       {QStringLiteral("waren"), QStringLiteral("84713000")}};
    });
    FalscheAuswahl land(QStringLiteral("AuswahlLand"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Lkz"), QStringLiteral("CN")}};
    });
    FalscheAuswahl feld40(QStringLiteral("InfoFeld40"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Kategorie"), QStringLiteral("Y")},
                                       {QStringLiteral("Code"), QStringLiteral("740")}};
    });
    const auto form = positionsformular(2);

    edit(*form, "DBEdit2")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("f31_1")), "12 KT");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, "DBEdit3"));

    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("f31_2")), "Laptops");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("f31_3")), "tragbar");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("f31_4")), "") << "an empty line overwrites";
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("f33_1")), "84713000");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, "DBEdit14")) << "on to box 35";

    edit(*form, "DBEdit12")->setFocus();
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(land.anfragen.size(), 1u);
    EXPECT_EQ(land.anfragen[0].titelZusatz, "  (Feld: 34)");
    EXPECT_EQ(land.anfragen[0].index, "LKZ");
    EXPECT_EQ(land.anfragen[0].listenordnung, "Bez");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F34_1")), "CN");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, "DBEdit13"));

    qobject_cast<QAbstractButton *>(form->steuerelement(QStringLiteral("sbFeld40")))->click();
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F40")), "Y-740-");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, "DBEdit18"));
    EXPECT_EQ(edit(*form, "DBEdit18")->cursorPosition(), 6);
    form->setModalResult(ui::ModalResult::Cancel);
}

} // namespace

SPEICHER_TESTS(EversandExTest);
