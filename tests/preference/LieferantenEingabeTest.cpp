#include "Lieferantendaten.h"
#include "Auswahlattrappe.h"
#include "support/Eingabehilfen.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/eingabe/TMyHtmlLabel.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "preference/TfrmRegieLL.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTabBar>

namespace lieferanteneingabe {

constexpr int master = Lieferantendaten::master;

// The entry form on declaration `nummer`, shown and active.
std::unique_ptr<Belegformular> formular(TfrmRegieLL &regie, int nummer)
{
    return eingabeOeffnen(regie, nummer, QStringLiteral("BelegNr: %1").arg(nummer));
}

// The field of the control with the focus.
QString feldImFokus(const Eingabeformular &form)
{
    const QWidget *fokus = QApplication::focusWidget();
    for (const Eingabefeld &feld : form.felder()) {
        if (fokus && feld.steuerelement == fokus->objectName())
            return feld.feld;
    }
    return fokus ? fokus->objectName() : QString();
}

using LieferantenEingabeTest = LieferantenTest;

// Each kind's page in the order the clerk fills it, Enter moving on; no
// box help in the status bar; after the last field the page starts again.
TEST_P(LieferantenEingabeTest, EachPageHasItsTabOrder)
{
    struct Fall
    {
        bool langzeit;
        const char *erstes;
        QStringList felder;
    };
    QStringList waren;
    for (int n = 1; n <= 10; ++n)
        waren << QStringLiteral("Ware%1").arg(n);
    const QStringList kumulierung{QStringLiteral("UZ"), QStringLiteral("Kumulierung_Ja"),
                                  QStringLiteral("KumulierungMit"), QStringLiteral("Kumulierung_Nein")};
    const Fall faelle[] = {
        {false, "DBEdit1",
         QStringList{QStringLiteral("Ware0")} + waren + kumulierung
             + QStringList{QStringLiteral("OrtDate"), QStringLiteral("NameStellung"), QStringLiteral("Ware0")}},
        {true, "DBEdit16",
         waren + QStringList{QStringLiteral("FirmaAn1"), QStringLiteral("FirmaAn2")} + kumulierung
             + QStringList{QStringLiteral("ZeitraumVom"), QStringLiteral("ZeitraumBis"),
                           QStringLiteral("FimraVerpflichtung"), QStringLiteral("OrtDate"),
                           QStringLiteral("NameStellung"), QStringLiteral("Ware1")}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.langzeit);
        const int nummer = fall.langzeit ? 4 : 3;
        daten->erklaerung(nummer, fall.langzeit);
        TfrmRegieLL regie(daten->datenbank);
        auto form = formular(regie, nummer);
        EXPECT_EQ(form->windowTitle(), "(Langzeit-) Lieferantenerklärung");
        EXPECT_EQ(form->seiten()->reiter()->tabText(0), "Lieferantenerklärung");
        EXPECT_EQ(form->seiten()->reiter()->tabText(1), "Langzeit-Lieferantenerklärung");
        form->steuerelement(QString::fromLatin1(fall.erstes))->setFocus(Qt::OtherFocusReason);
        QStringList reihe{feldImFokus(*form)};
        QStringList hilfe;
        for (int schritt = 1; schritt < fall.felder.size(); ++schritt) {
            tasteDruecken(Qt::Key_Return);
            reihe << feldImFokus(*form);
            hilfe << form->statusBar()->panelText(0);
        }
        EXPECT_EQ(reihe, fall.felder);
        EXPECT_EQ(hilfe.join(QString()), QString()) << "no box help";
        EXPECT_EQ(form->seiten()->aktuelleSeite(), fall.langzeit ? 1 : 0);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// F6 on the origin in the master record fixes it: its name goes into
// Memo_LL at once, and in every single declaration that edit is off; the
// long-term page's origin is an edit of its own.
TEST_P(LieferantenEingabeTest, F6InTheMasterFixesAnEdit)
{
    daten->erklaerung(master, std::nullopt);
    daten->erklaerung(3, false);
    daten->erklaerung(4, true);
    TfrmRegieLL regie(daten->datenbank);
    {
        auto form = formular(regie, master);
        EXPECT_EQ(form->seiten()->aktuelleSeite(), 0);
        form->steuerelement(QStringLiteral("DBEdit12"))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_LL\" FROM \"S_PARAME\"")).toString().trimmed(), "DBEdit12");
        form->setModalResult(ui::ModalResult::Cancel);
    }
    {
        auto form = formular(regie, 3);
        EXPECT_FALSE(form->steuerelement(QStringLiteral("DBEdit12"))->isEnabled());
        EXPECT_TRUE(form->steuerelement(QStringLiteral("DBEdit1"))->isEnabled());
        form->setModalResult(ui::ModalResult::Cancel);
    }
    auto form = formular(regie, 4);
    EXPECT_TRUE(form->steuerelement(QStringLiteral("DBEdit28"))->isEnabled());
    form->setModalResult(ui::ModalResult::Cancel);
}

