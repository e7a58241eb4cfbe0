#include "EurMeddaten.h"
#include "Auswahlattrappe.h"
#include "Warenkasten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"

#include "common/register/Belegformular.h"
#include "common/register/Pruefdialog.h"
#include "common/eingabe/Seitenwahl.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "preference/TfrmRegieEur_Med.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>

namespace eurmedeingabe {

// The entry form on certificate `nummer`, shown and active.
std::unique_ptr<Belegformular> formular(TfrmRegieEur_Med &regie, int nummer)
{
    const QString status = nummer == masterNr ? QStringLiteral("BelegNr. : Master-Formular")
                                              : QStringLiteral("BelegNr. : %1").arg(nummer);
    return eingabeOeffnen(regie, nummer, status);
}

using EurMedEingabeTest = EurMedTest;

// A certificate whose master ticked neither cumulation box shows both
// unticked; a click on either ticks it and sets the other to the opposite,
// and from then on every click leaves exactly one ticked, unticking one
// ticking the other. What the boxes show is what the record stores.
TEST_P(EurMedEingabeTest, TheCumulationBoxesAreOneChoice)
{
    struct Fall
    {
        const char *name;
        QStringList klicks;   // DBCheckBox1 "Cumulation applied with", DBCheckBox2 "No cumulation applied"
        QList<std::pair<bool, bool>> danach;
    };
    const QString mit = QStringLiteral("DBCheckBox1");
    const QString ohne = QStringLiteral("DBCheckBox2");
    const Fall faelle[] = {
        {"with, from neither", {mit, mit, ohne, ohne}, {{true, false}, {false, true}, {true, false}, {false, true}}},
        {"without, from neither", {ohne, ohne, mit, ohne}, {{false, true}, {true, false}, {false, true}, {true, false}}},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->bescheinigung(++nummer, QStringLiteral("Kunde"));
        TfrmRegieEur_Med regie(daten->datenbank);
        auto form = formular(regie, nummer);
        auto *mitKasten = steuerelementVon<QCheckBox>(*form, "DBCheckBox1");
        auto *ohneKasten = steuerelementVon<QCheckBox>(*form, "DBCheckBox2");
        ASSERT_TRUE(mitKasten && ohneKasten);
        EXPECT_EQ(mitKasten->text(), "Cumulation applied with");
        EXPECT_EQ(ohneKasten->text(), "No cumulation applied");
        EXPECT_FALSE(mitKasten->isChecked());
        EXPECT_FALSE(ohneKasten->isChecked());
        for (int i = 0; i < fall.klicks.size(); ++i) {
            steuerelementVon<QCheckBox>(*form, fall.klicks[i].toLatin1().constData())->click();
            EXPECT_EQ(std::pair(mitKasten->isChecked(), ohneKasten->isChecked()), fall.danach[i]) << i;
        }
        form->setModalResult(ui::ModalResult::Cancel);
        const auto [mitGespeichert, ohneGespeichert] = fall.danach.last();
        EXPECT_EQ(daten->angekreuzt(nummer, QStringLiteral("we7_1")), mitGespeichert);
        EXPECT_EQ(daten->angekreuzt(nummer, QStringLiteral("we7_3")), ohneGespeichert);
    }
}

// Enter goes through box 7 and box 11 in the given order; leaving the
// signature of box 12 forwards shows the declaration page with the focus in
// its first line, whose lines follow in their order; leaving the
// declaration's signature shows the front again.
TEST_P(EurMedEingabeTest, TheTabOrderAndThePages)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieEur_Med regie(daten->datenbank);
    auto form = formular(regie, 1);
    Seitenwahl *seiten = form->seiten();
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(form->windowTitle(), "EUR. Med");
    EXPECT_EQ(seiten->reiter()->tabText(0), "Warenverkehrsbescheinigung");
    EXPECT_EQ(seiten->reiter()->tabText(1), "Erläuterungen des Ausführers / Exporteurs");
    EXPECT_EQ(seiten->aktuelleSeite(), 0);

