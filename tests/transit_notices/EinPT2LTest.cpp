// The T2L entry and item forms: the take-overs into an item, box 14's
// status codes.
#include "T2Ldaten.h"
#include "support/Eingabehilfen.h"
#include "support/Namens.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Table.h"
#include "transit_notices/TfrmRegieT2L.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace einpt2l {

// A lookup registered for the test's lifetime, answering with `werte`.
class T2LAuswahl
{
public:
    T2LAuswahl(const QString &name, QHash<QString, QString> werte) : name_(name)
    {
        auswahlRegistrieren(name, [this, werte](const Auswahlanfrage &) {
            ++aufrufe;
            return Auswahlergebnis(werte);
        });
    }
    ~T2LAuswahl() { auswahlRegistrieren(name_, {}); }
    int aufrufe = 0;

private:
    QString name_;
};

class EinPT2LTest : public T2LTest
{
protected:
    void SetUp() override
    {
        T2LTest::SetUp();
        if (IsSkipped())
            return;
        daten->t2l(5, QStringLiteral("Kunde"), 2);
        regie = std::make_unique<TfrmRegieT2L>();
        ASSERT_TRUE(regie->kopf().findKey({5}));
    }
    void TearDown() override
    {
        regie.reset();
        programmzustand().AEFeld33Focus = true;
        T2LTest::TearDown();
    }
    std::unique_ptr<Positionsformular> positionsformular(int pos)
    {
        db::Table &positionen = *regie->regie().positionen();
        EXPECT_TRUE(positionen.findKey({5, pos}));
        auto form = std::make_unique<Positionsformular>(*regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(*form);
        return form;
    }
    static QLineEdit *edit(Eingabeformular &form, const char *feld)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit") + QString::fromLatin1(feld)));
    }
    static void klicken(Eingabeformular &form, const char *knopf)
    {
        qobject_cast<QAbstractButton *>(form.steuerelement(QString::fromLatin1(knopf)))->click();
    }

    std::unique_ptr<TfrmRegieT2L> regie;
};

// The goods number fills description lines 1 to 7, box 33 and the net mass
// and leaves the gross mass; the focus then goes to box 33 under the option
// "AEFeld33Focus", else to box 35.
TEST_P(EinPT2LTest, GoodsNumberTakeOverAndWhereTheFocusGoes)
{
    QHash<QString, QString> ware{{QStringLiteral("waren"), QStringLiteral("84713000")},
                                 {QStringLiteral("Netto"), QStringLiteral("12,5")},
                                 {QStringLiteral("Brutto"), QStringLiteral("99")}};
    for (int i = 1; i <= 8; ++i)
        ware.insert(QStringLiteral("bez%1").arg(i), QStringLiteral("Zeile %1").arg(i));
    T2LAuswahl auswahl(QStringLiteral("AuswahlWarenNr"), ware);
    daten->datenbank.execute(QStringLiteral("UPDATE \"EinFT2L\" SET \"F35\" = '7' WHERE \"BelegNr\" = 5"));
    struct Fall
    {
        bool option;
        const char *fokus;
    };
    for (const Fall &fall : {Fall{true, "F33"}, Fall{false, "F35"}}) {
        SCOPED_TRACE(fall.option);
        programmzustand().AEFeld33Focus = fall.option;
        const auto form = positionsformular(2);
        edit(*form, "F31_4")->setFocus();
        tasteDruecken(Qt::Key_F9);
        for (int zeile = 1; zeile <= 7; ++zeile)
            EXPECT_EQ(daten->position(5, 2, QStringLiteral("F31_%1").arg(zeile + 1)), QStringLiteral("Zeile %1").arg(zeile));
        EXPECT_EQ(daten->position(5, 2, QStringLiteral("F33")), "84713000");
        EXPECT_EQ(daten->position(5, 2, QStringLiteral("F38")), "12,5");
        EXPECT_EQ(daten->position(5, 2, QStringLiteral("F35")), "7") << "the gross mass is not taken";
        EXPECT_EQ(QApplication::focusWidget(), edit(*form, fall.fokus));
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Box 40 takes the category and code as "Y-740-" with the caret after it;
// box 44's button shows its information and changes nothing.
TEST_P(EinPT2LTest, Box40TakesOverAndBox44OnlyInforms)
{
    T2LAuswahl feld40(QStringLiteral("InfoFeld40"),
                      {{QStringLiteral("Kategorie"), QStringLiteral("Y")}, {QStringLiteral("Code"), QStringLiteral("740")}});
    T2LAuswahl feld44(QStringLiteral("InfoFeld44"), {{QStringLiteral("Code"), QStringLiteral("3LLE")}});
    daten->datenbank.execute(QStringLiteral("UPDATE \"EinFT2L\" SET \"F44_1\" = 'Vermerk' WHERE \"BelegNr\" = 5"));
    const auto form = positionsformular(2);
    klicken(*form, "sbFeld40");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F40")), "Y-740-");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, "F40"));
    EXPECT_EQ(edit(*form, "F40")->cursorPosition(), 6);
    klicken(*form, "sbFeld44");
    EXPECT_EQ(feld44.aufrufe, 1);
    EXPECT_EQ(edit(*form, "F44_1")->text(), "Vermerk");
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F44_1")), "Vermerk");
}

// Box 14's status code goes in front of line 1 without being posted; a
// second choice replaces the code before rather than stacking it.
TEST_P(EinPT2LTest, Box14StatusCodeGoesInFrontOnce)
{
    daten->kopfSetzen(5, QStringLiteral("F14_1"), QStringLiteral("Spedition"));
    ASSERT_TRUE(regie->kopf().findKey({5}));
    Belegformular form(*regie, QStringLiteral("BelegNr: 5"));
    auto *menue = namens<QMenu>(form, QStringLiteral("PopupMenu14_1"));
    ASSERT_EQ(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions().at(2)->text(),
              "3- -Vertreter (indirekte Vertretung im Sinne von Artikel 5 Abs. 2 zweiter Gedankenstrich Zollkodex)");
    menue->actions().at(1)->trigger();
    menue->actions().at(1)->trigger();
    EXPECT_EQ(edit(form, "F14_1")->text(), "[2] Spedition");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F14_1")), "Spedition") << "not posted yet";
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F14_1")), "[2] Spedition");
}

// F6 in the master record fixes a box: the list keeps the control's name,
// and an ordinary document shows the box disabled.
TEST_P(EinPT2LTest, F6InTheMasterFixesABox)
{
    imMasterFestlegen(*regie, masterNr, {"DBEditF4"});
    regie.reset();
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_T2L\" FROM \"S_PARAME\"")).toString().trimmed(), "DBEditF4");
    regie = std::make_unique<TfrmRegieT2L>();
    const auto form = eingabeOeffnen(*regie, 5, QStringLiteral("BelegNr: 5"));
    EXPECT_FALSE(edit(*form, "F4")->isEnabled());
    EXPECT_TRUE(edit(*form, "F6")->isEnabled());
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(EinPT2LTest);

} // namespace einpt2l