// The button beside "ERKLÄRUNG" opens the customer list and takes nothing
// over: the single declaration has no field for a customer.
TEST_P(LieferantenEingabeTest, TheCustomerButtonOpensTheListAndTakesNothing)
{
    daten->erklaerung(3, false, {{QStringLiteral("Ware0"), QStringLiteral("Rechnung 12")}});
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                          QHash<QString, QString>{{QStringLiteral("Name1"), QStringLiteral("Müller AG")}});
    TfrmRegieLL regie(daten->datenbank);
    auto form = formular(regie, 3);
    auto *knopf = qobject_cast<ui::SpeedButton *>(form->steuerelement(QStringLiteral("BitBtn2")));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisible());
    knopf->click();
    EXPECT_EQ(kunde.anfragen.size(), 1);
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    EXPECT_EQ(daten->inhalt(3, QStringLiteral("FirmaAn1")).toString(), QString());
    EXPECT_EQ(daten->inhalt(3, QStringLiteral("Ware0")).toString(), "Rechnung 12");
    form->setModalResult(ui::ModalResult::Cancel);
}

// The declaration's text stands around the entries in markup captions; the
// boxes carry no titles of their own.
TEST_P(LieferantenEingabeTest, TheTextIsMarkupAndTheBoxesHaveNoTitles)
{
    daten->erklaerung(4, true);
    TfrmRegieLL regie(daten->datenbank);
    auto form = formular(regie, 4);
    auto *ueberschrift = qobject_cast<TMyHtmlLabel *>(form->steuerelement(QStringLiteral("lblUeberschriftL")));
    ASSERT_NE(ueberschrift, nullptr);
    EXPECT_TRUE(ueberschrift->isVisible());
    EXPECT_EQ(ueberschrift->text(),
              "<b>Langzeit-Lieferantenerklärung für Waren <u>mit Präferenzursprungseigenschaft</u></b>");
    EXPECT_GT(ueberschrift->height(), 0);
    int titel = 0;
    for (const QString &kasten : {QStringLiteral("Kopf"), QStringLiteral("Kopf (Langzeit)"),
                                  QStringLiteral("Kunde (Langzeit)"), QStringLiteral("Unterschrift (Langzeit)")}) {
        QFrame *rahmen = form->kastenVon(kasten);
        ASSERT_NE(rahmen, nullptr) << kasten.toStdString();
        for (QLabel *label : rahmen->findChildren<QLabel *>(QStringLiteral("Kastentitel")))
            titel += label->isVisibleTo(rahmen);
    }
    EXPECT_EQ(titel, 0);
    form->setModalResult(ui::ModalResult::Cancel);
}

// On the long-term page the customer's lines, the certificates and the
// period's two dates each go by the printed words before them in their
// messages, the customer's second line by those before the first; a paste
// too long for a box is refused naming it, the box and the store keeping
// what they held.
TEST_P(LieferantenEingabeTest, TheLongTermBoxesGoByTheWordsBeforeThem)
{
    daten->erklaerung(4, true,
                      {{QStringLiteral("FirmaAn1"), QStringLiteral("Muster GmbH")},
                       {QStringLiteral("ZeitraumVom"), QStringLiteral("01.01.2026")}});
    TfrmRegieLL regie(daten->datenbank);
    auto form = formular(regie, 4);
    struct Fall
    {
        const char *box;
        const char *beschriftung;
        const char *name;
        int zeichen;
    };
    const Fall faelle[] = {
        {"DBEdit26", "lblRegelmaessig", "Die regelmäßig an", 60},
        {"DBEdit28", "lblGeliefert", "geliefert werden, Ursprungszeugnisse", 40},
        {"DBEdit30", "lblVom", "vom", 10},
        {"DBEdit31", "lblBis", "bis", 10},
    };
    for (const Fall &fall : faelle) {
        const QString name = QString::fromUtf8(fall.name);
        stehtHinterBeschriftung(*form, QString::fromLatin1(fall.box), fall.beschriftung, name);
        zuLangesEinfuegenVerweigert(steuerelementVon(*form, fall.box), name, fall.zeichen);
    }
    QLineEdit *zweiteZeile = steuerelementVon(*form, "DBEdit27");
    ASSERT_NE(zweiteZeile, nullptr);
    EXPECT_GT(zweiteZeile->mapTo(form.get(), QPoint()).y(),
              steuerelementVon(*form, "DBEdit26")->mapTo(form.get(), QPoint()).y());
    zuLangesEinfuegenVerweigert(zweiteZeile, QStringLiteral("Die regelmäßig an"), 70);
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(4, QStringLiteral("FirmaAn1")), "Muster GmbH");
    EXPECT_EQ(daten->feld(4, QStringLiteral("FirmaAn2")), QString());
    EXPECT_EQ(daten->feld(4, QStringLiteral("ZeitraumVom")), "01.01.2026");
    EXPECT_EQ(daten->feld(4, QStringLiteral("UZ")), QString());
}

SPEICHER_TESTS(LieferantenEingabeTest);

} // namespace lieferanteneingabe