    const auto reihe = [](int schritte) {
        QStringList namen;
        for (int schritt = 0; schritt < schritte; ++schritt) {
            tasteDruecken(Qt::Key_Return);
            namen << QApplication::focusWidget()->objectName();
        }
        return namen;
    };
    steuerelementVon(*form, "DBEdit19")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(reihe(4), QStringList({"DBCheckBox1", "DBEdit20", "DBCheckBox2", "DBEdit30"}));
    steuerelementVon(*form, "DBEdit103")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(reihe(5), QStringList({"DBEdit128", "DBEdit129", "DBEdit130", "DBEdit131", "DBEdit104"}));

    steuerelementVon(*form, "DBEdit105")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Tab);
    EXPECT_EQ(seiten->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DBEdit106");
    EXPECT_EQ(reihe(15), QStringList({"DBEdit107", "DBEdit108", "DBEdit109", "DBEdit110", "DBEdit118", "DBEdit119",
                                      "DBEdit120", "DBEdit121", "DBEdit122", "DBEdit111", "DBEdit112", "DBEdit113",
                                      "DBEdit114", "DBEdit116", "DBEdit117"}));
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DBEdit1");
    form->setModalResult(ui::ModalResult::Cancel);
}

// Panel 0 names the box of the field with the focus, with the lookup's
// note where there is one; the check boxes show nothing.
TEST_P(EurMedEingabeTest, TheHelpTextsOfTheBoxes)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieEur_Med regie(daten->datenbank);
    auto form = formular(regie, 1);
    const std::pair<const char *, const char *> faelle[] = {
        {"DBEdit3", "1 Ausführer / Exporteur - (hier besteht eine Übernahmemöglichkeit)"},
        {"DBEdit27", "2 Bescheinigung für den Präferenzverkehr zwischen - (hier besteht eine Übernahmemöglichkeit)"},
        {"DBEdit20", "7 Bemerkungen"},
        {"DBCheckBox1", ""},
        {"DBEdit100", "10 Rechnungen"},
        {"DBEdit102", "11 Sichtvermerk der Zollbehörde - Nr."},
        {"DBEdit130", "11 Sichtvermerk der Zollbehörde - vom"},
        {"DBEdit104", "12. Erklärung des Ausführers / Expoteurs - Ort und Datum"},
        {"DBEdit118", "Der Ausführer erklärt, daß diese Ware die Voraussetzungen erfüllen, ..."},
        {"DBEdit119", "Der Ausführer beschreibt den Sachverhalt, aufgrund dessen diese Waren ..."},
        {"DBEdit114", "Der Ausführer legt folgende Nachweise vor."},
        {"DBEdit117", "Unterschrift des Ausführers"},
    };
    for (const auto &[name, hilfe] : faelle) {
        SCOPED_TRACE(name);
        QWidget *ziel = form->steuerelement(QString::fromLatin1(name));
        ASSERT_NE(ziel, nullptr);
        form->seiten()->zeigenMit(ziel);
        ziel->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form->statusBar()->panelText(0), QString::fromUtf8(hilfe));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Customers fill lines 1 to 5 of box 1 and go on to box 2; countries go
// into boxes 2, 4 and 5 by their German name, cut to the box, positioned
// on its text, and into box 7 by their two-letter code; each stored at once
// and followed by the next box.
TEST_P(EurMedEingabeTest, LookupsFillTheirBoxesAndMoveOn)
{
    daten->bescheinigung(1, {},
                         {{QStringLiteral("We2_2"), QStringLiteral("Ägy")}, {QStringLiteral("we7_2"), QStringLiteral("E")}});
    const QString langerName = QStringLiteral("Arabische Republik Ägypten (Vereinigte Arabische Republik)");
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                          kundenantwort(QStringLiteral("Müller AG"), QStringLiteral("Seestr. 1"),
                                        QStringLiteral("Kairo")));
    Auswahlattrappe land(QStringLiteral("AuswahlLand"), landantwort(langerName, QStringLiteral("EG")));
    TfrmRegieEur_Med regie(daten->datenbank);
    auto form = formular(regie, 1);

    steuerelementVon(*form, "DBEdit4")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(kunde.anfragen.size(), 1);
    EXPECT_EQ(daten->feld(1, QStringLiteral("we1_1")), "Müller AG");
    EXPECT_EQ(daten->feld(1, QStringLiteral("we1_5")), "Kairo");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DBEdit26");

    struct Fall
    {
        const char *steuerelement;
        const char *feld;
        const char *index;
        const char *start;
        QString wert;
        const char *danach;
    };
    const Fall faelle[] = {
        {"DBEdit27", "We2_2", "Bez", "Ägy", langerName.left(33), "DBEdit6"},
        {"DBEdit28", "we4_1", "Bez", "", langerName.left(16), "DBEdit29"},
        {"DBEdit29", "we5_1", "Bez", "", langerName.left(16), "DBEdit14"},
        {"DBEdit20", "we7_2", "LKZ", "E", QStringLiteral("EG"), "DBEdit30"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.feld);
        land.anfragen.clear();
        steuerelementVon(*form, fall.steuerelement)->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        ASSERT_EQ(land.anfragen.size(), 1);
        EXPECT_EQ(land.anfragen[0].index, QString::fromLatin1(fall.index));
        EXPECT_EQ(land.anfragen[0].start, QString::fromUtf8(fall.start));
        EXPECT_EQ(daten->feld(1, QString::fromLatin1(fall.feld)), fall.wert);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(fall.danach));
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// The family has no check: empty boxes close the form without a question.
// F6 in the master marks a box fixed in Memo_EURMED; an ordinary
// certificate then shows it off, and F6 there changes nothing.
TEST_P(EurMedEingabeTest, NoCheckAndFixedFields)
{
    daten->bescheinigung(1, {});
    daten->bescheinigung(masterNr, {}, {{QStringLiteral("We11_4"), QStringLiteral("HZA Hamburg")}});
    const auto liste = [this] {
        return daten->wert(QStringLiteral("SELECT \"Memo_EURMED\" FROM \"S_PARAME\"")).toString();
    };
    {
        TfrmRegieEur_Med regie(daten->datenbank);
        auto form = formular(regie, masterNr);
        steuerelementVon(*form, "DBEdit128")->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(liste(), "DBEdit128");
        form->setModalResult(ui::ModalResult::Cancel);
    }
    TfrmRegieEur_Med regie(daten->datenbank);
    auto form = formular(regie, 1);
    EXPECT_FALSE(steuerelementVon(*form, "DBEdit128")->isEnabled());
    steuerelementVon(*form, "DBEdit129")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F6);
    EXPECT_EQ(liste(), "DBEdit128");
    ModalForms formulare;
    formulare.failIfShown<Pruefdialog>();
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
}

// A refused write shows the engine's message; the form stays open with the
// certificate in edit.
TEST_P(EurMedEingabeTest, ARefusedPostKeepsTheFormOpen)
{
    daten->bescheinigung(5, QStringLiteral("Kunde"));
    daten->schreibenAblehnen(QStringLiteral("EUR_Med"), QStringLiteral("we7_2"), QStringLiteral("XX"),
                               QStringLiteral("Land abgelehnt"));
    TfrmRegieEur_Med regie(daten->datenbank);
    auto form = formular(regie, 5);
    verweigertesSchreiben(*form, "DBEdit20", QStringLiteral("XX"),
                          [&] { EXPECT_EQ(daten->feld(5, QStringLiteral("we7_2")), ""); });
}

// Boxes 8, 9 and 10 stand as one box under their three heads, each box of
// the goods lines named by its column's.
TEST_P(EurMedEingabeTest, TheGoodsLinesGoByTheHeadsOfBoxes8To10)
{
    warenkastenPruefen<TfrmRegieEur_Med>(
        *daten, {QStringLiteral("8. Lfd-Nr. ; Zeichen, Nummern, Anzahl und Art der Packstücke ; Warenbez."),
                 QStringLiteral("9. Rohgewicht (kg) oder andere Maße (l, m³ usw.)"), QStringLiteral("10. Rechn.")});
}

SPEICHER_TESTS(EurMedEingabeTest);

} // namespace eurmedeingabe
